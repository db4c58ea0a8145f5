// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Lumo.Card {
    width: 500
    property alias bodyLabel: body
    banner.source: "qrc:/icons/talvor-internal/scalable/user.svg"
    banner.title: "Picture"
    Lumo.Label { id: body; Layout.fillWidth: true; text: "Body" }
}
