// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The column view's layout of the row: column widths, the layout pass, pinned columns and
// finding the column at a point.
#include "columnview_p.h"
#include "columnviewattached.h"
#include "contentitem_p.h"

#include <QGuiApplication>
#include <algorithm>
#include <utility>

qreal ColumnViewPrivate::columnWidthFor(QQuickItem *column, ColumnViewAttached *attached) const
{
    if (!row->parentItem()) {
        return 0;
    }
    const qreal viewWidth = q->width();
    if (columnResizeMode == ColumnView::SingleColumn) {
        return roundHalfUp(viewWidth);
    }
    if (attached->fillWidth()) {
        return roundHalfUp(qMax(columnWidth, qMin(viewWidth - attached->reservedSpace(), qMax(columnWidth, viewWidth))));
    }
    if (columnResizeMode == ColumnView::DynamicColumns) {
        qreal width = column->implicitWidth();
        if (width < 1) {
            width = columnWidth;
        }
        return roundHalfUp(qMin(width, viewWidth));
    }
    return roundHalfUp(qMin(viewWidth, columnWidth));
}

int ColumnViewPrivate::separatorWidth(QQuickItem *column)
{
    if (!separatorVisible) {
        return 0;
    }
    QQuickItem *separator = trailingSeparatorFor(column);
    return separator ? int(separator->width()) : 0;
}

void ColumnViewPrivate::requestLayout()
{
    layout.needsFullLayout = true;
    q->polish();
}

int ColumnViewPrivate::laidOutPrefix(int from, qreal *partialWidth) const
{
    *partialWidth = 0;
    // Whatever else changes the layout asks for a whole pass, hiding or showing a column too;
    // pinned columns and right-to-left rows depend on more than the columns before them.
    if (from <= 1 || from >= columns.count() || layout.needsFullLayout || !layout.rowMonotonic || layout.mayHavePinned
        || QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        return 0;
    }
    // The column before the new one is laid out again: its automatic fillWidth may just have
    // changed. It starts where the last pass put it, after the columns before it.
    const int prefix = from - 1;
    *partialWidth = columns.at(prefix)->x();
    return prefix;
}

void ColumnViewPrivate::layoutColumns(int from)
{
    Batch batch(this);
    const bool nested = std::exchange(layout.layingOut, true);
    const qreal viewWidth = q->width();
    row->setY(topPadding);
    row->setHeight(q->height() - topPadding - bottomPadding);
    const qreal rowHeight = row->height();

    leadingPinnedWidth = 0;
    trailingPinnedWidth = 0;

    const bool reversed = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QList<QQuickItem *> order = visitOrder();
    const int count = order.count();
    qreal partialWidth = 0;
    // An insertion after columns that nothing has touched since the last pass lays out only
    // from the new column on: the ones before it keep their place, size and index.
    const int start = laidOutPrefix(from, &partialWidth);
    if (start == 0) {
        layout.mayHavePinned = false;
    }
    bool allVisible = true;
    qreal implicitWidthSum = 0;
    qreal implicitHeightMax = 0;
    int visit = 0;

    for (QQuickItem *column : order) {
        if (visit < start) {
            implicitWidthSum += column->implicitWidth();
            implicitHeightMax = qMax(implicitHeightMax, column->implicitHeight());
            ++visit;
            continue;
        }
        allVisible = allVisible && column->isVisible();
        // x is read per column: a separator created on the way may not move the row, but the
        // row's own position is what the pinned placement is relative to.
        const qreal rowX = row->x();
        ColumnViewAttached *attached = attachedFor(column);
        // The index goes first: it decides the automatic fillWidth, which the width rule reads.
        attached->setIndex(reversed ? count - 1 - visit : visit);
        layout.mayHavePinned = layout.mayHavePinned || attached->pinned();
        if (column->isVisible()) {
            if (attached->pinned() && columnResizeMode != ColumnView::SingleColumn) {
                const int separator = separatorWidth(column);
                const qreal width = columnWidthFor(column, attached);
                column->setSize(QSizeF(width + separator, rowHeight));
                column->setPosition(QPointF(qMin(qMax(partialWidth, -rowX), viewWidth - rowX - width), 0));
                column->setZ(1);
                if (partialWidth <= -rowX) {
                    leadingPinnedWidth = qMax(leadingPinnedWidth, width);
                } else if (partialWidth > viewWidth - rowX - width) {
                    trailingPinnedWidth = qMax(trailingPinnedWidth, width + separator);
                }
                partialWidth += width;
            } else {
                column->setSize(QSizeF(columnWidthFor(column, attached), rowHeight));
                const auto it = records.find(column);
                if (it != records.end() && it->trailingSeparator) {
                    it->trailingSeparator->deleteLater();
                    it->trailingSeparator.clear();
                }
                column->setPosition(QPointF(partialWidth, 0));
                column->setZ(0);
                partialWidth += column->width();
            }
        }
        implicitWidthSum += column->implicitWidth();
        implicitHeightMax = qMax(implicitHeightMax, column->implicitHeight());
        ++visit;
    }

    layout.needsFullLayout = false;
    layout.rowMonotonic = !reversed && !layout.mayHavePinned && allVisible;
    row->setWidth(partialWidth);
    row->setImplicitWidth(implicitWidthSum);
    row->setImplicitHeight(implicitHeightMax);
    q->setImplicitWidth(implicitWidthSum);
    q->setImplicitHeight(implicitHeightMax + topPadding + bottomPadding);

    const qreal target = anchorColumn ? -anchorColumn->x() : 0;
    if (layout.animateNextLayout) {
        slideTo(target);
    } else {
        setClampedX(target);
    }
    layout.layingOut = nested;
    refreshVisibleColumns();
}

void ColumnViewPrivate::repositionPinned()
{
    if (columnResizeMode == ColumnView::SingleColumn) {
        return;
    }
    leadingPinnedWidth = 0;
    trailingPinnedWidth = 0;
    // Every move of the row comes here: without pinned columns there is nothing to place.
    if (!layout.mayHavePinned) {
        return;
    }
    const qreal rowX = row->x();
    const qreal viewWidth = q->width();
    qreal partialWidth = 0;
    // Same order as the layout pass, so right-to-left rows keep their pinned columns in place.
    for (QQuickItem *column : visitOrder()) {
        if (!column->isVisible()) {
            continue;
        }
        const auto it = records.constFind(column);
        ColumnViewAttached *attached = it != records.constEnd() ? it->attached.data() : ColumnView::attachedOf(column, false);
        if (attached && attached->pinned()) {
            const int separator = separatorWidth(column);
            const qreal width = column->width();
            column->setX(qMin(qMax(partialWidth, -rowX), viewWidth - rowX - width + separator));
            if (partialWidth <= -rowX) {
                leadingPinnedWidth = qMax(leadingPinnedWidth, width - separator);
            } else if (partialWidth > viewWidth - rowX - width + separator) {
                trailingPinnedWidth = qMax(trailingPinnedWidth, width);
            }
        }
        partialWidth += column->width();
    }
}

QQuickItem *ColumnViewPrivate::columnAt(qreal x, qreal y) const
{
    if (!layout.rowMonotonic) {
        return row->childAt(x, y);
    }
    // Side by side and none over another: the one column whose span holds x, if any.
    const auto found = std::partition_point(columns.cbegin(), columns.cend(), [x](QQuickItem *column) {
        return column->x() + column->width() <= x;
    });
    if (found == columns.cend()) {
        return nullptr;
    }
    QQuickItem *column = *found;
    const bool inside = x >= column->x() && y >= column->y() && y < column->y() + column->height();
    return column->isVisible() && inside ? column : nullptr;
}
