// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The column view's input: dragging the row with mouse or touch, the drag threshold and the back
// and forward mouse buttons.
#include "columnview_p.h"
#include "columnviewattached.h"
#include "contentitem_p.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QStyleHints>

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
