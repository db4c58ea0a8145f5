import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Colour utilities")

    property color first: "#00897b"
    property color second: "#f9a825"

    component Swatch: ColumnLayout {
        property color color
        property string caption
        spacing: 2
        Rectangle {
            Layout.preferredWidth: Lumo.Units.gridUnit * 4
            Layout.preferredHeight: Lumo.Units.gridUnit * 2.5
            radius: 4
            color: parent.color
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.2)
            Lumo.Label {
                anchors.centerIn: parent
                text: Lumo.ColorUtils.brightnessForColor(parent.color) === Lumo.ColorUtils.Dark ? qsTr("dark") : qsTr("light")
                color: Lumo.ColorUtils.brightnessForColor(parent.color) === Lumo.ColorUtils.Dark ? "white" : "black"
                font: Lumo.Theme.smallFont
            }
        }
        Lumo.Label {
            Layout.maximumWidth: Lumo.Units.gridUnit * 5
            text: parent.caption
            font: Lumo.Theme.smallFont
            wrapMode: Text.WordWrap
        }
    }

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
