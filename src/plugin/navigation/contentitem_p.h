// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef CONTENTITEM_P_H
#define CONTENTITEM_P_H

#include <QQuickItem>

#include "lumorana_qtcompat_p.h"

class ColumnView;
class ColumnViewPrivate;

/**
 * The row of a ColumnView: the item the columns stand in. It only reports its own changes to the
 * view's private part, which lays out, scrolls and tracks the columns.
 */
class ContentItem : public QQuickItem
{
    Q_OBJECT

public:
    ContentItem(ColumnView *view, ColumnViewPrivate *d);
    ~ContentItem() override;

private Q_SLOTS:
    // Reached by old-style connections from a repeater's model and from the repeater itself.
    void syncItemsOrder();
    void updateRepeaterModel();
    // Reached from a leading separator whose mirroring changed.
    void placeSeparator();

protected:
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    void LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    ColumnViewPrivate *d;
};

#endif
