// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.21 as Lumo

// A settings window with three categories: a sidebar beside the page when there is room, a
// list that opens each page on narrow windows.
Lumo.Page {
    id: page
    title: qsTr("Settings window")
    padding: 0

    Lumo.CategorizedSettings {
        id: settings
        anchors.fill: parent
        title: qsTr("Settings")
        // Beside the sidebar when wide; on a phone the first category opens over the list, with
        // the back bar that returns to it.
        Component.onCompleted: if (!wideMode) openCategory(0)
        actions: [
            Lumo.SettingAction {
                text: qsTr("Appearance")
                icon.name: "view-visible"
                pageComponent: Component {
                    Lumo.GenericSettingsPage {
                        title: qsTr("Appearance")
                        description: qsTr("How the application looks.")
                        Lumo.FormLayout {
                            Layout.fillWidth: true
                            // The whole application follows the scheme picked here, at once.
                            QQC2.ComboBox {
                                Lumo.FormData.label: qsTr("Colours:")
                                textRole: "text"
                                valueRole: "scheme"
                                model: [
                                    { text: qsTr("System"), scheme: Lumo.Appearance.System },
                                    { text: qsTr("Light"), scheme: Lumo.Appearance.Light },
                                    { text: qsTr("Dark"), scheme: Lumo.Appearance.Dark }
                                ]
                                currentIndex: indexOfValue(Lumo.Appearance.colorScheme)
                                Component.onCompleted: currentIndex = Qt.binding(function() { return indexOfValue(Lumo.Appearance.colorScheme) })
                                onActivated: Lumo.Appearance.colorScheme = currentValue
                            }
                            QQC2.CheckBox {
                                Lumo.FormData.label: qsTr("Layout:")
                                text: qsTr("Compact rows")
                            }
                            QQC2.CheckBox {
                                Lumo.FormData.label: qsTr("Toolbar:")
                                text: qsTr("Show the toolbar")
                                checked: true
                            }
                        }
                    }
                }
            },
            Lumo.SettingAction {
                text: qsTr("Notifications")
                icon.name: "mail-message"
                pageComponent: Component {
                    Lumo.GenericSettingsPage {
                        title: qsTr("Notifications")
                        description: qsTr("When the application asks for your attention.")
                        Lumo.FormLayout {
                            Layout.fillWidth: true
                            QQC2.Switch {
                                Lumo.FormData.label: qsTr("New messages:")
                                checked: true
                            }
                            QQC2.Switch {
                                Lumo.FormData.label: qsTr("Reminders:")
                            }
                        }
                    }
                }
            },
            Lumo.SettingAction {
                text: qsTr("Privacy")
                icon.name: "view-hidden"
                pageComponent: Component {
                    Lumo.GenericSettingsPage {
                        title: qsTr("Privacy")
                        description: qsTr("What the application keeps and shares.")
                        Lumo.FormLayout {
                            Layout.fillWidth: true
                            QQC2.CheckBox {
                                Lumo.FormData.label: qsTr("History:")
                                text: qsTr("Remember recent files")
                                checked: true
                            }
                            QQC2.CheckBox {
                                Lumo.FormData.label: qsTr("Statistics:")
                                text: qsTr("Send usage statistics")
                            }
                        }
                    }
                }
            }
        ]
    }
}
