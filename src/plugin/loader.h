#ifndef LOADER_H
#define LOADER_H

#include <QObject>

// Runs the first translation load on the application thread when start-up happened elsewhere.
// One shot: it deletes itself afterwards.
class Loader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    void timerEvent(QTimerEvent *event) override;
};

#endif
