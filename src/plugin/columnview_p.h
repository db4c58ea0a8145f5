#ifndef COLUMNVIEW_P_H
#define COLUMNVIEW_P_H

#include "columnview.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <cmath>

class QPropertyAnimation;
class QQmlComponent;
class QQmlEngine;

namespace Lumorana
{
class Units;
}

// Nearest integer, halves towards positive infinity: 100.5 gives 101, -100.5 gives -100.
inline qreal roundHalfUp(qreal value)
{
    return std::floor(value + 0.5);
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

/**
 * The row of a ColumnView: lays out, scrolls and tracks the columns.
 */
class ContentItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ContentItem(ColumnView *parent);
    ~ContentItem() override;

    void layoutColumns();
    qreal columnWidthFor(QQuickItem *column) const;
    void setClampedX(qreal x);
    void slideTo(qreal x);
    void snapToColumn();
    void refreshVisibleColumns();
    QQuickItem *leadingSeparatorFor(QQuickItem *column);
    QQuickItem *trailingSeparatorFor(QQuickItem *column);
    void detachColumn(QQuickItem *column);
    // Follows the order of the given repeater's model from now on.
    void watchRepeaterModel(QObject *repeater);

private Q_SLOTS:
    void syncItemsOrder();
    void updateRepeaterModel();

protected:
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    friend class ColumnView;

    void repositionPinned();
    void columnAdded(QQuickItem *column);
    // Drops every trace of a column that is being destroyed.
    void forgetColumn(QQuickItem *column);
    void watchDestruction(QQuickItem *column);
    void slideFinished();
    QQuickItem *createSeparator(QQmlComponent *(QmlComponentsPool::*which)() const, QHash<QQuickItem *, QPointer<QQuickItem>> &map,
                                QQuickItem *column);
    int separatorWidth(QQuickItem *column);
    QList<QQuickItem *> visitOrder() const;

    ColumnView *m_view;
    QPropertyAnimation *m_slideAnimation;
    QList<QQuickItem *> m_columnList;
    QList<QObject *> m_visibleList;
    QPointer<QQuickItem> m_anchorColumn;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_leadingSeparators;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_trailingSeparators;
    QHash<QObject *, QPointer<QObject>> m_repeaterModels;
    qreal m_leadingPinnedWidth = 0;
    qreal m_trailingPinnedWidth = 0;
    qreal m_columnWidth = 0;
    qreal m_lastDragStep = 0;
    ColumnView::ColumnResizeMode m_columnResizeMode = ColumnView::FixedColumns;
    bool m_animateNextLayout = false;
};

#endif
