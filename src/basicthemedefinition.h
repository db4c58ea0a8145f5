// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_BASICTHEMEDEFINITION_H
#define LUMORANA_BASICTHEMEDEFINITION_H

#include "lumorana_export.h"

#include <QColor>
#include <QFont>
#include <QObject>

// Holds a style's colours and fonts as members that QML can set and the basic theme reads. The
// colour lists are X-macros, expanded here into a property and a member of the same name and in
// the .cpp into the name lookup, so the three stay in step. Only the first list carries built-in
// values; per-set colours start invalid, which means unset. To fill a theme, definitionColors() in
// basictheme.cpp first switches to darkScheme if dark is in effect and one is set, then reads the
// colours through member pointers. Property changes are announced by changed(), single items are
// adjusted through sync().
class QQuickItem;

// The colours of a theme definition with their built-in values: X(propertyName, "initial").
#define LUMORANA_THEME_DEFINITION_COLORS(X)                                                                            \
    X(textColor, "#31363b")                                                                                            \
    X(disabledTextColor, "#9931363b")                                                                                  \
    X(highlightColor, "#2196F3")                                                                                       \
    X(highlightedTextColor, "#eff0fa")                                                                                 \
    X(backgroundColor, "#eff0f1")                                                                                      \
    X(alternateBackgroundColor, "#bdc3c7")                                                                             \
    X(focusColor, "#2196F3")                                                                                           \
    X(hoverColor, "#2196F3")                                                                                           \
    X(activeTextColor, "#0176D3")                                                                                      \
    X(activeBackgroundColor, "#0176D3")                                                                                \
    X(linkColor, "#2196F3")                                                                                            \
    X(linkBackgroundColor, "#2196F3")                                                                                  \
    X(visitedLinkColor, "#2196F3")                                                                                     \
    X(visitedLinkBackgroundColor, "#2196F3")                                                                           \
    X(negativeTextColor, "#DA4453")                                                                                    \
    X(negativeBackgroundColor, "#DA4453")                                                                              \
    X(neutralTextColor, "#F67400")                                                                                     \
    X(neutralBackgroundColor, "#F67400")                                                                               \
    X(positiveTextColor, "#27AE60")                                                                                    \
    X(positiveBackgroundColor, "#27AE60")                                                                              \
    X(buttonTextColor, "#31363b")                                                                                      \
    X(buttonBackgroundColor, "#eff0f1")                                                                                \
    X(buttonAlternateBackgroundColor, "#bdc3c7")                                                                       \
    X(buttonHoverColor, "#2196F3")                                                                                     \
    X(buttonFocusColor, "#2196F3")                                                                                     \
    X(viewTextColor, "#31363b")                                                                                        \
    X(viewBackgroundColor, "#fcfcfc")                                                                                  \
    X(viewAlternateBackgroundColor, "#eff0f1")                                                                         \
    X(viewHoverColor, "#2196F3")                                                                                       \
    X(viewFocusColor, "#2196F3")                                                                                       \
    X(selectionTextColor, "#eff0fa")                                                                                   \
    X(selectionBackgroundColor, "#2196F3")                                                                             \
    X(selectionAlternateBackgroundColor, "#1d99f3")                                                                    \
    X(selectionHoverColor, "#2196F3")                                                                                  \
    X(selectionFocusColor, "#2196F3")                                                                                  \
    X(tooltipTextColor, "#eff0f1")                                                                                     \
    X(tooltipBackgroundColor, "#31363b")                                                                               \
    X(tooltipAlternateBackgroundColor, "#4d4d4d")                                                                      \
    X(tooltipHoverColor, "#2196F3")                                                                                    \
    X(tooltipFocusColor, "#2196F3")                                                                                    \
    X(complementaryTextColor, "#eff0f1")                                                                               \
    X(complementaryBackgroundColor, "#31363b")                                                                         \
    X(complementaryAlternateBackgroundColor, "#3b4045")                                                                \
    X(complementaryHoverColor, "#2196F3")                                                                              \
    X(complementaryFocusColor, "#2196F3")                                                                              \
    X(headerTextColor, "#232629")                                                                                      \
    X(headerBackgroundColor, "#e3e5e7")                                                                                \
    X(headerAlternateBackgroundColor, "#eff0f1")                                                                       \
    X(headerHoverColor, "#2196F3")                                                                                     \
    X(headerFocusColor, "#93cee9")

// The colours a colour set may give differently from the window's, each falling back to the
// window's colour of the same role while unset: X(prefix, Role).
#define LUMORANA_THEME_DEFINITION_SET_ROLES(X, prefix)                                                                 \
    X(prefix, DisabledTextColor)                                                                                       \
    X(prefix, LinkColor)                                                                                               \
    X(prefix, VisitedLinkColor)                                                                                        \
    X(prefix, NegativeTextColor)                                                                                       \
    X(prefix, NeutralTextColor)                                                                                        \
    X(prefix, PositiveTextColor)
// Six prefixes times six roles give 36 colours; X(view, LinkColor), for instance, becomes
// viewLinkColor. The window set has no line because its colours are the unprefixed ones. The role
// order is shared with setOwnRoles in basictheme.cpp, which pairs role and member by index:
// swapping two roles in only one of the places would still compile but put, say, a link colour
// into the disabled text. A new prefix also needs its row in setOwnColors there, at the position
// of its PlatformTheme::ColorSet value.
#define LUMORANA_THEME_DEFINITION_SET_COLORS(X)                                                                        \
    LUMORANA_THEME_DEFINITION_SET_ROLES(X, view)                                                                       \
    LUMORANA_THEME_DEFINITION_SET_ROLES(X, button)                                                                     \
    LUMORANA_THEME_DEFINITION_SET_ROLES(X, selection)                                                                  \
    LUMORANA_THEME_DEFINITION_SET_ROLES(X, tooltip)                                                                    \
    LUMORANA_THEME_DEFINITION_SET_ROLES(X, complementary)                                                              \
    LUMORANA_THEME_DEFINITION_SET_ROLES(X, header)

namespace Lumorana
{
class PlatformTheme;

/**
 * The colours and fonts from which the basic theme fills every theme: the root object of the
 * style's "Theme.qml", or the built-in values when the style has none.
 */
class LUMORANA_EXPORT BasicThemeDefinition : public QObject
{
    Q_OBJECT

#define LUMORANA_THEME_DEFINITION_PROPERTY(name, initial) Q_PROPERTY(QColor name MEMBER name NOTIFY changed FINAL)
    LUMORANA_THEME_DEFINITION_COLORS(LUMORANA_THEME_DEFINITION_PROPERTY)
#undef LUMORANA_THEME_DEFINITION_PROPERTY

#define LUMORANA_THEME_DEFINITION_SET_PROPERTY(prefix, Role)                                                           \
    Q_PROPERTY(QColor prefix##Role MEMBER prefix##Role NOTIFY changed REVISION 21 FINAL)
    LUMORANA_THEME_DEFINITION_SET_COLORS(LUMORANA_THEME_DEFINITION_SET_PROPERTY)
#undef LUMORANA_THEME_DEFINITION_SET_PROPERTY

    // The dark scheme of the same style, in effect while Appearance.dark is true.
    Q_PROPERTY(Lumorana::BasicThemeDefinition *darkScheme MEMBER darkScheme NOTIFY changed REVISION 21 FINAL)

    Q_PROPERTY(QFont defaultFont MEMBER defaultFont NOTIFY changed FINAL)
    Q_PROPERTY(QFont smallFont MEMBER smallFont NOTIFY changed FINAL)

public:
    // Gives each colour of the base list its built-in value and leaves the per-set colours invalid
    // and darkScheme null, so a definition nobody has touched is already usable. Both fonts are
    // read from QGuiApplication at this moment, and smallFont is then made two points smaller
    // where its point size allows. Values set by a theme file replace these one by one, so a file
    // needs to name only what differs.
    explicit BasicThemeDefinition(QObject *parent = nullptr);
    // Does not delete darkScheme, which is a plain pointer: the dark definition needs an owner of
    // its own, such as a QObject parent, and has to live as long as this one can still be asked
    // for colours in dark mode.
    ~BasicThemeDefinition() override;

// The members are public because basictheme.cpp and the name lookup take pointers to them. Writing
// through the property emits changed() when the value differs; assigning the member directly from
// C++ emits nothing, so such code has to emit the signal itself if listeners are to notice. The
// initial value is dropped in this expansion and used by the constructor.
#define LUMORANA_THEME_DEFINITION_MEMBER(name, initial) QColor name;
    // Declares the members in list order, the same order in which the constructor initialises
    // them. Initial values may carry alpha in front: "#9931363b" is the text colour #31363b with
    // alpha 0x99, that is 153 of 255 or 60 percent opacity.
    LUMORANA_THEME_DEFINITION_COLORS(LUMORANA_THEME_DEFINITION_MEMBER)
#undef LUMORANA_THEME_DEFINITION_MEMBER

#define LUMORANA_THEME_DEFINITION_SET_MEMBER(prefix, Role) QColor prefix##Role;
    LUMORANA_THEME_DEFINITION_SET_COLORS(LUMORANA_THEME_DEFINITION_SET_MEMBER)
#undef LUMORANA_THEME_DEFINITION_SET_MEMBER

    // Null when the style has a single scheme.
    BasicThemeDefinition *darkScheme = nullptr;

    // Applied to a theme after its colours. BasicTheme::applyDefinition also compares both fonts
    // with the theme's record first, and skips the whole update only if these and all the colours
    // already match.
    QFont defaultFont;
    // Independent of defaultFont once constructed: a theme file that sets only defaultFont keeps a
    // small font derived from the application's font, so it should set both to keep them related.
    QFont smallFont;

    // Lets the theme file adjust single items: emits sync(item) when object is the item's Theme.
    virtual void syncToQml(PlatformTheme *object);

    using ColorMember = QColor BasicThemeDefinition::*;
    // The colour member behind the property of that name, or null when there is none.
    static ColorMember colorMember(const char *name);

Q_SIGNALS:
    // Shared by all properties and without an argument, so a listener cannot tell what changed and
    // has to read again whatever it uses. For the same reason a QML binding on one colour is
    // evaluated again when any other property of the definition changes, and setting three
    // properties to new values emits it three times.
    void changed();
    // Emitted by syncToQml, which BasicTheme::event calls after a colour or font change, once a
    // reset colour has been replaced by the definition's. Handlers connected directly run inside
    // that event and may even destroy the theme, which is why the caller checks its guard again
    // before going on. With no handler connected, the search for the item is skipped altogether.
    void sync(QQuickItem *object);
};
}

#endif
