/*
 * Turns a language change delivered to the application object into a signal and lets the event
 * continue.
 */
#include "languagechangeeventfilter.h"

#include <QCoreApplication>
#include <QEvent>

bool LanguageChangeEventFilter::eventFilter(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && receiver == QCoreApplication::instance()) {
        Q_EMIT languageChangeEvent();
    }
    return QObject::eventFilter(receiver, event);
}
