// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LANGUAGECHANGEEVENTFILTER_H
#define LANGUAGECHANGEEVENTFILTER_H

#include <QObject>

class QKeyEvent;

// The plugin's one event filter on the application object, however many modules and engines
// load the plugin. Every event of the application passes through it, so it looks at the event
// type first and serves three things only: the module's catalogues follow the system locale,
// the engines hear of language changes, and Back reaching a popup is handed to it as Escape.
class LanguageChangeEventFilter : public QObject
{
    Q_OBJECT

public:
    // The application's filter, installed by the first call.
    static LanguageChangeEventFilter *instance();

    // Hands Back to popups as Escape from now on, for Qt versions whose popups ignore Back.
    void relayBackToPopups();

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // The application object received a language change.
    void languageChangeEvent();

private:
    LanguageChangeEventFilter() = default;

    bool handBackToPopup(QObject *watched, QKeyEvent *event);

    bool m_backToPopups = false;
};

#endif
