// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef QMLCOMPONENTSPOOL_H
#define QMLCOMPONENTSPOOL_H

#include <QObject>
#include <QPointer>

class QQmlComponent;
class QQmlEngine;

namespace Lumorana
{
class Units;
}

/**
 * One per engine: the separator components every column view of the engine uses, and the
 * relay of the units' changes.
 */
class QmlComponentsPool : public QObject
{
    Q_OBJECT

public:
    explicit QmlComponentsPool(QQmlEngine *engine);
    ~QmlComponentsPool() override;

    // The pool of the engine, created on first use.
    static QmlComponentsPool *separatorPool(QQmlEngine *engine);

    QQmlComponent *leadingSeparator() const;
    QQmlComponent *trailingSeparator() const;
    Lumorana::Units *units() const;

Q_SIGNALS:
    void gridUnitChanged();
    void longDurationChanged();

private:
    QObject *m_instance = nullptr;
    QPointer<QQmlComponent> m_leadingSeparator;
    QPointer<QQmlComponent> m_trailingSeparator;
    QPointer<Lumorana::Units> m_units;
};

#endif
