// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The column view's slide: moving the row to a position, animated or not, snapping to a column
// and what follows the end of a slide.
#include "columnview_p.h"
#include "contentitem_p.h"

#include <QPropertyAnimation>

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
