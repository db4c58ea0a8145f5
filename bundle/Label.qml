// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype Label
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits QtQuick.Controls::Label
    \since 2.0
    \brief Body text in the theme's colour and font.

    Label is the text element for everything that is not a title. It takes the theme's default
    font, text colour (the disabled text colour when disabled) and link colour, wraps at word
    boundaries and elides what does not fit. A single line is centred vertically, several lines
    start at the top. Activating a link opens it with the system's handler; handle
    \c linkActivated yourself to do something else. Labels take no keyboard focus.

    \snippet Label.qml 0

    \shots Label

    \sa Heading, SelectableLabel, LinkButton, UrlButton, ActionTextField, SearchField,
        PasswordField, InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
T.Label {
    verticalAlignment: lineCount > 1 ? Text.AlignTop : Text.AlignVCenter
    activeFocusOnTab: false
    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    linkColor: Lumo.Theme.linkColor
    font: Lumo.Theme.defaultFont
    wrapMode: Text.WordWrap
    elide: Text.ElideRight
    onLinkActivated: Qt.openUrlExternally(link)
    // A screen reader speaks what is shown, not the tags of rich text ("<u>S</u>ave" is "Save").
    Accessible.name: textFormat === Text.PlainText || text.indexOf("<") < 0 ? text
        : text.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"")
              .replace(/&nbsp;/g, "\u00a0").replace(/&amp;/g, "&")
}
