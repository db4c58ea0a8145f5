// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Colour utilities")

    property color first: "#00897b"
    property color second: "#f9a825"

    Lumo.Heading { level: 3; text: qsTr("Interpolation") }
    RowLayout {
        Lumo.Label { text: qsTr("Balance") }
        QQC2.Slider {
            id: balance
            Accessible.name: qsTr("Balance")
            Layout.fillWidth: true
            from: 0
            to: 1
            value: 0.5
        }
    }
    Row {
        spacing: 2
        Repeater {
            model: 11
            delegate: Rectangle {
                width: Lumo.Units.gridUnit * 1.5
                height: Lumo.Units.gridUnit * 1.5
                color: Lumo.ColorUtils.linearInterpolation(first, second, index / 10)
            }
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Operations") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Swatch { color: first; caption: "first" }
        Swatch { color: second; caption: "second" }
        Swatch { color: Lumo.ColorUtils.linearInterpolation(first, second, balance.value); caption: "linearInterpolation" }
        Swatch { color: Lumo.ColorUtils.alphaBlend(Qt.rgba(second.r, second.g, second.b, 0.5), first); caption: "alphaBlend 50%" }
        Swatch { color: Lumo.ColorUtils.tintWithAlpha(first, "#ffffff", 0.4); caption: "tintWithAlpha white 40%" }
        Swatch { color: Lumo.ColorUtils.adjustColor(first, { hue: 120 }); caption: "adjustColor hue +120" }
        Swatch { color: Lumo.ColorUtils.adjustColor(first, { lightness: -40 }); caption: "adjustColor lightness −40" }
        Swatch { color: Lumo.ColorUtils.scaleColor(second, { saturation: -60 }); caption: "scaleColor saturation −60%" }
        Swatch { color: Lumo.ColorUtils.scaleColor(second, { lightness: 50 }); caption: "scaleColor lightness +50%" }
    }

    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Grey level of the first colour: %1; chroma of the second: %2")
            .arg(Lumo.ColorUtils.grayForColor(first).toFixed(3)).arg(Lumo.ColorUtils.chroma(second).toFixed(3))
    }
}
