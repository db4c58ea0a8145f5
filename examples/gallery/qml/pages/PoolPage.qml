// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.Page {
    id: page
    title: qsTr("Page pool")

    property int loads: 0
    property Item shown: null

    Lumo.PagePool {
        id: pool
    }

    function show(file) {
        const item = pool.loadPage(Qt.resolvedUrl(file))
        loads += 1
        if (shown && shown !== item) {
            shown.visible = false
        }
        shown = item
        if (item) {
            item.parent = holder
            item.anchors.left = holder.left
            item.anchors.right = holder.right
            item.anchors.top = holder.top
            item.visible = true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Lumo.Units.largeSpacing

        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("A page pool loads each page file once and hands out the same page again. Asked %1 times, it holds %2 pages.")
                .arg(page.loads).arg(pool.items.length)
        }
        RowLayout {
            QQC2.Button { text: qsTr("First page"); onClicked: page.show("PooledFirst.qml") }
            QQC2.Button { text: qsTr("Second page"); onClicked: page.show("PooledSecond.qml") }
            QQC2.Button { text: qsTr("Clear pool"); onClicked: { page.shown = null; pool.clear() } }
        }
        Lumo.Label {
            Layout.fillWidth: true
            text: page.shown ? qsTr("Showing %1, object %2").arg(pool.urlForPage(page.shown).toString().split("/").pop()).arg((String(page.shown).split("(")[1] || "").replace(")", "")) : ""
            opacity: 0.8
            font: Lumo.Theme.smallFont
        }
        Item {
            id: holder
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Component.onCompleted: {
        show("PooledFirst.qml")
        show("PooledSecond.qml")
        show("PooledFirst.qml")
    }
}
