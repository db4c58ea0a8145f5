// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The column view's separators: which columns are in sight, the separators they carry, and
// handing spare separators on to the columns that come into sight.
#include "columnview_p.h"
#include "columnviewattached.h"
#include "contentitem_p.h"
#include "qmlcomponentspool.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVarLengthArray>
#include <algorithm>

// Where the column stands against the view's edges decides its leading separator; it is
// written only when it changes, so a move reaches only the separators it concerns.
// The leading separator is shown while its column starts after the view's left edge (ends
// before its right edge when mirrored), so the one on the view's edge hides. Set only when that
// changes, so a move reaches only the separators it concerns.
void ColumnViewPrivate::showSeparatorByEdges(ColumnRecord &record, qreal left, qreal right, qreal viewWidth)
{
    const bool shown = separatorVisible && (record.separatorMirrored ? right < viewWidth : left > 0);
    if (shown != record.separatorShown) {
        record.separatorShown = shown;
        record.leadingSeparator->setVisible(shown);
    }
}

void ColumnViewPrivate::separatedRange(qreal *from, qreal *to) const
{
    *from = 0;
    *to = q->width();
    // An unclipped view shows the columns beyond its edges as far as its window reaches.
    if (!q->clip() && q->window()) {
        const QQuickItem *scene = q->window()->contentItem();
        const QPointF start = q->mapFromItem(scene, QPointF(0, 0));
        const QPointF end = q->mapFromItem(scene, QPointF(scene->width(), 0));
        *from = qMin(*from, qMin(start.x(), end.x()));
        *to = qMax(*to, qMax(start.x(), end.x()));
    }
}

void ColumnViewPrivate::releaseSeparator(ColumnRecord &record)
{
    // It stays where it is, out of sight with its column, until a column coming into sight
    // takes it: most often that column itself, coming back.
    spareSeparators.push_back({record.leadingSeparator, record.separatorShown, record.separatorMirrored});
    record.leadingSeparator.clear();
}

void ColumnViewPrivate::dropSpareSeparators()
{
    for (const SpareSeparator &spare : spareSeparators) {
        if (spare.item) {
            spare.item->setVisible(false);
            spare.item->deleteLater();
        }
    }
    spareSeparators.clear();
}

void ColumnViewPrivate::unparentSpareSeparators(QQuickItem *column)
{
    for (const SpareSeparator &spare : spareSeparators) {
        if (spare.item && spare.item->parentItem() == column) {
            spare.item->setParentItem(nullptr);
        }
    }
}

void ColumnViewPrivate::placeLeadingSeparator(QQuickItem *column, const ColumnRecord &record)
{
    QQuickItem *separator = record.leadingSeparator;
    separator->setPosition(QPointF(record.separatorMirrored ? column->width() - separator->width() : 0, 0));
    separator->setHeight(column->height());
}

void ColumnViewPrivate::separatorMirroringChanged(QQuickItem *separator)
{
    // A separator being handed on, or waiting as a spare, keeps what it will be placed by.
    if (separator == handingOver) {
        handingOverMirroringChanged = true;
        return;
    }
    for (SpareSeparator &spare : spareSeparators) {
        if (spare.item == separator) {
            spare.mirrored = separator->property("mirrored").toBool();
            return;
        }
    }
    QQuickItem *column = separator->parentItem();
    const auto it = records.find(column);
    if (!column || it == records.end() || it->leadingSeparator != separator) {
        return;
    }
    it->separatorMirrored = separator->property("mirrored").toBool();
    placeLeadingSeparator(column, *it);
    const qreal left = column->x() + row->x();
    showSeparatorByEdges(*it, left, left + column->width(), q->width());
}

void ColumnViewPrivate::refreshVisibleColumns()
{
    // Found on the stack and compared with the stored list: a refresh that changes nothing,
    // as most do, allocates nothing.
    QVarLengthArray<QObject *, 16> list;
    const qreal rowX = row->x();
    const qreal viewWidth = q->width();
    qreal seenFrom = 0;
    qreal seenTo = viewWidth;
    if (separatorVisible) {
        separatedRange(&seenFrom, &seenTo);
    }
    // Only columns that can be seen carry a leading separator: making one costs more than the
    // rest of a push, and a view shows a few columns of many. Those leaving the sight hand
    // theirs to those coming in.
    QVarLengthArray<QQuickItem *, 8> wanting;
    QVarLengthArray<QQuickItem *, 16> inRange;
    const int stamp = ++sight.refreshStamp;
    auto visit = [&](QQuickItem *column) {
        const auto it = records.find(column);
        if (it != records.end()) {
            if (it->refreshStamp == stamp) {
                return false;
            }
            it->refreshStamp = stamp;
        }
        const qreal left = column->x() + rowX;
        const qreal right = left + column->width();
        const bool visible = column->isVisible() && left < viewWidth && right > 0;
        ColumnViewAttached *attached = it != records.end() && it->attached ? it->attached.data() : ColumnView::attachedOf(column, true);
        attached->setInViewport(visible);
        if (it == records.end()) {
            return visible;
        }
        const bool seen = column->isVisible() && left < seenTo && right > seenFrom;
        if (separatorVisible) {
            if (seen && !it->leadingSeparator) {
                wanting.append(column);
            } else if (!seen && it->leadingSeparator) {
                releaseSeparator(*it);
            }
        }
        if (it->leadingSeparator) {
            placeLeadingSeparator(column, *it);
            showSeparatorByEdges(*it, left, right, viewWidth);
        }
        if (visible || seen || it->leadingSeparator) {
            inRange.push_back(column);
        }
        return visible;
    };

    if (layout.rowMonotonic && !sight.refreshAll) {
        // The columns stand side by side in list order: those that can matter are found by
        // their position, besides those that mattered last time.
        const qreal from = qMin(0.0, seenFrom) - rowX;
        const qreal to = qMax(viewWidth, seenTo) - rowX;
        const auto first = std::partition_point(columns.cbegin(), columns.cend(), [from](QQuickItem *column) {
            return column->x() + column->width() <= from;
        });
        const auto last = std::partition_point(first, columns.cend(), [to](QQuickItem *column) {
            return column->x() < to;
        });
        for (auto column = first; column != last; ++column) {
            if (visit(*column)) {
                list.append(*column);
            }
        }
        // Copied: a handler of inViewportChanged may refresh again, which rewrites the list.
        const QVarLengthArray<QQuickItem *, 16> previous(sight.lastInRange.cbegin(), sight.lastInRange.cend());
        sight.lastInRange.clear();
        for (QQuickItem *column : previous) {
            if (records.contains(column)) {
                visit(column);
            }
        }
    } else {
        sight.refreshAll = false;
        sight.lastInRange.clear();
        for (QQuickItem *column : qAsConst(columns)) {
            if (visit(column)) {
                list.append(column);
            }
        }
    }
    for (QQuickItem *column : wanting) {
        // A handler run by making the separator may have taken the column away.
        if (!records.contains(column) || !leadingSeparatorFor(column)) {
            continue;
        }
        const auto it = records.find(column);
        if (it != records.end() && it->leadingSeparator) {
            const qreal left = column->x() + row->x();
            placeLeadingSeparator(column, *it);
            showSeparatorByEdges(*it, left, left + column->width(), viewWidth);
        }
    }
    sight.lastInRange.assign(inRange.cbegin(), inRange.cend());
    if (std::equal(list.cbegin(), list.cend(), visibleList.cbegin(), visibleList.cend())) {
        return;
    }
    Batch batch(this);
    QObject *oldFirst = visibleList.isEmpty() ? nullptr : visibleList.first();
    QObject *oldLast = visibleList.isEmpty() ? nullptr : visibleList.last();
    visibleList.clear();
    visibleList.reserve(list.count());
    std::copy(list.cbegin(), list.cend(), std::back_inserter(visibleList));

    notify(&ColumnView::visibleItemsChanged);
    if (list.isEmpty()) {
        return;
    }
    if (list.first() != oldFirst) {
        notify(&ColumnView::firstVisibleItemChanged);
    }
    if (list.last() != oldLast) {
        notify(&ColumnView::lastVisibleItemChanged);
    }
}

QQuickItem *ColumnViewPrivate::createSeparator(QQmlComponent *(QmlComponentsPool::*which)() const, QPointer<QQuickItem> ColumnRecord::*slot,
                                               QQuickItem *column)
{
    ColumnRecord &record = records[column];
    if (QQuickItem *separator = record.*slot) {
        return separator;
    }
    QQmlEngine *engine = qmlEngine(column);
    if (!engine) {
        engine = qmlEngine(q);
    }
    QmlComponentsPool *pool = QmlComponentsPool::separatorPool(engine);
    QQmlComponent *component = pool ? (pool->*which)() : nullptr;
    if (!component) {
        return nullptr;
    }
    // Leading separators move from column to column, so none is made in a column's context,
    // which goes with its column and would take the separator's bindings along.
    QQmlContext *context = slot == &ColumnRecord::leadingSeparator ? nullptr : qmlContext(column);
    if (!context) {
        context = engine->rootContext();
    }
    QObject *object = component->beginCreate(context);
    auto separator = qobject_cast<QQuickItem *>(object);
    if (!separator) {
        if (object) {
            component->completeCreate();
            object->deleteLater();
        }
        return nullptr;
    }
    separator->setParent(row);
    separator->setParentItem(column);
    separator->setZ(9999);
    // A leading separator's "column" follows its parent; the trailing one's is written.
    if (slot != &ColumnRecord::leadingSeparator) {
        separator->setProperty("column", QVariant::fromValue(column));
    }
    component->completeCreate();
    if (slot == &ColumnRecord::leadingSeparator && separator->metaObject()->indexOfSignal("mirroredChanged()") >= 0) {
        QObject::connect(separator, SIGNAL(mirroredChanged()), row, SLOT(placeSeparator()));
    }
    // The record may have moved while the separator was being made.
    ColumnRecord &stored = records[column];
    stored.*slot = separator;
    // What the new leading separator holds; a trailing one leaves the leading one's alone.
    if (slot == &ColumnRecord::leadingSeparator) {
        // Hidden until the view has seen where its column stands.
        separator->setVisible(false);
        stored.separatorShown = false;
        stored.separatorMirrored = separator->property("mirrored").toBool();
    }
    return separator;
}

QQuickItem *ColumnViewPrivate::leadingSeparatorFor(QQuickItem *column)
{
    const auto it = records.find(column);
    if (it != records.end() && it->leadingSeparator) {
        return it->leadingSeparator;
    }
    // The column's own former separator first: it needs no moving.
    auto own = std::find_if(spareSeparators.begin(), spareSeparators.end(), [column](const SpareSeparator &spare) {
        return spare.item && spare.item->parentItem() == column;
    });
    if (own != spareSeparators.end()) {
        std::iter_swap(own, spareSeparators.end() - 1);
    }
    while (!spareSeparators.empty()) {
        const SpareSeparator spare = spareSeparators.back();
        spareSeparators.pop_back();
        if (!spare.item) {
            continue;
        }
        bool mirrored = spare.mirrored;
        if (spare.item->parentItem() != column) {
            // Its "column" follows. Its mirroring is read only when the new parent changed it:
            // reading a QML property by name costs a tenth of the hand-over.
            handingOver = spare.item;
            handingOverMirroringChanged = false;
            spare.item->setParentItem(column);
            handingOver = nullptr;
            if (handingOverMirroringChanged) {
                mirrored = spare.item->property("mirrored").toBool();
            }
        }
        ColumnRecord &record = records[column];
        record.leadingSeparator = spare.item;
        record.separatorShown = spare.shown;
        record.separatorMirrored = mirrored;
        return spare.item;
    }
    return createSeparator(&QmlComponentsPool::leadingSeparator, &ColumnRecord::leadingSeparator, column);
}

QQuickItem *ColumnViewPrivate::trailingSeparatorFor(QQuickItem *column)
{
    return createSeparator(&QmlComponentsPool::trailingSeparator, &ColumnRecord::trailingSeparator, column);
}
