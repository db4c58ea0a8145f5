// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SCENEPOSITIONATTACHED_H
#define SCENEPOSITIONATTACHED_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <qqml.h>

// An item's position in the window's content coordinates, announced whenever the item or any
// ancestor moves or is reparented.
class ScenePositionAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x NOTIFY xChanged FINAL)
    Q_PROPERTY(int y READ y NOTIFY yChanged FINAL)

public:
    explicit ScenePositionAttached(QObject *parent = nullptr);

    int x() const;
    int y() const;

    static ScenePositionAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void xChanged();
    void yChanged();

private:
    // Appends the item and all its ancestors to the chain and listens to them.
    void trackFrom(QQuickItem *item);
    void parentChangedOf(QQuickItem *item);

    QPointer<QQuickItem> m_item;
    QList<QPointer<QQuickItem>> m_chain;
};

QML_DECLARE_TYPEINFO(ScenePositionAttached, QML_HAS_ATTACHED_PROPERTIES)

#endif
