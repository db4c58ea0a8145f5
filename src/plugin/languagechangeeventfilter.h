#ifndef LANGUAGECHANGEEVENTFILTER_H
#define LANGUAGECHANGEEVENTFILTER_H

#include <QObject>

// Watches the application object and reports language changes; never consumes the event.
class LanguageChangeEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *receiver, QEvent *event) override;

Q_SIGNALS:
    void languageChangeEvent();
};

#endif
