// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef COLUMNVIEW_H
#define COLUMNVIEW_H

#include "columnviewattached.h"

#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>
#include <memory>

#include "lumorana_qtcompat_p.h"

// Gives QML the page stack and leaves the work to ColumnViewPrivate, which calls back through the
// view's signals. An operation there opens a Batch, changes the columns, the current column and
// the layout, and queues its notifications meanwhile. When the outermost batch closes, they go out
// in the order they were queued, so a handler sees the finished state rather than a half-done one.
// A handler may itself change the view, even delete it, in which case the remaining notifications
// are dropped.
class ColumnViewPrivate;

/**
 * Pages shown as columns side by side in a row that scrolls sideways; a page stack.
 *
 * This is the QML interface; the columns, the row's layout, the slide and the drag live in
 * ColumnViewPrivate (columnview_p.h), what the view keeps per column in ColumnRecord.
 *
 * The row is dragged once the pointer has moved more than three start-drag distances sideways
 * from the press, whether the press was on the view itself or on a page's contents.
 */
class ColumnView : public QQuickItem
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "contentData")

    Q_PROPERTY(ColumnResizeMode columnResizeMode READ columnResizeMode WRITE setColumnResizeMode NOTIFY columnResizeModeChanged FINAL)
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged FINAL)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged FINAL)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem CONSTANT FINAL)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY contentXChanged FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentWidthChanged FINAL)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged FINAL)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged FINAL)
    Q_PROPERTY(int scrollDuration READ scrollDuration WRITE setScrollDuration NOTIFY scrollDurationChanged FINAL)
    Q_PROPERTY(bool separatorVisible READ separatorVisible WRITE setSeparatorVisible NOTIFY separatorVisibleChanged FINAL)
    Q_PROPERTY(QList<QObject *> visibleItems READ visibleItems NOTIFY visibleItemsChanged FINAL)
    Q_PROPERTY(QQuickItem *firstVisibleItem READ firstVisibleItem NOTIFY firstVisibleItemChanged FINAL)
    Q_PROPERTY(QQuickItem *lastVisibleItem READ lastVisibleItem NOTIFY lastVisibleItemChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged FINAL)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged FINAL)
    Q_PROPERTY(bool acceptsMouse READ acceptsMouse WRITE setAcceptsMouse NOTIFY acceptsMouseChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> contentChildren READ contentChildren NOTIFY contentChildrenChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData FINAL)

public:
    enum ColumnResizeMode {
        FixedColumns = 0,
        DynamicColumns,
        SingleColumn,
    };
    Q_ENUM(ColumnResizeMode)

    explicit ColumnView(QQuickItem *parent = nullptr);
    // Has to be defined where ColumnViewPrivate is a complete type, since the unique_ptr deletes
    // it and this header only forward-declares it.
    ~ColumnView() override;

    ColumnResizeMode columnResizeMode() const;
    void setColumnResizeMode(ColumnResizeMode mode);

    qreal columnWidth() const;
    void setColumnWidth(qreal width);

    int count() const;

    int currentIndex() const;
    // ColumnViewPrivate ignores an index below -1, one past the end and the present one: with
    // three columns, 3 changes nothing, while -1 leaves no column current. A new current column
    // that isn't wholly within the space between the pinned columns is slid to the leading edge of
    // that space, unless the pointer is down.
    void setCurrentIndex(int index);

    // Null while the index is -1.
    QQuickItem *currentItem();
    QQuickItem *contentItem() const;

    qreal contentX() const;
    void setContentX(qreal x);

    qreal contentWidth() const;

    qreal topPadding() const;
    void setTopPadding(qreal padding);

    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);

    int scrollDuration() const;
    void setScrollDuration(int duration);

    bool separatorVisible() const;
    void setSeparatorVisible(bool visible);

    QList<QObject *> visibleItems() const;
    QQuickItem *firstVisibleItem() const;
    QQuickItem *lastVisibleItem() const;

    bool dragging() const;
    // As long as the row moves, pages that have left it are kept; dropReleased returns early and
    // disposes of them only after the row has come to rest.
    bool moving() const;

    bool interactive() const;
    void setInteractive(bool interactive);

    bool acceptsMouse() const;
    void setAcceptsMouse(bool accepts);

    QQmlListProperty<QQuickItem> contentChildren();
    QQmlListProperty<QObject> contentData();

    // The QML engine looks for this exact name and signature to resolve attached properties.
    static ColumnViewAttached *qmlAttachedProperties(QObject *object);
    // The column's attached object; created only when asked to.
    static ColumnViewAttached *attachedOf(QObject *object, bool create);

public Q_SLOTS:
    void addItem(QQuickItem *item);
    // joinColumn remembers the page's parent item so that leaveColumn can hand the page back. A
    // page made by JavaScript without any parent gets the row as its QObject parent, or the
    // garbage collector could destroy it while it is on show.
    void insertItem(int pos, QQuickItem *item);
    void replaceItem(int pos, QQuickItem *item);
    void moveItem(int from, int to);
    // In removeColumn the current index steps back before the column is detached: taking away the
    // last of three columns while it is current selects index 1 first, so detachColumn finds the
    // index already below the removed position.
    QQuickItem *removeItem(const QVariant &item);
    QQuickItem *pop(QQuickItem *item);
    void clear();
    bool containsItem(QQuickItem *item);
    QQuickItem *itemAt(qreal x, qreal y);

Q_SIGNALS:
    // The position is the one recorded when the signal was queued; a handler of an earlier
    // notification may have changed the row since.
    void itemInserted(int position, QQuickItem *item);
    // Sent once the page is out of the row. A page due for deletion is dropped later from the
    // event loop, so a handler can still keep it by giving it a parent item.
    void itemRemoved(QQuickItem *item);

    void columnResizeModeChanged();
    void columnWidthChanged();
    // Queued per column: clearing three columns sends it three times, each after the last one has
    // gone. A page destroyed while still in the row causes it too.
    void countChanged();
    // Can come with an unchanged number: if the application takes away column 0 of two while it is
    // current, index 0 stays but names the other page.
    void currentIndexChanged();
    void currentItemChanged();
    void contentXChanged();
    void contentWidthChanged();
    void topPaddingChanged();
    void bottomPaddingChanged();
    void scrollDurationChanged();
    void separatorVisibleChanged();
    void visibleItemsChanged();
    void firstVisibleItemChanged();
    void lastVisibleItemChanged();
    void draggingChanged();
    void movingChanged();
    void interactiveChanged();
    void acceptsMouseChanged();
    void contentChildrenChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    // Qt calls this once before the next frame however often polish() was requested, so several
    // columns added in a row can share a layout pass.
    void updatePolish() override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    void LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // Sees the mouse events meant for items inside the pages, which is how a drag can begin on a
    // page's contents; returning true keeps the event from that item.
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    friend class ColumnViewPrivate;

    // Writing interactive or acceptsMouse: switching input off ends a drag in progress.
    void setInputSwitch(bool &field, bool on, void (ColumnView::*changed)());
    void setPadding(qreal &field, qreal padding, void (ColumnView::*changed)());

    static void contentChildrenAppend(QQmlListProperty<QQuickItem> *prop, QQuickItem *item);
    static LumoranaQt::ListSize contentChildrenCount(QQmlListProperty<QQuickItem> *prop);
    static QQuickItem *contentChildrenAt(QQmlListProperty<QQuickItem> *prop, LumoranaQt::ListSize index);
    static void contentChildrenClear(QQmlListProperty<QQuickItem> *prop);
    static void contentDataAppend(QQmlListProperty<QObject> *prop, QObject *object);
    static LumoranaQt::ListSize contentDataCount(QQmlListProperty<QObject> *prop);
    static QObject *contentDataAt(QQmlListProperty<QObject> *prop, LumoranaQt::ListSize index);
    static void contentDataClear(QQmlListProperty<QObject> *prop);

    // Dies with the view, so code in the private part that emits a signal must check the view is
    // still alive before touching its own members again.
    const std::unique_ptr<ColumnViewPrivate> d;
};

// Must stay at global scope and be seen before the type is registered, or QML won't find the
// attached properties.
QML_DECLARE_TYPEINFO(ColumnView, QML_HAS_ATTACHED_PROPERTIES)

#endif
