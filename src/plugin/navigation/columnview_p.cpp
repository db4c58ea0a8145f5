// Operations on the column view's private part: the row's layout, the columns joining and
// leaving, the current column and the drag.
#include "columnview_p.h"
#include "columnviewattached.h"
#include "contentitem_p.h"
#include "qmlcomponentspool.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStyleHints>
#include <QVarLengthArray>
#include <algorithm>
#include <utility>

ColumnViewPrivate::ColumnViewPrivate(ColumnView *view)
    : q(view)
{
}

ColumnViewPrivate::~ColumnViewPrivate() = default;

// ---------------------------------------------------------------------------------------------
// Queued notifications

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

// ---------------------------------------------------------------------------------------------
// Layout of the row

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
    needsFullLayout = true;
    q->polish();
}

int ColumnViewPrivate::laidOutPrefix(int from, qreal *partialWidth) const
{
    *partialWidth = 0;
    // Whatever else changes the layout asks for a whole pass, hiding or showing a column too;
    // pinned columns and right-to-left rows depend on more than the columns before them.
    if (from <= 1 || from >= columns.count() || needsFullLayout || !rowMonotonic || mayHavePinned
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
    const bool nested = std::exchange(layingOut, true);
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
        mayHavePinned = false;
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
        mayHavePinned = mayHavePinned || attached->pinned();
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

    needsFullLayout = false;
    rowMonotonic = !reversed && !mayHavePinned && allVisible;
    row->setWidth(partialWidth);
    row->setImplicitWidth(implicitWidthSum);
    row->setImplicitHeight(implicitHeightMax);
    q->setImplicitWidth(implicitWidthSum);
    q->setImplicitHeight(implicitHeightMax + topPadding + bottomPadding);

    const qreal target = anchorColumn ? -anchorColumn->x() : 0;
    if (animateNextLayout) {
        slideTo(target);
    } else {
        setClampedX(target);
    }
    layingOut = nested;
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
    if (!mayHavePinned) {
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

void ColumnViewPrivate::setClampedX(qreal x)
{
    if (!row->parentItem()) {
        return;
    }
    slideAnimation->stop();
    row->setX(roundHalfUp(qBound(qMin(0.0, q->width() - row->width()), x, 0.0)));
}

void ColumnViewPrivate::slideTo(qreal x)
{
    if (!row->parentItem()) {
        return;
    }
    slideAnimation->stop();
    const qreal target = roundHalfUp(qBound(qMin(0.0, q->width() - row->width()), x, 0.0));
    if (slideAnimation->duration() <= 0) {
        // A slide of no duration is a jump that still ends like a slide; starting and stopping an
        // animation for it costs more than the rest of a push.
        row->setX(target);
        slideEnded();
        return;
    }
    slideAnimation->setStartValue(row->x());
    slideAnimation->setEndValue(target);
    slideAnimation->start();
}

void ColumnViewPrivate::slideEnded()
{
    // Queued: a slide of no duration ends inside the call that started it, and the check would
    // otherwise judge the position while that caller (a release ending a drag) is midway. One
    // queued check judges the state it finds, so slides ending before it runs share it.
    if (!slideFinishQueued) {
        slideFinishQueued = true;
        QMetaObject::invokeMethod(
            row,
            [this]() {
                slideFinishQueued = false;
                slideFinished();
            },
            Qt::QueuedConnection);
    }
    Batch batch(this);
    setMoving(false);
}

QQuickItem *ColumnViewPrivate::columnAt(qreal x, qreal y) const
{
    if (!rowMonotonic) {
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

void ColumnViewPrivate::snapToColumn()
{
    const qreal rowX = row->x();
    const qreal left = leadingPinnedWidth - rowX;
    QQuickItem *first = columnAt(left, 0);
    if (!first) {
        return;
    }
    QQuickItem *next = columnAt(first->x() + first->width() + 1, 0);
    QQuickItem *target = first;
    if (next) {
        if (dragging) {
            target = lastDragStep < 0 ? next : first;
        } else if (row->width() - (q->width() - rowX - trailingPinnedWidth) < left - first->x()
                   || left > first->x() + first->width() / 2) {
            target = next;
        }
    }
    anchorColumn = target;
    slideTo(leadingPinnedWidth - target->x());
}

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
    const int stamp = ++refreshStamp;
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

    if (rowMonotonic && !refreshAll) {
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
        const QVarLengthArray<QQuickItem *, 16> previous(lastInRange.cbegin(), lastInRange.cend());
        lastInRange.clear();
        for (QQuickItem *column : previous) {
            if (records.contains(column)) {
                visit(column);
            }
        }
    } else {
        refreshAll = false;
        lastInRange.clear();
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
    lastInRange.assign(inRange.cbegin(), inRange.cend());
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

// ---------------------------------------------------------------------------------------------
// Columns joining and leaving

void ColumnViewPrivate::joinColumn(QQuickItem *item, int pos, bool requireCompleted)
{
    Batch batch(this);
    columns.insert(pos, item);
    // Until it is laid out the new column stands anywhere; an insertion lays it out at once.
    if (!inserting) {
        rowMonotonic = false;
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
    animateNextLayout = true;
    if (attached->inViewport()) {
        // Left over from an earlier stay in a view: the next refresh must see it wherever it is.
        refreshAll = true;
    }
    // An insertion lays the new column out at once; any other arrival needs a whole pass.
    if (inserting) {
        q->polish();
    } else {
        requestLayout();
    }
    // The page hears of its view once it is counted.
    attached->setView(q);
    mayHavePinned = mayHavePinned || attached->pinned();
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
    animateNextLayout = true;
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

// ---------------------------------------------------------------------------------------------
// The current column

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

void ColumnViewPrivate::slideFinished()
{
    if (QQuickItem *current = currentItem) {
        const QRectF mapped = current->mapRectToItem(q, QRectF(QPointF(0, 0), current->size()));
        if (!mapped.intersects(QRectF(QPointF(0, 0), q->size()))) {
            setCurrentIndex(columns.indexOf(anchorColumn));
        }
    } else {
        setCurrentIndex(columns.indexOf(anchorColumn));
    }
}

// ---------------------------------------------------------------------------------------------
// Input

namespace
{
bool isSynthesized(const QMouseEvent *event)
{
    return event->source() != Qt::MouseEventNotSynthesized;
}

}

// A drag starts once the pointer has gone this far sideways from the press, on the view and on
// page contents alike: three start-drag distances, so that a tap or a vertical flick with a
// shaky finger never scrolls the row.
qreal ColumnViewPrivate::dragThreshold()
{
    return 3 * QGuiApplication::styleHints()->startDragDistance();
}

void ColumnViewPrivate::setMoving(bool value)
{
    if (value == moving) {
        return;
    }
    moving = value;
    notify(&ColumnView::movingChanged);
    if (!moving && !released.isEmpty()) {
        dropReleased();
    }
}

void ColumnViewPrivate::setDragging(bool value)
{
    if (value == dragging) {
        return;
    }
    Batch batch(this);
    dragging = value;
    setMoving(true);
    notify(&ColumnView::draggingChanged);
}

void ColumnViewPrivate::endDrag(DragEnd how)
{
    Batch batch(this);
    if (how != DragEnd::InputOff) {
        pointerDown = false;
    }
    const bool wasDragging = dragging;
    if (how == DragEnd::InputOff) {
        // Input switched off: the row settles as a row at rest would, whatever the last step.
        dragging = false;
    }
    // An ungrab during a slide leaves the slide to finish where it was going.
    if (how != DragEnd::Ungrab || slideAnimation->state() != QAbstractAnimation::Running) {
        snapToColumn();
    }
    dragging = false;
    lastDragStep = 0;
    q->setKeepMouseGrab(false);
    if (wasDragging) {
        notify(&ColumnView::draggingChanged);
    }
    // Nothing slides when no column could be snapped to: the row is at rest already.
    if (how == DragEnd::Release && slideAnimation->state() != QAbstractAnimation::Running) {
        setMoving(false);
    }
}

bool ColumnViewPrivate::stepByButton(Qt::MouseButton button)
{
    if (button == Qt::ForwardButton) {
        setCurrentIndex(currentIndex + 1);
        return true;
    }
    if (button == Qt::BackButton && currentIndex >= 1) {
        setCurrentIndex(currentIndex - 1);
        return true;
    }
    return false;
}

bool ColumnViewPrivate::filterPress(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    Batch batch(this);
    if (column->parentItem() == row) {
        setCurrentIndex(columns.indexOf(column));
    }
    if (!acceptsMouse && !isSynthesized(event)) {
        event->ignore();
        return false;
    }
    slideAnimation->stop();
    if (!dragging) {
        // A stopped slide is a row at rest.
        setMoving(false);
    }
    if (item->property("preventStealing").toBool()) {
        snapToColumn();
        return false;
    }
    pressX = lastX = pos.x();
    pressY = lastY = pos.y();
    pointerDown = true;
    event->ignore();
    q->setKeepMouseGrab(false);
    return false;
}

bool ColumnViewPrivate::filterMove(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos)
{
    if ((!acceptsMouse && !isSynthesized(event)) || !(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    if (column->parentItem() == row) {
        ColumnViewAttached *attached = ColumnView::attachedOf(column, false);
        if (attached && attached->preventStealing()) {
            return false;
        }
    }

    bool claimed = false;
    if (ColumnViewAttached *attached = ColumnView::attachedOf(column, true)) {
        // Guards: the page's scrollIntention handlers run here, before the move is judged, and
        // may call into code that deletes the page or the view at once.
        QPointer<ColumnView> alive(q);
        QPointer<QQuickItem> itemAlive(item);
        ScrollIntentionEvent intention;
        intention.delta = QPointF(pos.x() - lastX, pos.y() - lastY);
        Q_EMIT attached->scrollIntention(&intention);
        if (!alive || !itemAlive) {
            return false;
        }
        claimed = intention.accepted;
        if (claimed) {
            event->accept();
        }
    }

    Batch batch(this);
    if ((!q->keepMouseGrab() && item->keepMouseGrab()) || item->property("preventStealing").toBool()) {
        snapToColumn();
        lastX = pos.x();
        lastY = pos.y();
        return false;
    }

    setDragging(q->keepMouseGrab() || qAbs(pos.x() - pressX) > dragThreshold());
    if (dragging) {
        setClampedX(row->x() + pos.x() - lastX);
    }
    lastDragStep = pos.x() - lastX;
    lastX = pos.x();
    lastY = pos.y();
    q->setKeepMouseGrab(dragging);
    event->setAccepted(dragging);
    return dragging && !claimed;
}

bool ColumnViewPrivate::filterRelease(QQuickItem *item, QMouseEvent *event)
{
    if (item->property("preventStealing").toBool()) {
        return false;
    }
    if (stepByButton(event->button())) {
        event->accept();
        return true;
    }
    if ((!acceptsMouse && !isSynthesized(event)) || event->button() != Qt::LeftButton) {
        return false;
    }
    const bool grabbed = q->keepMouseGrab();
    if (dragging) {
        endDrag(DragEnd::Release);
    } else {
        pointerDown = false;
        q->setKeepMouseGrab(false);
    }
    event->setAccepted(grabbed);
    return grabbed;
}
