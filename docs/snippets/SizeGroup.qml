// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 120

    //! [0]
    ColumnLayout {
        RowLayout {
            QQC2.Button { id: ok; text: qsTr("OK") }
            QQC2.Button { id: discard; text: qsTr("Discard changes") }
        }
        RowLayout {
            QQC2.Button { id: help; text: qsTr("Help") }
        }
    }

    // All three buttons as wide as the widest.
    Lumo.SizeGroup {
        mode: Lumo.SizeGroup.Width
        items: [ok, discard, help]
    }
    //! [0]
}
