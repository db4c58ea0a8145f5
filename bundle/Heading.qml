// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype Heading
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits QtQuick.Controls::Label
    \since 2.0
    \brief A title in the theme's font, in five sizes.

    A heading is a label whose size and weight follow its \l level: level 1 is the largest and
    lightest, level 5 is body size in bold. It wraps at word boundaries, elides what still does
    not fit, takes the theme's text colour (the disabled text colour when disabled) and tells
    assistive technology that it is a heading.

    \snippet Heading.qml 0

    \shots Heading

    \sa Label, SelectableLabel, LinkButton, UrlButton, ActionTextField, SearchField, PasswordField,
        InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
T.Label {
    id: root

    /*!
        How prominent the heading is, from 1 (largest) to 5 (body size); values outside are clamped.
    */
    property int level: 1

    readonly property var __scales: Private.Style.headingScales

    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    linkColor: Lumo.Theme.linkColor
    font.family: Lumo.Theme.defaultFont.family
    font.pointSize: (Lumo.Theme.defaultFont.pointSize > 0 ? Lumo.Theme.defaultFont.pointSize : 10)
                    * __scales[Math.max(1, Math.min(5, level)) - 1]
    font.weight: level <= 1 ? Font.Light : (level >= 4 ? Font.DemiBold : Font.Normal)
    wrapMode: Text.WordWrap
    elide: Text.ElideRight
    // Qt 5 reports every text item as static text whatever it declares; the heading speaks
    // through an item of its own, the text standing aside.
    Accessible.ignored: true

    Item {
        anchors.fill: parent
        Accessible.role: Accessible.Heading
        Accessible.name: root.textFormat === Text.PlainText || root.text.indexOf("<") < 0 ? root.text : root.text.replace(/<[^>]*>/g, "")
    }
}
