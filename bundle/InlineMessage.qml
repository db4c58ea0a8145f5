import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype InlineMessage
    \inqmlmodule org.zeq.lumorana
    \inherits Control
    \since 2.4
    \brief A message shown inside the content: information, success, warning or error, with actions.

    The icon follows \l type and stands beside the first line of the text. \l actions become
    buttons at the end, or under the text when the message is narrow. \l position says where
    the message sits: \c InlineMessage.Inline (framed, rounded), \c InlineMessage.Header (across
    the top of a view, a line below it) or \c InlineMessage.Footer (across the bottom, a line
    above it). Showing it unfolds it; its close button folds it away before hiding it.

    \snippet InlineMessage.qml 0
*/
T.Control {
    id: root

    /*! Where the message sits, which decides its corners and borders. */
    enum Position { Inline, Header, Footer }

    /*! Lumo.MessageType.Information, Positive, Warning or Error. */
    property int type: Lumo.MessageType.Information

    /*! The message, in plain or styled text. */
    property string text

    /*! An icon instead of the one \l type picks. */
    property string iconSource

    /*! Whether the message has a button that hides it. */
    property bool showCloseButton: false

    /*! Inline, Header or Footer. */
    property int position: InlineMessage.Position.Inline

    /*! Actions shown as buttons. */
    property list<QtObject> actions

    /*! Emitted when a link in the text is activated. */
    signal linkActivated(string link)

    /*! \internal */
    readonly property color __tone: {
        switch (type) {
        case Lumo.MessageType.Positive: return Lumo.Theme.positiveTextColor
        case Lumo.MessageType.Warning: return Lumo.Theme.neutralTextColor
        case Lumo.MessageType.Error: return Lumo.Theme.negativeTextColor
        default: return Lumo.Theme.activeTextColor
        }
    }
    /*! \internal */
    readonly property string __icon: {
        if (iconSource.length > 0) {
            return iconSource
        }
        switch (type) {
        case Lumo.MessageType.Positive: return "dialog-positive"
        case Lumo.MessageType.Warning: return "dialog-warning"
        case Lumo.MessageType.Error: return "dialog-error"
        default: return "dialog-information"
        }
    }
    /*! \internal Share of the message unfolded: 0 folded away, 1 fully shown. */
    property real __reveal: 1
    /*! \internal Actions go under the text when they would squeeze it. */
    readonly property bool __actionsBelow: actionRow.implicitWidth > availableWidth / 2

    Lumo.Theme.colorSet: Lumo.Theme.Window
    padding: Lumo.Units.smallSpacing * 2
    implicitWidth: Lumo.Units.gridUnit * 16
    implicitHeight: Math.round((implicitContentHeight + topPadding + bottomPadding) * __reveal)
    clip: __reveal < 1

    // The message speaks once, through its content below.
    Accessible.ignored: true

    onVisibleChanged: {
        if (visible && !folding.running) {
            unfold.restart()
        }
    }

    NumberAnimation {
        id: unfold
        target: root
        property: "__reveal"
        from: 0
        to: 1
        duration: Lumo.Units.longDuration
        easing.type: Easing.OutCubic
    }
    SequentialAnimation {
        id: folding
        NumberAnimation {
            target: root
            property: "__reveal"
            to: 0
            duration: Lumo.Units.longDuration
            easing.type: Easing.InCubic
        }
        ScriptAction {
            script: {
                root.visible = false
                root.__reveal = 1
            }
        }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: root.position === InlineMessage.Position.Inline ? Lumo.Units.smallSpacing : 0
            color: Private.Style.toneBackground(Lumo.Theme, root.__tone)
            border.width: root.position === InlineMessage.Position.Inline ? 1 : 0
            border.color: root.__tone
        }
        // The edge line faces the content; placed by y so that it stays a line when the
        // position changes.
        Rectangle {
            visible: root.position !== InlineMessage.Position.Inline
            width: parent.width
            height: 1
            y: root.position === InlineMessage.Position.Footer ? 0 : parent.height - height
            color: root.__tone
        }
    }

    contentItem: GridLayout {
        // Qt reports a plain control's role as its template's; the message speaks through here.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.text
        columns: 4
        columnSpacing: Lumo.Units.smallSpacing * 2
        rowSpacing: Lumo.Units.smallSpacing
        LayoutMirroring.enabled: root.mirrored

        Lumo.Icon {
            id: icon
            objectName: "inlineMessageIcon"
            Layout.row: 0
            Layout.column: 0
            Layout.alignment: Qt.AlignTop
            // Centred on the first line of the text.
            Layout.topMargin: Math.max(0, Math.round((label.firstLineHeight - height) / 2))
            implicitWidth: Lumo.Units.iconSizes.smallMedium
            implicitHeight: implicitWidth
            source: root.__icon
            isMask: true
            color: root.__tone
        }
        Lumo.Label {
            id: label
            objectName: "inlineMessageText"

            property real firstLineHeight: fontMetrics.height

            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, Math.round((icon.height - firstLineHeight) / 2))
            text: root.text
            // Read as the alert's name already.
            Accessible.ignored: true
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignTop
            onLinkActivated: root.linkActivated(link)
            FontMetrics {
                id: fontMetrics
                font: label.font
            }
        }
        Private.ToolButton {
            objectName: "inlineMessageCloseButton"
            Layout.alignment: Qt.AlignTop
            Layout.row: 0
            Layout.column: 3
            visible: root.showCloseButton
            icon.name: "window-close"
            display: T.AbstractButton.IconOnly
            text: qsTr("Close")
            padding: 2
            implicitWidth: Lumo.Units.iconSizes.smallMedium + 4
            implicitHeight: implicitWidth
            Layout.topMargin: Math.max(0, Math.round((label.firstLineHeight - height) / 2))
            onClicked: folding.restart()
        }
        Row {
            id: actionRow
            Layout.row: root.__actionsBelow ? 1 : 0
            Layout.column: root.__actionsBelow ? 1 : 2
            Layout.alignment: root.__actionsBelow ? Qt.AlignRight : Qt.AlignVCenter
            visible: root.actions.length > 0
            spacing: Lumo.Units.smallSpacing
            Repeater {
                model: root.actions
                delegate: Private.Button {
                    action: modelData
                    visible: modelData.visible !== false
                    flat: true
                }
            }
        }
    }
}
