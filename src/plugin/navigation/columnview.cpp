// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The QML interface of the column view; the operations behind it are in columnview_p.cpp.
#include "columnview.h"
#include "columnview_p.h"
#include "contentitem_p.h"
#include "loggingcategory.h"
#include "qmlcomponentspool.h"

#include <units.h>

#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQmlInfo>

namespace
{
// Touch can arrive as mouse events made by the system or Qt. The handlers let these through even
// when acceptsMouse is off, so that switch blocks only a real mouse.
bool isSynthesized(const QMouseEvent *event)
{
    return event->source() != Qt::MouseEventNotSynthesized;
}
}

ColumnView::ColumnView(QQuickItem *parent)
    : QQuickItem(parent)
    , d(new ColumnViewPrivate(this))
{
    // Stored before it becomes a child, so the child reaction below knows the row.
    d->row = new ContentItem(this, d.get());
    d->slideAnimation = new QPropertyAnimation(d->row, "x", d->row);
    // Slides take no time until classBegin() supplies a duration from the units or
    // setScrollDuration() sets one.
    d->slideAnimation->setDuration(0);
    d->slideAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    d->row->setParentItem(this);

    setAcceptedMouseButtons(Qt::LeftButton | Qt::BackButton | Qt::ForwardButton);
    // With touch events declined, Qt delivers touches as synthesized mouse events, so one set of
    // mouse handlers serves both.
    setAcceptTouchEvents(false);
    // Makes Qt pass mouse events meant for items inside the columns through
    // childMouseEventFilter() first, so a drag can begin on top of a page's own controls.
    setFiltersChildMouseEvents(true);

    connect(d->slideAnimation, &QPropertyAnimation::finished, this, [this]() {
        d->slideEnded();
    });
    // The content width and position are read straight from the row, so its change signals are
    // relayed as the view's own.
    connect(d->row, &QQuickItem::widthChanged, this, &ColumnView::contentWidthChanged);
    connect(d->row, &QQuickItem::xChanged, this, &ColumnView::contentXChanged);
    // A column shown or hidden takes room or gives it up at the next pass, which must then visit
    // every column; the one joining in an insertion is laid out at once anyway.
    connect(d->row, &QQuickItem::visibleChildrenChanged, this, [this]() {
        if (!d->layout.inserting) {
            d->layout.needsFullLayout = true;
        }
    });
    connect(this, &QQuickItem::activeFocusChanged, this, [this]() {
        if (hasActiveFocus() && d->currentItem) {
            d->currentItem->forceActiveFocus();
        }
    });

    // The view's own attached object waits for classBegin: the engine gives a view it creates
    // its declarative data after construction, and data made here would be lost.
    if (ColumnViewAttached *attached = attachedOf(d->row, true)) {
        attached->setView(this);
    }
}

ColumnView::~ColumnView()
{
    // The row goes first, while the view is still whole: its columns only lose their parent.
    disconnect(d->row, nullptr, this, nullptr);
    // The animation is a child of the row and dies with it; cutting its connections first keeps
    // slideEnded() from running during the teardown.
    d->slideAnimation->disconnect();
    delete d->row;
    // itemChange() tests this pointer, so it must not be left dangling while the base class
    // destructors run.
    d->row = nullptr;
}

ColumnViewAttached *ColumnView::qmlAttachedProperties(QObject *object)
{
    return new ColumnViewAttached(object);
}

// With create false, an object that has no attached object yet yields null, so callers have to
// test the result.
ColumnViewAttached *ColumnView::attachedOf(QObject *object, bool create)
{
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(object, create));
}

ColumnView::ColumnResizeMode ColumnView::columnResizeMode() const
{
    return d->columnResizeMode;
}

void ColumnView::setColumnResizeMode(ColumnResizeMode mode)
{
    if (mode == d->columnResizeMode) {
        return;
    }
    d->columnResizeMode = mode;
    if (mode == SingleColumn && d->currentItem) {
        d->anchorColumn = d->currentItem;
    }
    // Changes to the mode, the column width or the view's geometry switch off animation for the
    // next layout; insertItem() and moveItem() switch it on.
    d->layout.animateNextLayout = false;
    d->requestLayout();
    Q_EMIT columnResizeModeChanged();
}

qreal ColumnView::columnWidth() const
{
    return d->columnWidth;
}

void ColumnView::setColumnWidth(qreal width)
{
    // Cleared before the comparison, so even assigning the present value detaches the width from
    // the grid unit, and the handler in classBegin() leaves it alone from then on.
    d->columnWidthFollowsUnits = false;
    // Also catches NaN, which no comparison below would.
    if (!(width >= 0)) {
        qmlWarning(this) << "columnWidth " << width << " is not a width; using 0";
        width = 0;
    }
    if (qFuzzyCompare(width, d->columnWidth)) {
        return;
    }
    d->layout.animateNextLayout = false;
    d->columnWidth = width;
    d->requestLayout();
    Q_EMIT columnWidthChanged();
}

int ColumnView::count() const
{
    return d->columns.count();
}

int ColumnView::currentIndex() const
{
    return d->currentIndex;
}

void ColumnView::setCurrentIndex(int index)
{
    d->setCurrentIndex(index);
}

QQuickItem *ColumnView::currentItem()
{
    return d->currentItem;
}

QQuickItem *ColumnView::contentItem() const
{
    return d->row;
}

qreal ColumnView::contentX() const
{
    // The row moves left as the content scrolls right: a row at x = -300 means contentX is 300.
    return -d->row->x();
}

void ColumnView::setContentX(qreal x)
{
    // Places the row directly, without the setClampedX() that dragging goes through.
    d->row->setX(roundHalfUp(-x));
}

qreal ColumnView::contentWidth() const
{
    return d->row->width();
}

qreal ColumnView::topPadding() const
{
    return d->topPadding;
}

// Common body of the padding setters: field refers to the stored value and changed is the signal
// to emit. The value is stored before the signal goes out, so handlers read the new one.
void ColumnView::setPadding(qreal &field, qreal padding, void (ColumnView::*changed)())
{
    if (padding == field) {
        return;
    }
    field = padding;
    d->requestLayout();
    Q_EMIT(this->*changed)();
}

void ColumnView::setTopPadding(qreal padding)
{
    setPadding(d->topPadding, padding, &ColumnView::topPaddingChanged);
}

qreal ColumnView::bottomPadding() const
{
    return d->bottomPadding;
}

void ColumnView::setBottomPadding(qreal padding)
{
    setPadding(d->bottomPadding, padding, &ColumnView::bottomPaddingChanged);
}

int ColumnView::scrollDuration() const
{
    return d->slideAnimation->duration();
}

void ColumnView::setScrollDuration(int duration)
{
    // As with the column width, any assignment ends the following of the units, even one that
    // changes nothing.
    d->scrollDurationFollowsUnits = false;
    if (duration == d->slideAnimation->duration()) {
        return;
    }
    d->slideAnimation->setDuration(duration);
    Q_EMIT scrollDurationChanged();
}

bool ColumnView::separatorVisible() const
{
    return d->separatorVisible;
}

void ColumnView::setSeparatorVisible(bool visible)
{
    if (visible == d->separatorVisible) {
        return;
    }
    d->separatorVisible = visible;
    d->sight.refreshAll = true;
    if (!visible) {
        d->dropSpareSeparators();
    }
    for (QQuickItem *column : qAsConst(d->columns)) {
        if (visible) {
            // Leading separators are shown by the refresh below, by their rule, and columns in
            // sight that have none get one.
            ColumnViewAttached *attached = attachedOf(column, false);
            // Only pinned columns get their trailing separator back here.
            if (attached && attached->pinned()) {
                if (QQuickItem *separator = d->trailingSeparatorFor(column)) {
                    separator->setVisible(true);
                }
            }
        } else {
            const auto it = d->records.find(column);
            if (it == d->records.end()) {
                continue;
            }
            // Reset together with the hiding below. A flag left true would make a later refresh
            // believe that the separator is still shown.
            it->separatorShown = false;
            for (QQuickItem *separator : {it->leadingSeparator.data(), it->trailingSeparator.data()}) {
                if (separator) {
                    separator->setVisible(false);
                }
            }
        }
    }
    d->refreshVisibleColumns();
    Q_EMIT separatorVisibleChanged();
}

QList<QObject *> ColumnView::visibleItems() const
{
    return d->visibleList;
}

QQuickItem *ColumnView::firstVisibleItem() const
{
    return d->visibleList.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(d->visibleList.first());
}

QQuickItem *ColumnView::lastVisibleItem() const
{
    return d->visibleList.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(d->visibleList.last());
}

bool ColumnView::dragging() const
{
    return d->dragging;
}

bool ColumnView::moving() const
{
    return d->moving;
}

bool ColumnView::interactive() const
{
    return d->interactive;
}

// Common body of setInteractive() and setAcceptsMouse(), which pass their own field and signal.
void ColumnView::setInputSwitch(bool &field, bool on, void (ColumnView::*changed)())
{
    if (on == field) {
        return;
    }
    ColumnViewPrivate::Batch batch(d.get());
    field = on;
    if (!on) {
        // A drag in progress has to end here: once the switch is off, mouseMoveEvent() turns
        // further moves away, and the drag would otherwise stay half done. The field is already
        // off when endDrag() runs.
        d->endDrag(ColumnViewPrivate::DragEnd::InputOff);
    }
    d->notify(changed);
}

void ColumnView::setInteractive(bool interactive)
{
    setInputSwitch(d->interactive, interactive, &ColumnView::interactiveChanged);
}

bool ColumnView::acceptsMouse() const
{
    return d->acceptsMouse;
}

void ColumnView::setAcceptsMouse(bool accepts)
{
    setInputSwitch(d->acceptsMouse, accepts, &ColumnView::acceptsMouseChanged);
}

// ---------------------------------------------------------------------------------------------
// Operations on the columns

void ColumnView::addItem(QQuickItem *item)
{
    insertItem(count(), item);
}

void ColumnView::insertItem(int pos, QQuickItem *item)
{
    // A null item or one that is already a column is ignored, so inserting twice neither
    // duplicates nor moves it.
    if (!item || containsItem(item)) {
        return;
    }
    // A position before the first is the first.
    pos = qMax(0, pos);
    ColumnViewPrivate::Batch batch(d.get());
    // Joining changes the row's visible children. The flag tells the handler set up in the
    // constructor not to demand a full layout for that.
    d->layout.inserting = true;
    // A position past the end appends. With three columns and pos 9 the item joins at 3; the count
    // is then 4, so count() - 1 below names index 3 again.
    d->joinColumn(item, qMin(pos, count()), false);
    d->layout.inserting = false;
    d->focusLater(item);
    d->layout.animateNextLayout = true;
    d->layoutColumns(qMin(pos, count() - 1));
    d->notify(&ColumnView::contentChildrenChanged);
    // A column inserted at or before the current one pushes it right: with current index 2 and pos
    // 1 the same column is now at 3. An index of -1 is never shifted, since pos is at least 0.
    if (d->currentIndex >= pos) {
        d->shiftCurrentIndex(1);
    }
    d->notifyInserted(pos, item);
}

void ColumnView::replaceItem(int pos, QQuickItem *item)
{
    if (pos < 0 || pos >= count()) {
        qCWarning(LumoranaLog) << "Position" << pos << "passed to ColumnView::replaceItem is out of range.";
        return;
    }
    if (!item) {
        qCWarning(LumoranaLog) << "Null item passed to ColumnView::replaceItem.";
        return;
    }
    ColumnViewPrivate::Batch batch(d.get());
    d->removeColumn(d->columns.at(pos), false);
    // Tested after the removal. If the new item is already another column, it stays where it is
    // and the call amounts to removing the old one.
    if (containsItem(item)) {
        d->layout.animateNextLayout = false;
        d->layoutColumns();
        d->notify(&ColumnView::contentChildrenChanged);
        return;
    }
    // Removing the last of three columns at pos 2 leaves two, so the replacement joins at 2, the
    // new end. The bound also covers a column list that has become shorter than pos.
    d->joinColumn(item, qBound(0, pos, count()), false);
    if (d->currentIndex >= pos) {
        d->shiftCurrentIndex(1);
    }
    d->notifyInserted(pos, item);
    d->layout.animateNextLayout = false;
    d->layoutColumns();
    d->notify(&ColumnView::contentChildrenChanged);
}

void ColumnView::moveItem(int from, int to)
{
    const int columns = count();
    if (columns == 0 || from < 0 || from >= columns || to < 0 || to >= columns) {
        return;
    }
    d->columns.move(from, to);
    // The list order has changed while the columns still stand at their old places until the next
    // layout.
    d->layout.rowMonotonic = false;
    d->layout.animateNextLayout = true;

    // The index is adjusted so that the same column stays current. With current index 2, moving 0
    // to 3 closes a gap before it and gives 1, while moving 3 to 0 pushes it to 3.
    int current = d->currentIndex;
    if (current == from) {
        current = to;
    } else if (from < current && current <= to) {
        --current;
    } else if (to <= current && current < from) {
        ++current;
    }
    d->requestLayout();
    if (current != d->currentIndex) {
        d->shiftCurrentIndex(current - d->currentIndex);
    }
}

QQuickItem *ColumnView::removeItem(const QVariant &item)
{
    // The argument may be the column itself or its position; the position is tried only when no
    // item comes out of the variant.
    QQuickItem *column = item.value<QQuickItem *>();
    if (!column) {
        // Only numbers name a position; objects that are no items and nulls name nothing.
        if (item.canConvert<QObject *>() || !item.isValid() || item.isNull()) {
            return nullptr;
        }
        bool ok = false;
        const int index = item.toInt(&ok);
        if (!ok || index < 0 || index >= count()) {
            return nullptr;
        }
        column = d->columns.at(index);
    }
    // Guard: the itemRemoved handlers run before the item is handed back, and may delete it.
    QPointer<QQuickItem> removed(column);
    return d->removeColumn(column) ? removed.data() : nullptr;
}

QQuickItem *ColumnView::pop(QQuickItem *item)
{
    // Guard: the removals' handlers run before the last removed column is handed back.
    QPointer<QQuickItem> removed;
    {
        ColumnViewPrivate::Batch batch(d.get());
        // Without an item only the last column goes. With one, columns go until it is last: from
        // A, B, C, D, pop(B) removes D and then C, and returns C. An item that is no column
        // empties the view.
        while (!d->columns.isEmpty() && d->columns.last() != item) {
            removed = d->columns.last();
            d->removeColumn(removed);
            if (!item) {
                break;
            }
        }
    }
    return removed;
}

void ColumnView::clear()
{
    d->clearColumns();
}

bool ColumnView::containsItem(QQuickItem *item)
{
    return item && d->columns.contains(item);
}

QQuickItem *ColumnView::itemAt(qreal x, qreal y)
{
    return d->columnAt(x, y);
}

// ---------------------------------------------------------------------------------------------
// List properties

void ColumnView::contentChildrenAppend(QQmlListProperty<QQuickItem> *prop, QQuickItem *item)
{
    auto view = static_cast<ColumnView *>(prop->object);
    if (!item || view->containsItem(item)) {
        return;
    }
    // Appending cannot move the current column, so no index is shifted here as insertItem() does.
    view->d->joinColumn(item, view->count(), false);
}

LumoranaQt::ListSize ColumnView::contentChildrenCount(QQmlListProperty<QQuickItem> *prop)
{
    return static_cast<ColumnView *>(prop->object)->count();
}

QQuickItem *ColumnView::contentChildrenAt(QQmlListProperty<QQuickItem> *prop, LumoranaQt::ListSize index)
{
    // value() gives null for an index outside the list, where at() would not be allowed.
    return static_cast<ColumnView *>(prop->object)->d->columns.value(index, nullptr);
}

void ColumnView::contentChildrenClear(QQmlListProperty<QQuickItem> *prop)
{
    // The old columns leave the row as with clear(); the ones an assignment appends again stay.
    static_cast<ColumnView *>(prop->object)->d->clearColumns();
}

QQmlListProperty<QQuickItem> ColumnView::contentChildren()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, contentChildrenAppend, contentChildrenCount, contentChildrenAt,
                                        contentChildrenClear);
}

void ColumnView::contentDataAppend(QQmlListProperty<QObject> *prop, QObject *object)
{
    auto view = static_cast<ColumnView *>(prop->object);
    if (!object) {
        return;
    }
    view->d->contentData.append(object);
    // The list holds raw pointers, so a destroyed object must leave it. removeAll() only compares
    // addresses, and finds nothing if the list was cleared before.
    connect(object, &QObject::destroyed, view, [view, object]() {
        view->d->contentData.removeAll(object);
    });

    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // Objects that are no items take no place in the row; as children of the view they are
        // deleted with it.
        object->setParent(view);
    } else if (item->inherits("QQuickRepeater")) {
        // A repeater creates its items as children of its own parent item. Parenting it to the
        // view, not the row, sends them through itemChange(), which inserts them as columns.
        item->setParentItem(view);
        // QQuickRepeater is a private Qt class, so it is recognised by class name and connected by
        // signature.
        connect(item, SIGNAL(modelChanged()), view->d->row, SLOT(updateRepeaterModel()));
        // A model given in the declaration was set before this connection existed.
        view->d->watchRepeaterModel(item);
    } else if (!view->containsItem(item)) {
        view->d->joinColumn(item, view->count(), true);
    }
}

LumoranaQt::ListSize ColumnView::contentDataCount(QQmlListProperty<QObject> *prop)
{
    return static_cast<ColumnView *>(prop->object)->d->contentData.count();
}

QObject *ColumnView::contentDataAt(QQmlListProperty<QObject> *prop, LumoranaQt::ListSize index)
{
    return static_cast<ColumnView *>(prop->object)->d->contentData.value(index, nullptr);
}

void ColumnView::contentDataClear(QQmlListProperty<QObject> *prop)
{
    // Only the list is emptied; the objects stay alive and the columns stay in the row.
    static_cast<ColumnView *>(prop->object)->d->contentData.clear();
}

QQmlListProperty<QObject> ColumnView::contentData()
{
    return QQmlListProperty<QObject>(this, nullptr, contentDataAppend, contentDataCount, contentDataAt, contentDataClear);
}

// ---------------------------------------------------------------------------------------------
// Item life

void ColumnView::classBegin()
{
    QQuickItem::classBegin();
    if (ColumnViewAttached *attached = attachedOf(this, true)) {
        attached->setView(this);
    }
    QmlComponentsPool *pool = QmlComponentsPool::separatorPool(qmlEngine(this));
    Lumorana::Units *units = pool ? pool->units() : nullptr;
    // Without a pool or units, the width and the duration keep the values they have.
    if (!units) {
        return;
    }
    // A grid unit of 18 gives a width of 360. The engine calls classBegin() before it applies
    // declared properties, so a columnWidth written in QML replaces this default and ends its
    // following of the units.
    d->columnWidth = 20 * units->gridUnit();
    Q_EMIT columnWidthChanged();
    d->slideAnimation->setDuration(units->longDuration());
    Q_EMIT scrollDurationChanged();

    connect(pool, &QmlComponentsPool::gridUnitChanged, this, [this, pool]() {
        if (!d->columnWidthFollowsUnits || !pool->units()) {
            return;
        }
        d->columnWidth = 20 * pool->units()->gridUnit();
        d->layout.needsFullLayout = true;
        // The columns' reserved space follows the new width, which the row lays out again.
        if (d->anyReservedSpaceFollowsView()) {
            polish();
        }
        Q_EMIT columnWidthChanged();
    });
    connect(pool, &QmlComponentsPool::longDurationChanged, this, [this, pool]() {
        if (!d->scrollDurationFollowsUnits || !pool->units()) {
            return;
        }
        d->slideAnimation->setDuration(pool->units()->longDuration());
        Q_EMIT scrollDurationChanged();
    });
}

void ColumnView::componentComplete()
{
    // Set before the base class runs, so that anything it triggers already finds the view
    // complete.
    d->completed = true;
    QQuickItem::componentComplete();
}

void ColumnView::updatePolish()
{
    // Qt calls this once before the next frame however often polish() was requested, so several
    // changes can share one layout pass.
    d->layoutColumns();
}

void ColumnView::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    // Children given directly to the view become columns. The row must be left out or it would be
    // inserted into itself, and a repeater only supplies columns without being one. A null row
    // means that the view is being torn down.
    if (change == QQuickItem::ItemChildAddedChange && d->row && value.item != d->row && !value.item->inherits("QQuickRepeater")) {
        insertItem(count(), value.item);
    }
    QQuickItem::itemChange(change, value);
}

void ColumnView::LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    d->row->setY(d->topPadding);
    // The row fills what the paddings leave: with a height of 600 and paddings of 10 and 20 it
    // starts at y = 10 and is 570 high.
    d->row->setHeight(newGeometry.height() - d->topPadding - d->bottomPadding);
    d->layout.animateNextLayout = false;
    d->requestLayout();
    d->refreshVisibleColumns();
    QQuickItem::LUMORANA_GEOMETRY_CHANGE(newGeometry, oldGeometry);
}

// ---------------------------------------------------------------------------------------------
// Input

void ColumnView::mousePressEvent(QMouseEvent *event)
{
    if (!d->acceptsMouse && !isSynthesized(event)) {
        // An ignored press travels on to whatever lies beneath the view.
        event->ignore();
        return;
    }
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        // Taking the press makes the matching release arrive here too, where stepByButton() acts
        // on it.
        event->accept();
        return;
    }
    if (!d->interactive) {
        return;
    }
    d->snapToColumn();
    // pressX stays put for the drag threshold, while lastX follows the pointer from move to move.
    d->pressX = d->lastX = LumoranaQt::localPosition(event).x();
    d->pointerDown = true;
    // Until the threshold is passed, another item may still take the grab, such as a surrounding
    // flickable.
    setKeepMouseGrab(false);
    event->accept();
}

void ColumnView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & (Qt::BackButton | Qt::ForwardButton)) {
        event->accept();
        return;
    }
    // A mouse that stopped being accepted in the middle of a drag moves nothing any more.
    if (!d->interactive || (!d->acceptsMouse && !isSynthesized(event))) {
        return;
    }
    ColumnViewPrivate::Batch batch(d.get());
    // Once begun, a drag lasts: the grab kept below makes this condition true at the next move,
    // even if the pointer comes back within the threshold.
    d->setDragging(keepMouseGrab() || qAbs(LumoranaQt::localPosition(event).x() - d->pressX) > ColumnViewPrivate::dragThreshold());
    setKeepMouseGrab(d->dragging);
    const qreal x = roundHalfUp(LumoranaQt::localPosition(event).x());
    if (d->dragging) {
        // The row moves by the step since the last event. With the row at -300 and the pointer
        // going from 200 to 185, the target is -315, before clamping.
        d->setClampedX(d->row->x() + x - d->lastX);
    }
    // Needs the old lastX, so it has to precede the update below.
    d->lastDragStep = x - d->lastX;
    d->lastX = x;
    event->accept();
}

void ColumnView::mouseReleaseEvent(QMouseEvent *event)
{
    if (d->stepByButton(event->button())) {
        event->accept();
        return;
    }
    if (!d->interactive) {
        // A press may have been taken before interactive was switched off, so the pointer state is
        // cleared even though no drag is left to end.
        d->pointerDown = false;
        return;
    }
    d->endDrag(ColumnViewPrivate::DragEnd::Release);
    event->accept();
}

void ColumnView::mouseUngrabEvent()
{
    // After the grab is lost no release will arrive, so the drag has to be finished here.
    d->endDrag(ColumnViewPrivate::DragEnd::Ungrab);
}

bool ColumnView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!d->interactive || item == d->row) {
        return QQuickItem::childMouseEventFilter(item, event);
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return QQuickItem::childMouseEventFilter(item, event);
    }

    // Climbs from the item under the pointer to the direct child of the row, which is the column
    // holding it.
    QQuickItem *column = item;
    while (column->parentItem() && column->parentItem() != d->row) {
        column = column->parentItem();
    }
    auto mouseEvent = static_cast<QMouseEvent *>(event);
    // Converted to the view's coordinates, because the item moves with the row during a drag and
    // its local positions would shift with it.
    const QPointF pos = item->mapToItem(this, LumoranaQt::localPosition(mouseEvent));

    switch (type) {
    case QEvent::MouseButtonPress:
        // Returning true from a filter keeps the event from the child; false lets the page's
        // control handle it.
        return d->filterPress(item, column, mouseEvent, pos);
    case QEvent::MouseMove:
        return d->filterMove(item, column, mouseEvent, pos);
    default:
        return d->filterRelease(item, mouseEvent);
    }
}
