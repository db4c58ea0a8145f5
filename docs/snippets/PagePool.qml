// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 600
    height: 200

    //! [0]
    Lumo.PagePool {
        id: pool
    }

    Lumo.ColumnView {
        id: stack
        anchors.fill: parent
    }

    Component.onCompleted: {
        // The same page object each time: its state survives being taken off the stack.
        const page = pool.loadPage("PagePoolPage.qml")
        stack.addItem(page)
        console.log(pool.contains("PagePoolPage.qml"), pool.loadPage("PagePoolPage.qml") === page)
    }
    //! [0]
}
