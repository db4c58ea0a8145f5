// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype InlineMessage
    \ingroup lumorana-messages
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

    \shots InlineMessage

    \sa MessageType, PlaceholderMessage, LoadingPlaceholder, Chip, AbstractChip, Avatar, Hero,
        NameUtils, {Messages, placeholders and people}
*/
T.Control {
    id: root

    /*! Where the message sits, which decides its corners and borders. */
    enum Position { Inline, Header, Footer }

    /*! Lumo.MessageType.Information, Positive, Warning or Error. */
    property int type: Lumo.MessageType.Information

    /*!
        The message. It is shown as plain text unless \l textFormat says otherwise, so that
        text from outside the application (a file name, a line of chat) shows as it is.
    */
    property string text

    /*!
        \since 2.21
        How \l text is read: \c Text.PlainText (the default) shows it as it is, markup
        included; \c Text.StyledText, \c Text.RichText, \c Text.AutoText and
        \c Text.MarkdownText read it as styled text (bold, italic, colours, links), the HTML
        subset of Text.StyledText. Images in it are shown only from local files
        (\c{file:///}) and resources (\c{qrc:/}); any other image is left out, so that
        showing a message never fetches anything from the network. A link in it opens
        nothing by itself: handle \l linkActivated to open it.
    */
    property int textFormat: Text.PlainText

    /*! An icon instead of the one \l type picks. */
    property string iconSource

    /*! Whether the message has a button that hides it. */
    property bool showCloseButton: false

    /*! Inline, Header or Footer. */
    property int position: InlineMessage.Position.Inline

    /*!
        \qmlproperty list<Action> InlineMessage::actions
        Actions shown as buttons.
    */
    property list<QtObject> actions

    /*! Emitted when a link in styled text is activated, with its target; nothing else opens it. */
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
    /*! \internal The text as the label shows it: styled text loads nothing but the sources
        of its img tags, so every tag that could be read as one goes, unless it names only a
        local file or resource; removed again until none is left, so that the pieces around
        a removed tag cannot join into a new one. */
    readonly property string __shownText: {
        if (textFormat === Text.PlainText) {
            return text
        }
        const local = /^<\s*img\s+src\s*=\s*(["'])(qrc:\/|file:\/\/\/)[^"'<>]*\1(\s+(width|height|align)\s*=\s*(["'])[\w%]*\5)*\s*\/?>$/i
        let result = text
        let before = ""
        while (result !== before) {
            before = result
            result = result.replace(/<\s*img\b[^>]*>?/gi, tag => local.test(tag) ? tag : "")
        }
        return result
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
        // Not a Label, which opens links by itself: a link opens only through linkActivated.
        Text {
            id: label
            objectName: "inlineMessageText"

            property real firstLineHeight: fontMetrics.height

            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, Math.round((icon.height - firstLineHeight) / 2))
            text: root.__shownText
            textFormat: root.textFormat === Text.PlainText ? Text.PlainText : Text.StyledText
            // Read as the alert's name already.
            Accessible.ignored: true
            verticalAlignment: Text.AlignTop
            color: root.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
            linkColor: Lumo.Theme.linkColor
            font: Lumo.Theme.defaultFont
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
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
        // A view, so that only the buttons in sight are made however many actions there are;
        // it scrolls sideways when they do not fit.
        ListView {
            id: actionRow
            objectName: "inlineMessageActions"
            Layout.row: root.__actionsBelow ? 1 : 0
            Layout.column: root.__actionsBelow ? 1 : 2
            Layout.columnSpan: root.__actionsBelow ? 3 : 1
            Layout.alignment: root.__actionsBelow ? Qt.AlignRight : Qt.AlignVCenter
            Layout.preferredWidth: contentWidth
            Layout.maximumWidth: root.availableWidth - (root.__actionsBelow ? icon.width + parent.columnSpacing : 0)
            implicitWidth: contentWidth
            implicitHeight: contentItem.childrenRect.height
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: Lumo.Units.smallSpacing
            interactive: contentWidth > width
            clip: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            model: Private.Style.shownActions(shownActions.values)
            Private.ActionSnapshot {
                id: shownActions
                source: root.actions
            }
            delegate: Private.Button {
                action: modelData
                flat: true
            }
        }
    }
}
