// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef DELEGATERECYCLER_H
#define DELEGATERECYCLER_H

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <qqml.h>

#include "lumorana_qtcompat_p.h"

class DelegateRecyclerContext;

// Signals an instance of a recycled delegate receives when it waits in the pool and when it is shown
// again. Only looked up, never created, by the recycler: an instance gets them if its QML uses them.
class DelegateRecyclerAttached : public QObject
{
    Q_OBJECT

public:
    explicit DelegateRecyclerAttached(QObject *parent = nullptr);

Q_SIGNALS:
    void pooled();
    void reused();
};

// A list view delegate that takes an instance of its source component from a process-wide pool
// instead of creating one per row, and gives it back when it goes away.
class DelegateRecycler : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent RESET resetSourceComponent
                   NOTIFY sourceComponentChanged FINAL)

public:
    explicit DelegateRecycler(QQuickItem *parent = nullptr);
    ~DelegateRecycler() override;

    QQmlComponent *sourceComponent() const;
    void setSourceComponent(QQmlComponent *component);
    // Lets go of the component but keeps showing the current instance.
    void resetSourceComponent();

    static DelegateRecyclerAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void sourceComponentChanged();

protected:
    void LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void focusInEvent(QFocusEvent *event) override;

private Q_SLOTS:
    void syncIndex();
    void syncModel();
    void syncModelProperties();
    void syncModelData();
    void viewPooled();
    void viewReused();

private:
    // A row value read from a property of one of the context objects the view gave this recycler.
    struct RowValue {
        QVariant read() const;
        int readIndex() const;

        QPointer<QObject> object;
        QMetaProperty property;
        int type = 0;
        // Only for a value that may change without a notify signal.
        bool checkOnReuse = false;
    };

    void followRow();
    void followView();
    void followViewPooling();
    void createTracker();
    int trackedIndex() const;
    QVariant trackedModel() const;
    QVariant trackedModelData() const;
    void giveBackItem();
    QQuickItem *createItem(QQmlComponent *component, DelegateRecyclerContext **created);
    // The context made for the current instance, which it carries through the pool.
    DelegateRecyclerContext *itemContext() const;
    static DelegateRecyclerContext *contextOf(QQuickItem *item);
    QObject *trackedModelObject() const;
    void setModelProperties(DelegateRecyclerContext *context, QObject *model);
    void watchModel(QObject *model);
    void updateSize(bool parentResized);

    QPointer<QQmlComponent> m_sourceComponent;
    QPointer<QQuickItem> m_item;
    QPointer<DelegateRecyclerContext> m_itemContext;
    // Only where a row value is a plain context property, which has no notify signal to follow.
    QPointer<QObject> m_tracker;
    RowValue m_index;
    RowValue m_model;
    RowValue m_modelData;
    bool m_followingRow = false;
    bool m_followingView = false;
    bool m_followingViewPooling = false;
    // The view's attached object for this recycler, when the view reuses it.
    QPointer<QObject> m_viewAttached;
    QPointer<QObject> m_watchedModel;
    QList<QMetaObject::Connection> m_modelConnections;
    bool m_updatingSize = false;
    bool m_widthFromItem = false;
    bool m_heightFromItem = false;
};

QML_DECLARE_TYPEINFO(DelegateRecycler, QML_HAS_ATTACHED_PROPERTIES)

#endif
