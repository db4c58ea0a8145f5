// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "languagechangeeventfilter.h"
#include "translationloader.h"

#include <QCoreApplication>
#include <QKeyEvent>

LanguageChangeEventFilter *LanguageChangeEventFilter::instance()
{
    // The first caller may be the engine's loader thread as well as the application thread; a
    // function static is made once whichever comes first. It lives as long as the process.
    static LanguageChangeEventFilter *const filter = [] {
        QCoreApplication *app = QCoreApplication::instance();
        auto created = new LanguageChangeEventFilter;
        // On the application thread, so that its signal is emitted there.
        created->moveToThread(app->thread());
        app->installEventFilter(created);
        return created;
    }();
    return filter;
}

void LanguageChangeEventFilter::relayBackToPopups()
{
    m_backToPopups = true;
}

bool LanguageChangeEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        // The catalogues first, so that the engines re-translate with those of the new locale.
        TranslationLoader::languageChanged();
        if (watched == QCoreApplication::instance()) {
            Q_EMIT languageChangeEvent();
        }
        break;
    case QEvent::KeyPress:
        if (m_backToPopups) {
            return handBackToPopup(watched, static_cast<QKeyEvent *>(event));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Qt 6 popups close on Escape but on Back only on Android, where Qt 5 popups close on both. Back
// reaching a popup is handed to it as Escape, so that sheets, dialogs and drawers close alike.
bool LanguageChangeEventFilter::handBackToPopup(QObject *watched, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Back || !watched->inherits("QQuickPopupItem")) {
        return false;
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, event->modifiers());
    QCoreApplication::sendEvent(watched, &escape);
    event->setAccepted(escape.isAccepted());
    return escape.isAccepted();
}
