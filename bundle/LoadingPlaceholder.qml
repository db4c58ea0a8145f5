// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype LoadingPlaceholder
    \ingroup lumorana-messages
    \inqmlmodule org.zeq.lumorana
    \inherits PlaceholderMessage
    \since 2.19
    \brief What an area that is still filling shows: a message over a busy indicator or a progress bar.

    By default it turns a busy indicator under "Loading…"; with \l determinate set it shows
    \l progressBar instead, whose \c value, \c from and \c to say how far the work has come.
    Centre it in the area it stands for, e.g. with \c{anchors.centerIn: parent}.

    \snippet LoadingPlaceholder.qml 0

    \shots LoadingPlaceholder

    \sa InlineMessage, MessageType, PlaceholderMessage, Chip, AbstractChip, Avatar, Hero, NameUtils,
        {Messages, placeholders and people}
*/
Lumo.PlaceholderMessage {
    id: root

    /*! Whether the progress is known: a progress bar instead of the busy indicator. */
    property bool determinate: false

    /*!
        \qmlproperty ProgressBar LoadingPlaceholder::progressBar
        The progress bar shown when \l determinate is set.
    */
    readonly property alias progressBar: bar

    text: qsTr("Loading…")

    Private.BusyIndicator {
        objectName: "loadingBusyIndicator"
        Layout.alignment: Qt.AlignHCenter
        visible: !root.determinate
        running: visible
    }
    Private.ProgressBar {
        id: bar
        objectName: "loadingProgressBar"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Lumo.Units.gridUnit * 12
        Layout.maximumWidth: root.width
        visible: root.determinate
        from: 0
        to: 1
    }
}
