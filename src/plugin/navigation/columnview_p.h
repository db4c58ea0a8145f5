// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef COLUMNVIEW_P_H
#define COLUMNVIEW_P_H

#include "columnrecord_p.h"
#include "columnview.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <cmath>
#include <vector>

class ContentItem;
class QmlComponentsPool;
class QPropertyAnimation;
class QQmlComponent;

// Nearest integer, halves towards positive infinity: 100.5 gives 101, -100.5 gives -100.
inline qreal roundHalfUp(qreal value)
{
    return std::floor(value + 0.5);
}

/**
 * The state of a ColumnView and the operations on it: the columns and their records, the row's
 * layout, the slide, the current column and the drag.
 *
 * Every operation finishes its state before any handler runs: the signals it owes (and the focus
 * it hands over) are queued while a Batch is open and delivered, in the order owed, when the
 * outermost Batch closes.
 *
 * A push costs about the same at any depth: it lays out from the new column on, the visible
 * columns are found by position, and only the columns in sight carry leading separators, handed
 * on from those that scroll out.
 *
 * The operations live by concern: columnview_p.cpp (notifications, columns joining and leaving,
 * the current column), columnviewlayout_p.cpp, columnviewslide_p.cpp, columnviewseparators_p.cpp
 * and columnviewdrag_p.cpp.
 */
class ColumnViewPrivate
{
public:
    explicit ColumnViewPrivate(ColumnView *view);
    ~ColumnViewPrivate();

    static ColumnViewPrivate *get(ColumnView *view)
    {
        return view->d.get();
    }

    // Holds the queued notifications back until the outermost operation is complete.
    class Batch
    {
    public:
        explicit Batch(ColumnViewPrivate *d);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ColumnViewPrivate *d;
    };
    void notify(void (ColumnView::*signal)());
    void notifyInserted(int position, QQuickItem *item);
    void notifyRemoved(QQuickItem *item);
    // Focus moves with the notifications: handlers of focus changes are QML code too.
    void focusLater(QQuickItem *item);
    // Whether an item outside the view holds the focus in a focus scope around the view.
    bool focusHeldOutside() const;

    // Layout of the row.
    // A pass from the given column on when the ones before it are as the last pass left them.
    void layoutColumns(int from = 0);
    // Polishes for a layout pass of every column.
    void requestLayout();
    qreal columnWidthFor(QQuickItem *column, ColumnViewAttached *attached) const;
    void setClampedX(qreal x);
    void slideTo(qreal x);
    void snapToColumn();
    // The child of the row at a point of the row, as QQuickItem::childAt finds it.
    QQuickItem *columnAt(qreal x, qreal y) const;
    void refreshVisibleColumns();
    void repositionPinned();
    // Hands out a spare separator before it makes one.
    QQuickItem *leadingSeparatorFor(QQuickItem *column);
    void releaseSeparator(ColumnRecord &record);
    void dropSpareSeparators();
    void unparentSpareSeparators(QQuickItem *column);
    // Along the leading edge of the column it stands in.
    void placeLeadingSeparator(QQuickItem *column, const ColumnRecord &record);
    void separatorMirroringChanged(QQuickItem *separator);
    QQuickItem *trailingSeparatorFor(QQuickItem *column);
    void syncItemsOrder();
    void watchRepeaterModel(QObject *repeater);
    // Whether a column's reservedSpace follows the view's columnWidth, so a change of it lays out.
    bool anyReservedSpaceFollowsView() const;

    // Columns joining and leaving.
    void joinColumn(QQuickItem *item, int pos, bool requireCompleted);
    void columnAdded(QQuickItem *column);
    void detachColumn(QQuickItem *column);
    void forgetColumn(QQuickItem *column);
    // A column that leaves goes back to the item it came from, or is released: once the view
    // rests, a released column that is not back and has no parent item is deleted when
    // JavaScript made it.
    void leaveColumn(QQuickItem *item, const ColumnRecord &record);
    // Removes a column as removeItem does; a replacement announces the row's children itself.
    bool removeColumn(QQuickItem *item, bool announceChildren = true);
    void clearColumns();
    void dropReleased();

    // The current column: the setter's rule, and the same without its early return.
    void setCurrentIndex(int index);
    void applyCurrentIndex(int index);
    // Moves the current index by one column without moving the current column.
    void shiftCurrentIndex(int by);
    // The end of every slide, animated or not.
    void slideEnded();
    void slideFinished();

    // Input.
    // How far the pointer must go sideways from the press before the row is dragged.
    static qreal dragThreshold();
    void setDragging(bool dragging);
    void setMoving(bool moving);
    enum class DragEnd { Release, Ungrab, InputOff };
    void endDrag(DragEnd how);
    // Back and forward mouse buttons step the current column.
    bool stepByButton(Qt::MouseButton button);
    bool filterPress(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos);
    bool filterMove(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos);
    bool filterRelease(QQuickItem *item, QMouseEvent *event);

    ColumnView *const q;
    ContentItem *row = nullptr;
    QPropertyAnimation *slideAnimation = nullptr;

    QList<QQuickItem *> columns;
    QHash<QQuickItem *, ColumnRecord> records;
    QList<QObject *> visibleList;
    QList<QObject *> contentData;
    QHash<QObject *, QPointer<QObject>> repeaterModels;
    // Columns that left without an item to go back to; see leaveColumn.
    QList<QPointer<QQuickItem>> released;
    // Leading separators of columns gone out of sight, left where they are for the next columns
    // coming into sight, with whether the view last showed them.
    struct SpareSeparator {
        QPointer<QQuickItem> item;
        bool shown;
        bool mirrored;
    };
    std::vector<SpareSeparator> spareSeparators;
    QPointer<QQuickItem> anchorColumn;
    QPointer<QQuickItem> currentItem;
    int currentIndex = -1;

    ColumnView::ColumnResizeMode columnResizeMode = ColumnView::FixedColumns;
    qreal columnWidth = 0;
    qreal leadingPinnedWidth = 0;
    qreal trailingPinnedWidth = 0;
    qreal topPadding = 0;
    qreal bottomPadding = 0;
    qreal lastDragStep = 0;
    qreal pressX = -1;
    qreal pressY = -1;
    qreal lastX = -1;
    qreal lastY = -1;
    bool pointerDown = false;
    bool interactive = true;
    bool dragging = false;
    bool moving = false;
    bool separatorVisible = true;
    bool completed = false;
    bool acceptsMouse = false;
    bool columnWidthFollowsUnits = true;
    bool scrollDurationFollowsUnits = true;
    bool slideFinishQueued = false;

    // What the last layout pass left valid, and the pass under way.
    struct LayoutState {
        // The columns stand side by side in list order, each visible, as the last pass left
        // them: where a point or the view's edges fall is then found by a binary search. Changes
        // to the list that break the order clear it.
        bool rowMonotonic = false;
        // Something other than an insertion may have changed the layout since the last pass.
        bool needsFullLayout = true;
        // False only while no column is pinned: the pass finds out, pinning a column sets it.
        bool mayHavePinned = false;
        // Inside insertItem: the new column's own layout pass follows at once.
        bool inserting = false;
        // Inside the pass, which refreshes what depends on the row's geometry once at its end.
        bool layingOut = false;
        bool animateNextLayout = false;
    };
    LayoutState layout;

    // What the last refresh of the visible columns found.
    struct SightState {
        // The next refresh looks at every column.
        bool refreshAll = true;
        int refreshStamp = 0;
        // The columns the last refresh found visible, in sight or holding a separator.
        std::vector<QQuickItem *> lastInRange;
    };
    SightState sight;

    // The separator being handed on to another column, and whether that changed its mirroring.
    QQuickItem *handingOver = nullptr;
    bool handingOverMirroringChanged = false;

private:
    QQuickItem *createSeparator(QQmlComponent *(QmlComponentsPool::*which)() const, QPointer<QQuickItem> ColumnRecord::*slot,
                                QQuickItem *column);
    int separatorWidth(QQuickItem *column);
    // How many leading columns a pass from the given column may leave alone, and the room they take.
    int laidOutPrefix(int from, qreal *partialWidth) const;
    void showSeparatorByEdges(ColumnRecord &record, qreal left, qreal right, qreal viewWidth);
    // The stretch of the view's own x axis in which columns can be seen.
    void separatedRange(qreal *from, qreal *to) const;
    QList<QQuickItem *> visitOrder() const;
    ColumnViewAttached *attachedFor(QQuickItem *column);

    int m_batchDepth = 0;
    // A plain signal, or a step about one item, held weakly: a handler of an earlier
    // notification may delete it.
    enum class ItemStep { None, Inserted, Removed, Focus };
    struct Pending {
        void (ColumnView::*signal)();
        ItemStep itemStep;
        QPointer<QQuickItem> item;
        int position;
    };
    void deliver(const Pending &pending);
    void queue(Pending pending);
    std::vector<Pending> m_pending;
    std::vector<Pending> m_delivering;
};

#endif
