// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef ENUMS_H
#define ENUMS_H

#include <QObject>

// Named constants for the style's application header components.
class ApplicationHeaderStyle : public QObject
{
    Q_OBJECT

public:
    enum Status {
        Auto = 0,
        Breadcrumb,
        Titles,
        TabBar,
        ToolBar,
        None,
    };
    Q_ENUM(Status)

    enum NavigationButton {
        NoNavigationButtons = 0,
        ShowBackButton = 0x1,
        ShowForwardButton = 0x2,
    };
    Q_ENUM(NavigationButton)
};

// Named constants for inline messages.
class MessageType : public QObject
{
    Q_OBJECT

public:
    enum Type {
        Information = 0,
        Positive,
        Warning,
        Error,
    };
    Q_ENUM(Type)
};

// How an action wishes to be shown in a toolbar, and the test that reads those wishes.
class DisplayHint : public QObject
{
    Q_OBJECT

public:
    enum Hint {
        NoPreference = 0,
        IconOnly = 1,
        KeepVisible = 2,
        AlwaysHide = 4,
        HideChildIndicator = 8,
    };
    Q_ENUM(Hint)
    Q_DECLARE_FLAGS(DisplayHints, Hint)
    Q_FLAG(DisplayHints)

    explicit DisplayHint(QObject *parent = nullptr);

    // True when values and hint share a bit; AlwaysHide does not count while KeepVisible is set.
    Q_INVOKABLE static bool displayHintSet(DisplayHints values, Hint hint);
    // Reads the object's "displayHint" property; false for a null object or a missing property.
    Q_INVOKABLE static bool displayHintSet(QObject *object, Hint hint);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayHint::DisplayHints)

#endif
