// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14 as Lumo

// A toolbar whose actions the test makes and destroys while their delegates incubate.
Item {
    id: root
    width: 600
    height: 60

    property alias layout: layout

    function makeActions(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(actionComponent.createObject(null, {text: "action" + i}))
        layout.actions = list
        return list
    }

    Component {
        id: actionComponent
        QtObject {
            property string text
            property bool visible: true
            property int displayHint: Lumo.DisplayHint.NoPreference
        }
    }

    Lumo.ToolBarLayout {
        id: layout
        width: 600
        height: 40
        fullDelegate: Rectangle {
            objectName: "full-" + Lumo.ToolBarLayout.action.text
            implicitWidth: 50
            implicitHeight: 30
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
    }
}
