// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "contentitem_p.h"
#include "columnview.h"
#include "columnview_p.h"

ContentItem::ContentItem(ColumnView *view, ColumnViewPrivate *d)
    : QQuickItem()
    , d(d)
{
    // This sets QObject ownership, not the visual parent: until the row also has a parentItem,
    // setClampedX() and slideTo() return without moving it.
    setParent(view);
    setFlags(flags() | ItemIsFocusScope);
}

ContentItem::~ContentItem() = default;

void ContentItem::syncItemsOrder()
{
    d->syncItemsOrder();
}

void ContentItem::updateRepeaterModel()
{
    d->watchRepeaterModel(sender());
}

void ContentItem::placeSeparator()
{
    // sender() is set only while a signal is being delivered, so a direct call does nothing.
    if (auto separator = qobject_cast<QQuickItem *>(sender())) {
        d->separatorMirroringChanged(separator);
    }
}

void ContentItem::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    switch (change) {
    case QQuickItem::ItemChildAddedChange:
        d->columnAdded(value.item);
        break;
    case QQuickItem::ItemChildRemovedChange:
        d->detachColumn(value.item);
        break;
    case QQuickItem::ItemVisibleHasChanged:
        // Columns count as hidden while their row is, so the columns in sight change both ways; a
        // layout is requested only when the row appears.
        d->refreshVisibleColumns();
        if (value.boolValue) {
            d->requestLayout();
        }
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

void ContentItem::LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Slides move the row by its x, so a change of size alone skips the pinned columns.
    if (newGeometry.x() != oldGeometry.x()) {
        d->repositionPinned();
    }
    if (!d->layout.layingOut) {
        d->refreshVisibleColumns();
    }
    QQuickItem::LUMORANA_GEOMETRY_CHANGE(newGeometry, oldGeometry);
}
