// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SIZEGROUP_H
#define SIZEGROUP_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQuickItem>

#include "lumorana_qtcompat_p.h"

// Makes its items equally wide and/or high inside Qt Quick layouts by writing the largest implicit
// size into every item's preferred layout size.
class SizeGroup : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> items READ items CONSTANT FINAL)

public:
    // A fixed underlying type, so that any number script assigns is a value it can hold.
    enum Mode : int {
        None = 0,
        Width = 1,
        Height = 2,
        Both = 3,
    };
    Q_ENUM(Mode)

    explicit SizeGroup(QObject *parent = nullptr);
    ~SizeGroup() override;

    Mode mode() const;
    // Only stores the mode; the next size change, append or relayout() applies it.
    void setMode(Mode mode);

    QQmlListProperty<QQuickItem> items();

    Q_INVOKABLE void relayout();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();

private:
    void adjustItems(Mode direction);
    void appendItem(QQuickItem *item);
    void clearItems();

    static void appendItem(QQmlListProperty<QQuickItem> *property, QQuickItem *item);
    static LumoranaQt::ListSize itemCount(QQmlListProperty<QQuickItem> *property);
    static QQuickItem *itemAt(QQmlListProperty<QQuickItem> *property, LumoranaQt::ListSize index);
    static void clearItems(QQmlListProperty<QQuickItem> *property);

    Mode m_mode = None;
    QList<QPointer<QQuickItem>> m_items;
    QHash<QQuickItem *, QPair<QMetaObject::Connection, QMetaObject::Connection>> m_connections;
};

#endif
