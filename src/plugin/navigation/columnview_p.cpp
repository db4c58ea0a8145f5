// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Operations on the column view's private part: its notifications, the columns joining and
// leaving, and the current column. The layout, the slide, the separators and the drag each have a
// file of their own beside this one.
#include "columnview_p.h"
#include "columnviewattached.h"
#include "contentitem_p.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <algorithm>
#include <utility>

ColumnViewPrivate::ColumnViewPrivate(ColumnView *view)
    : q(view)
{
}

ColumnViewPrivate::~ColumnViewPrivate() = default;

ColumnViewPrivate::Batch::Batch(ColumnViewPrivate *d)
    : d(d)
{
    ++d->m_batchDepth;
}

ColumnViewPrivate::Batch::~Batch()
{
    if (--d->m_batchDepth > 0) {
        return;
    }
    // Guard: the handlers of one notification run before the next is sent, and a C++ slot among
    // them may delete the view at once; what it was still owed is then dropped.
    QPointer<ColumnView> alive(d->q);
    ColumnViewPrivate *const self = d;
    while (!self->m_pending.empty()) {
        // The two lists trade places, so neither is allocated again for every operation.
        std::vector<Pending> steps;
        steps.swap(self->m_delivering);
        steps.swap(self->m_pending);
        for (const Pending &step : steps) {
            self->deliver(step);
            if (!alive) {
                return;
            }
        }
        steps.clear();
        if (self->m_delivering.capacity() < steps.capacity()) {
            self->m_delivering.swap(steps);
        }
    }
}

void ColumnViewPrivate::deliver(const Pending &pending)
{
    if (pending.signal) {
        (q->*pending.signal)();
        return;
    }
    QQuickItem *item = pending.item;
    switch (pending.itemStep) {
    case ItemStep::None:
        break;
    case ItemStep::Inserted:
        if (item) {
            Q_EMIT q->itemInserted(pending.position, item);
        }
        break;
    case ItemStep::Removed:
        if (item) {
            Q_EMIT q->itemRemoved(item);
        }
        break;
    case ItemStep::Focus:
        if (item) {
            // The new current column takes the focus unless an item outside the view holds it
            // (the application's own item declared with focus: true, say); then it gets the
            // focus within the row only, and has it once the view has it again.
            if (focusHeldOutside()) {
                item->setFocus(true);
            } else {
                item->forceActiveFocus();
            }
        }
        break;
    }
}

bool ColumnViewPrivate::focusHeldOutside() const
{
    for (QQuickItem *scope = q->parentItem(); scope; scope = scope->parentItem()) {
        if (!scope->isFocusScope()) {
            continue;
        }
        QQuickItem *held = scope->scopedFocusItem();
        if (held && held != q && !held->isAncestorOf(q) && !q->isAncestorOf(held)) {
            return true;
        }
    }
    return false;
}

void ColumnViewPrivate::queue(Pending pending)
{
    if (m_batchDepth == 0) {
        deliver(pending);
        return;
    }
    m_pending.push_back(std::move(pending));
}

void ColumnViewPrivate::notify(void (ColumnView::*signal)())
{
    queue({signal, ItemStep::None, {}, 0});
}

void ColumnViewPrivate::notifyInserted(int position, QQuickItem *item)
{
    queue({nullptr, ItemStep::Inserted, item, position});
}

void ColumnViewPrivate::notifyRemoved(QQuickItem *item)
{
    queue({nullptr, ItemStep::Removed, item, 0});
}

void ColumnViewPrivate::focusLater(QQuickItem *item)
{
    queue({nullptr, ItemStep::Focus, item, 0});
}

ColumnViewAttached *ColumnViewPrivate::attachedFor(QQuickItem *column)
{
    const auto it = records.constFind(column);
    if (it != records.constEnd() && it->attached) {
        return it->attached;
    }
    return ColumnView::attachedOf(column, true);
}

QList<QQuickItem *> ColumnViewPrivate::visitOrder() const
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) {
        return columns;
    }
    QList<QQuickItem *> reversed;
    reversed.reserve(columns.count());
    std::copy(columns.crbegin(), columns.crend(), std::back_inserter(reversed));
    return reversed;
}

void ColumnViewPrivate::watchRepeaterModel(QObject *repeater)
{
    if (!repeater) {
        return;
    }
    auto model = repeater->property("model").value<QObject *>();
    if (QObject *old = repeaterModels.value(repeater)) {
        QObject::disconnect(old, nullptr, row, nullptr);
    }
    if (!model) {
        repeaterModels.remove(repeater);
        return;
    }
    if (!repeaterModels.contains(repeater)) {
        QObject::connect(repeater, &QObject::destroyed, row, [this, repeater]() {
            repeaterModels.remove(repeater);
        });
    }
    repeaterModels.insert(repeater, model);
    if (auto itemModel = qobject_cast<QAbstractItemModel *>(model)) {
        QObject::connect(itemModel, SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), row, SLOT(syncItemsOrder()));
    } else if (model->metaObject()->indexOfSignal("childrenChanged()") >= 0) {
        QObject::connect(model, SIGNAL(childrenChanged()), row, SLOT(syncItemsOrder()));
    }
}

bool ColumnViewPrivate::anyReservedSpaceFollowsView() const
{
    return std::any_of(records.cbegin(), records.cend(), [](const ColumnRecord &record) {
        return record.attached && record.attached->reservedSpaceFollowsView();
    });
}

void ColumnViewPrivate::syncItemsOrder()
{
    const QList<QQuickItem *> children = row->childItems();
    if (columns == children) {
        return;
    }
    columns = children;
    layoutColumns();
}

void ColumnViewPrivate::joinColumn(QQuickItem *item, int pos, bool requireCompleted)
{
    Batch batch(this);
    columns.insert(pos, item);
    // Until it is laid out the new column stands anywhere; an insertion lays it out at once.
    if (!layout.inserting) {
        layout.rowMonotonic = false;
    }
    ColumnRecord &record = records[item];
    record = ColumnRecord();
    record.destroyedConnection = QObject::connect(item, &QObject::destroyed, row, [this, item]() {
        forgetColumn(item);
    });
    record.attached = ColumnView::attachedOf(item, true);
    record.previousParent = item->parentItem();
    record.ownItem = !item->parentItem() && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership
        && (!requireCompleted || completed);
    released.removeAll(item);
    if (record.ownItem && !item->parent()) {
        // The view disposes of such a page; until then nothing else refers to it, and without
        // an owner the JavaScript garbage collector would destroy a page still on show.
        item->setParent(row);
    }
    item->setParentItem(row);
}

void ColumnViewPrivate::columnAdded(QQuickItem *column)
{
    Batch batch(this);
    // A column put into the row directly has no record yet: it belongs to the view from now on.
    ColumnRecord &record = records[column];
    if (!record.attached) {
        record.attached = ColumnView::attachedOf(column, true);
    }
    ColumnViewAttached *attached = record.attached;
    // No connection to the attached fillWidth and reservedSpace: writing either polishes the
    // view, and their automatic values change only with the count, an index or the column
    // width, which lay out anyway. Nor to the column's visibility: the row hears of it through
    // its visible children. Connections made for every column would make every push reach
    // every column, and each costs about as much as the rest of a join.
    column->setVisible(true);
    if (!columns.contains(column)) {
        record.widthConnection = QObject::connect(column, &QQuickItem::widthChanged, row, [this]() {
            requestLayout();
        });
        columns.append(column);
        record.destroyedConnection = QObject::connect(column, &QObject::destroyed, row, [this, column]() {
            forgetColumn(column);
        });
    }
    // Its leading separator comes with the layout pass, once it is known whether it can be seen.
    layout.animateNextLayout = true;
    if (attached->inViewport()) {
        // Left over from an earlier stay in a view: the next refresh must see it wherever it is.
        sight.refreshAll = true;
    }
    // An insertion lays the new column out at once; any other arrival needs a whole pass.
    if (layout.inserting) {
        q->polish();
    } else {
        requestLayout();
    }
    // The page hears of its view once it is counted.
    attached->setView(q);
    layout.mayHavePinned = layout.mayHavePinned || attached->pinned();
    notify(&ColumnView::countChanged);
}

void ColumnViewPrivate::detachColumn(QQuickItem *column)
{
    const int position = columns.indexOf(column);
    if (position < 0) {
        return;
    }
    Batch batch(this);
    // A removal has read the record already; a column taken away by the application leaves
    // nothing behind.
    const ColumnRecord record = records.take(column);
    const bool wasCurrent = currentItem == column;
    columns.removeAt(position);
    for (QQuickItem *separator : {record.leadingSeparator.data(), record.trailingSeparator.data()}) {
        if (separator) {
            separator->deleteLater();
        }
    }
    // A spare left with it must not go along to wherever the column goes.
    unparentSpareSeparators(column);
    // Only the view's own connections go: those the application made from the page to the view
    // (a page's signal calling one of its methods) stay, as the page may come back.
    QObject::disconnect(record.destroyedConnection);
    QObject::disconnect(record.widthConnection);
    ColumnViewAttached *attached = record.attached ? record.attached.data() : ColumnView::attachedOf(column, false);

    refreshVisibleColumns();
    layout.animateNextLayout = true;
    requestLayout();

    if (currentIndex >= position) {
        if (columns.isEmpty()) {
            // Nothing is left to be current; the setter would refuse index 0 of an empty list.
            if (currentIndex != -1 || currentItem) {
                applyCurrentIndex(-1);
            }
        } else {
            const int index = qBound(0, position - 1, columns.count() - 1);
            if (index == currentIndex && wasCurrent) {
                // The index stays but names another column now.
                applyCurrentIndex(index);
            } else {
                setCurrentIndex(index);
            }
        }
    }
    // The page hears of it once the view's own state is complete.
    if (attached) {
        attached->setView(nullptr);
        attached->setIndex(-1);
    }
    notify(&ColumnView::countChanged);
}

void ColumnViewPrivate::forgetColumn(QQuickItem *column)
{
    Batch batch(this);
    visibleList.removeAll(column);
    const ColumnRecord record = records.take(column);
    for (QQuickItem *separator : {record.leadingSeparator.data(), record.trailingSeparator.data()}) {
        if (separator) {
            separator->deleteLater();
        }
    }
    if (columns.removeAll(column) > 0) {
        requestLayout();
        notify(&ColumnView::countChanged);
    }
}

void ColumnViewPrivate::leaveColumn(QQuickItem *item, const ColumnRecord &record)
{
    item->setVisible(false);
    QQuickItem *previous = record.previousParent;
    if (previous && previous != q) {
        item->setParentItem(previous);
        return;
    }
    // Out of the row at once, so nothing counts it as a column until it is gone; whether it is
    // the view's to delete is decided when it is dropped, as a page made as a child of the view
    // is known to be made by JavaScript only once its creation is complete.
    item->setParentItem(nullptr);
    if (released.isEmpty()) {
        QMetaObject::invokeMethod(
            row,
            [this]() {
                dropReleased();
            },
            Qt::QueuedConnection);
    }
    released.append(item);
}

void ColumnViewPrivate::dropReleased()
{
    // Not under a running slide or drag: the row comes to rest first, and the slide's end
    // drops them.
    if (moving) {
        return;
    }
    const QList<QPointer<QQuickItem>> items = std::exchange(released, {});
    for (QQuickItem *item : items) {
        // Back in the row, or taken into another item that shows it now.
        if (!item || columns.contains(item) || item->parentItem()) {
            if (item && item->parentItem() && item->parent() == row) {
                item->setParent(item->parentItem());
            }
            continue;
        }
        // Made by JavaScript (without a parent, or as a child of the view): nothing else owns it.
        // Declared items stay alive, hidden and without a parent.
        if (QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership) {
            item->deleteLater();
        }
    }
}

bool ColumnViewPrivate::removeColumn(QQuickItem *item, bool announceChildren)
{
    const int position = columns.indexOf(item);
    if (position < 0) {
        return false;
    }
    Batch batch(this);
    if (currentIndex >= position) {
        setCurrentIndex(currentIndex - 1);
    }
    const ColumnRecord record = records.value(item);
    detachColumn(item);
    leaveColumn(item, record);
    if (announceChildren) {
        notify(&ColumnView::contentChildrenChanged);
    }
    notifyRemoved(item);
    return true;
}

void ColumnViewPrivate::clearColumns()
{
    Batch batch(this);
    const QList<QQuickItem *> all = columns;
    for (QQuickItem *column : all) {
        removeColumn(column);
    }
    columns.clear();
    notify(&ColumnView::contentChildrenChanged);
}

void ColumnViewPrivate::setCurrentIndex(int index)
{
    if (index < -1 || index == currentIndex || index >= columns.count()) {
        return;
    }
    applyCurrentIndex(index);
}

void ColumnViewPrivate::applyCurrentIndex(int index)
{
    Batch batch(this);
    if (index < 0 || index >= columns.count()) {
        currentIndex = -1;
        currentItem.clear();
    } else {
        currentIndex = index;
        QQuickItem *current = columns.at(index);
        currentItem = current;
        if (!pointerDown) {
            QRectF mapped = current->mapRectToItem(q, QRectF(QPointF(0, 0), current->size()));
            if (slideAnimation->state() == QAbstractAnimation::Running) {
                // Judge by where the column will stand once the running slide ends.
                mapped.translate(int(slideAnimation->endValue().toReal()) - row->x(), 0);
            }
            const QRectF unpinned(leadingPinnedWidth, 0, q->width() - trailingPinnedWidth - leadingPinnedWidth, q->height());
            if (unpinned.contains(mapped)) {
                snapToColumn();
            } else {
                anchorColumn = current;
                slideTo(leadingPinnedWidth - current->x());
            }
        }
        focusLater(current);
    }
    notify(&ColumnView::currentIndexChanged);
    notify(&ColumnView::currentItemChanged);
}

void ColumnViewPrivate::shiftCurrentIndex(int by)
{
    currentIndex += by;
    notify(&ColumnView::currentIndexChanged);
}
