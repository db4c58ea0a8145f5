// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.14 as Lumo

// Three actions as applications write them: two Controls actions with the duck-typed extras and
// one plain object. Full items take the action's width and height, icon items are 20 by 30.
Item {
    id: root
    width: 600
    height: 100

    property alias layout: layout
    property alias actionA: actionA
    property alias actionB: actionB
    property alias actionC: actionC
    // Null-safe: a test destroys the layout while this binding still listens.
    property int hiddenCount: layout ? layout.hiddenActions.length : 0

    Lumo.ToolBarLayout {
        id: layout
        objectName: "layout"
        width: 400
        spacing: 5

        fullDelegate: Rectangle {
            objectName: "full-" + Lumo.ToolBarLayout.action.text
            implicitWidth: Lumo.ToolBarLayout.action.fullWidth
            implicitHeight: Lumo.ToolBarLayout.action.fullHeight
        }
        iconDelegate: Rectangle {
            objectName: "icon-" + Lumo.ToolBarLayout.action.text
            implicitWidth: 20
            implicitHeight: 30
        }
        moreButton: Rectangle {
            objectName: "more"
            implicitWidth: 30
            implicitHeight: 30
        }

        actions: [
            QQC2.Action {
                id: actionA
                text: "a"
                icon.name: "document-open"
                property int displayHint: Lumo.DisplayHint.NoPreference
                property real fullWidth: 100
                property real fullHeight: 30
            },
            QQC2.Action {
                id: actionB
                text: "b"
                icon.name: "document-save"
                property int displayHint: Lumo.DisplayHint.NoPreference
                property real fullWidth: 100
                property real fullHeight: 30
            },
            QtObject {
                id: actionC
                property string text: "c"
                property bool visible: true
                property int displayHint: Lumo.DisplayHint.NoPreference
                property real fullWidth: 100
                property real fullHeight: 30
            }
        ]
    }
}
