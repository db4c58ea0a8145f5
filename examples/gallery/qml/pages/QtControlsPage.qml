// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Plain Qt Quick Controls as the Lumorana style draws them (the gallery picks the style in
// main.cpp): every control once, in its states, beside nothing of the module's own.
Lumo.ScrollablePage {
    id: page
    title: qsTr("Qt Quick Controls")

    Lumo.Heading { level: 3; text: qsTr("Buttons") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.smallSpacing
        QQC2.Button { text: qsTr("Button") }
        QQC2.Button { text: qsTr("Primary"); highlighted: true }
        QQC2.Button { text: qsTr("Checkable"); checkable: true; checked: true }
        QQC2.Button { text: qsTr("Flat"); flat: true }
        QQC2.Button { text: qsTr("Disabled"); enabled: false }
        QQC2.Button { text: qsTr("With icon"); icon.name: "document-save" }
        QQC2.ToolButton { icon.name: "edit-copy"; text: qsTr("Copy"); display: QQC2.AbstractButton.IconOnly }
        QQC2.ToolButton { icon.name: "favorite"; text: qsTr("Favourite"); checkable: true; checked: true }
        QQC2.RoundButton { icon.name: "list-add"; text: qsTr("Add"); display: QQC2.AbstractButton.IconOnly }
        QQC2.RoundButton { text: "+"; highlighted: true }
        QQC2.DelayButton { text: qsTr("Hold to confirm") }
    }

    Lumo.Heading { level: 3; text: qsTr("Choices") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        QQC2.CheckBox { text: qsTr("Check box"); checked: true }
        QQC2.CheckBox { text: qsTr("Partly"); tristate: true; checkState: Qt.PartiallyChecked }
        QQC2.CheckBox { text: qsTr("Disabled"); enabled: false }
        QQC2.RadioButton { text: qsTr("First"); checked: true }
        QQC2.RadioButton { text: qsTr("Second") }
        QQC2.Switch { text: qsTr("Switch"); checked: true }
        QQC2.Switch { text: qsTr("Off") }
    }

    Lumo.Heading { level: 3; text: qsTr("Rows") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        QQC2.ItemDelegate { Layout.fillWidth: true; text: qsTr("Item delegate"); icon.name: "mail-message" }
        QQC2.ItemDelegate { Layout.fillWidth: true; text: qsTr("Highlighted delegate"); highlighted: true }
        QQC2.CheckDelegate { Layout.fillWidth: true; text: qsTr("Check delegate"); checked: true }
        QQC2.RadioDelegate { Layout.fillWidth: true; text: qsTr("Radio delegate"); checked: true }
        QQC2.SwitchDelegate { Layout.fillWidth: true; text: qsTr("Switch delegate") }
        QQC2.SwipeDelegate {
            id: swipe
            Layout.fillWidth: true
            text: qsTr("Swipe delegate: slide it aside")
            swipe.right: QQC2.Label {
                height: parent.height
                anchors.right: parent.right
                verticalAlignment: Text.AlignVCenter
                padding: Lumo.Units.largeSpacing
                text: qsTr("Behind")
            }
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Inputs") }
    GridLayout {
        Layout.fillWidth: true
        columns: Lumo.Units.gridUnit * 30 < page.width ? 2 : 1
        columnSpacing: Lumo.Units.largeSpacing
        rowSpacing: Lumo.Units.smallSpacing
        QQC2.TextField { Layout.fillWidth: true; placeholderText: qsTr("Text field") }
        QQC2.TextField { Layout.fillWidth: true; text: qsTr("Disabled field"); enabled: false }
        QQC2.ComboBox { Layout.fillWidth: true; model: [qsTr("Combo box"), qsTr("Second"), qsTr("Third")] }
        QQC2.ComboBox { Layout.fillWidth: true; editable: true; model: [qsTr("Editable"), qsTr("Second")] }
        QQC2.SpinBox { value: 3; to: 10 }
        QQC2.Slider { Layout.fillWidth: true; value: 0.4 }
        QQC2.RangeSlider { Layout.fillWidth: true; first.value: 0.2; second.value: 0.7 }
        QQC2.ProgressBar { Layout.fillWidth: true; value: 0.6 }
        QQC2.TextArea {
            Layout.fillWidth: true
            Layout.columnSpan: parent.columns
            placeholderText: qsTr("Text area, growing with its text")
            wrapMode: TextEdit.Wrap
        }
    }
    RowLayout {
        spacing: Lumo.Units.largeSpacing
        QQC2.Dial { value: 0.3 }
        QQC2.Tumbler { model: 10; visibleItemCount: 3; implicitHeight: Lumo.Units.gridUnit * 5 }
        QQC2.BusyIndicator { running: !galleryScreenshotMode }
        QQC2.PageIndicator { count: 4; currentIndex: 1 }
    }

    Lumo.Heading { level: 3; text: qsTr("Containers") }
    QQC2.TabBar {
        Layout.fillWidth: true
        QQC2.TabButton { text: qsTr("First tab") }
        QQC2.TabButton { text: qsTr("Second tab") }
        QQC2.TabButton { text: qsTr("Third tab") }
    }
    QQC2.ToolBar {
        Layout.fillWidth: true
        RowLayout {
            anchors.fill: parent
            QQC2.ToolButton { icon.name: "go-next"; text: qsTr("Next"); display: QQC2.AbstractButton.IconOnly }
            QQC2.ToolSeparator {}
            QQC2.Label { text: qsTr("Tool bar"); Layout.fillWidth: true }
            QQC2.ToolButton { text: qsTr("Menu"); onClicked: menu.popup() }
        }
    }
    QQC2.Menu {
        id: menu
        QQC2.MenuItem { text: qsTr("Open") }
        QQC2.MenuItem { text: qsTr("Checkable"); checkable: true; checked: true }
        QQC2.MenuSeparator {}
        QQC2.Menu {
            title: qsTr("More")
            QQC2.MenuItem { text: qsTr("Inside") }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        QQC2.GroupBox {
            Layout.fillWidth: true
            title: qsTr("Group box")
            QQC2.Label { text: qsTr("Framed content") }
        }
        QQC2.Frame {
            Layout.fillWidth: true
            QQC2.Label { text: qsTr("Frame") }
        }
    }
    QQC2.DialogButtonBox {
        Layout.fillWidth: true
        standardButtons: QQC2.DialogButtonBox.Ok | QQC2.DialogButtonBox.Cancel
    }
    QQC2.Button {
        text: qsTr("Open a dialog")
        onClicked: dialog.open()
        QQC2.ToolTip.visible: hovered
        QQC2.ToolTip.text: qsTr("A tool tip")
    }
    QQC2.Dialog {
        id: dialog
        parent: QQC2.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Dialog")
        standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
        QQC2.Label { text: qsTr("A plain Qt Quick Controls dialog.") }
    }
}
