// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 200

    //! [0]
    // Declared outside the recyclers, so that all rows share one component and its pool.
    Component {
        id: rowComponent
        Lumo.Label {
            // Bound to the model, so it follows the row when reused.
            text: qsTr("Row %1").arg(index + 1)
            padding: Lumo.Units.smallSpacing
        }
    }

    ListView {
        anchors.fill: parent
        model: 1000
        // The view keeps the recyclers too, so scrolling only changes the rows' values.
        reuseItems: true
        delegate: Lumo.DelegateRecycler {
            width: ListView.view.width
            sourceComponent: rowComponent
        }
    }
    //! [0]
}
