/*
 * Lets QML hold a row of items as columns, step through them by index and scroll them sideways
 * with the pointer. Columns come in through the slots or through the list properties, and
 * per-column settings sit on an attached object, so a column needs no special base class. Pointer
 * input arrives both through the view's own mouse handlers and through its filter on child events,
 * with the press and last positions kept in fields between calls. Notify signals carry state
 * changes to QML bindings.
 */
#ifndef COLUMNVIEW_H
#define COLUMNVIEW_H

#include <QMetaObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>

// ColumnViewAttached names ColumnView before its definition, and ContentItem appears here just as
// a pointer and a friend, so forward declarations suffice. Code that dereferences a ContentItem
// needs its full definition.
class ColumnView;
class ContentItem;

/**
 * Handed to the column's ColumnView.scrollIntention handlers while the pointer moves over it;
 * a handler that sets accepted claims the movement for its own scrolling.
 */
class ScrollIntentionEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF delta MEMBER delta CONSTANT)
    Q_PROPERTY(bool accepted MEMBER accepted)

public:
    // Takes no parent, so Qt's parent ownership does not free the event unless a parent is set
    // later.
    ScrollIntentionEvent() = default;

    // A CONSTANT member property without WRITE is read-only in QML: handlers can read the movement
    // but not alter it, and C++ must fill it in before emitting.
    QPointF delta;
    // Starts false, so an event that no handler touches stays unclaimed. There is no notify
    // signal; the emitter learns the answer by reading this after the emit returns, which works
    // for direct connections but not for queued ones.
    bool accepted = false;
};

/**
 * The ColumnView attached properties of a column (and of any object that asks for them).
 */
class ColumnViewAttached : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool fillWidth READ fillWidth WRITE setFillWidth NOTIFY fillWidthChanged)
    Q_PROPERTY(qreal reservedSpace READ reservedSpace WRITE setReservedSpace NOTIFY reservedSpaceChanged)
    Q_PROPERTY(bool preventStealing READ preventStealing WRITE setPreventStealing NOTIFY preventStealingChanged)
    Q_PROPERTY(bool pinned READ pinned WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(ColumnView *view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool inViewport READ inViewport NOTIFY inViewportChanged)

public:
    explicit ColumnViewAttached(QObject *parent = nullptr);
    ~ColumnViewAttached() override;

    int index() const;
    void setIndex(int index);

    bool fillWidth() const;
    void setFillWidth(bool fill);

    qreal reservedSpace() const;
    void setReservedSpace(qreal space);

    bool preventStealing() const;
    void setPreventStealing(bool prevent);

    bool pinned() const;
    void setPinned(bool pinned);

    ColumnView *view() const;
    // Meant for C++: the view property has no WRITE, so QML can read which view a column belongs
    // to but cannot reassign it.
    void setView(ColumnView *view);

    bool inViewport() const;
    void setInViewport(bool inViewport);

    // Null when no parent was stored or when the stored one has since been destroyed, so check the
    // result before reparenting to it.
    QQuickItem *previousParent() const;
    void setPreviousParent(QQuickItem *parent);

    bool shouldDeleteOnRemove() const;
    void setShouldDeleteOnRemove(bool remove);

Q_SIGNALS:
    void indexChanged();
    void fillWidthChanged();
    void reservedSpaceChanged();
    void preventStealingChanged();
    void pinnedChanged();
    void viewChanged();
    void inViewportChanged();
    void scrollIntention(ScrollIntentionEvent *event);

private:
    // Column positions count from 0, so -1 cannot be mistaken for the first column.
    int m_index = -1;
    bool m_fillWidth = false;
    qreal m_reservedSpace = 0;
    // A QPointer turns null when the view is destroyed, so an attached object that outlives its
    // view does not keep a dangling pointer.
    QPointer<ColumnView> m_view;
    QPointer<QQuickItem> m_previousParent;
    // Keeping the handle allows this one connection to be cut without touching others between the
    // same objects. A default-constructed handle is invalid and tests false.
    QMetaObject::Connection m_countConnection;
    QMetaObject::Connection m_columnWidthConnection;
    // The value false alone cannot tell an untouched default from a deliberate assignment; this
    // flag holds that difference.
    bool m_fillWidthExplicit = false;
    bool m_reservedSpaceExplicit = false;
    bool m_deleteOnRemove = true;
    bool m_preventStealing = false;
    bool m_pinned = false;
    bool m_inViewport = false;
};

/**
 * Pages shown as columns side by side in a row that scrolls sideways; a page stack.
 */
class ColumnView : public QQuickItem
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "contentData")

    Q_PROPERTY(ColumnResizeMode columnResizeMode READ columnResizeMode WRITE setColumnResizeMode NOTIFY columnResizeModeChanged)
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem CONSTANT)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY contentXChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged)
    Q_PROPERTY(int scrollDuration READ scrollDuration WRITE setScrollDuration NOTIFY scrollDurationChanged)
    Q_PROPERTY(bool separatorVisible READ separatorVisible WRITE setSeparatorVisible NOTIFY separatorVisibleChanged)
    Q_PROPERTY(QList<QObject *> visibleItems READ visibleItems NOTIFY visibleItemsChanged)
    Q_PROPERTY(QQuickItem *firstVisibleItem READ firstVisibleItem NOTIFY firstVisibleItemChanged)
    Q_PROPERTY(QQuickItem *lastVisibleItem READ lastVisibleItem NOTIFY lastVisibleItemChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(bool acceptsMouse READ acceptsMouse WRITE setAcceptsMouse NOTIFY acceptsMouseChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> contentChildren READ contentChildren NOTIFY contentChildrenChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData FINAL)

public:
    enum ColumnResizeMode {
        // Numbering runs 0, 1, 2 from here, so inserting a mode before the last one shifts the
        // values behind it.
        FixedColumns = 0,
        DynamicColumns,
        SingleColumn,
    };
    // Registers the enum with the meta-object system, so QML can write ColumnView.SingleColumn
    // instead of a number.
    Q_ENUM(ColumnResizeMode)

    explicit ColumnView(QQuickItem *parent = nullptr);
    ~ColumnView() override;

    ColumnResizeMode columnResizeMode() const;
    void setColumnResizeMode(ColumnResizeMode mode);

    qreal columnWidth() const;
    void setColumnWidth(qreal width);

    int count() const;

    int currentIndex() const;
    void setCurrentIndex(int index);

    QQuickItem *currentItem();
    // The property is CONSTANT, so bindings never re-read it; the same object must be returned for
    // the view's whole life.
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

    // Returned by value: a caller gets a snapshot, and editing it does not change the view.
    QList<QObject *> visibleItems() const;
    QQuickItem *firstVisibleItem() const;
    QQuickItem *lastVisibleItem() const;

    bool dragging() const;
    bool moving() const;

    bool interactive() const;
    void setInteractive(bool interactive);

    bool acceptsMouse() const;
    void setAcceptsMouse(bool accepts);

    QQmlListProperty<QQuickItem> contentChildren();
    // As the default property, it receives objects declared directly inside a ColumnView in QML.
    // Its element type is QObject, so timers and other non-visual objects fit as well as items.
    QQmlListProperty<QObject> contentData();

    static ColumnViewAttached *qmlAttachedProperties(QObject *object);
    // The column's attached object; created only when asked to.
    static ColumnViewAttached *attachedOf(QObject *object, bool create);

public Q_SLOTS:
    void addItem(QQuickItem *item);
    void insertItem(int pos, QQuickItem *item);
    void replaceItem(int pos, QQuickItem *item);
    void moveItem(int from, int to);
    QQuickItem *removeItem(const QVariant &item);
    QQuickItem *pop(QQuickItem *item);
    void clear();
    bool containsItem(QQuickItem *item);
    QQuickItem *itemAt(qreal x, qreal y);

Q_SIGNALS:
    void itemInserted(int position, QQuickItem *item);
    void itemRemoved(QQuickItem *item);

    void columnResizeModeChanged();
    void columnWidthChanged();
    void countChanged();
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
    // The QML engine calls this after the declared properties are set. A view made with plain new
    // in C++ does not get the call automatically.
    void componentComplete() override;
    // Runs before a frame is rendered, after polish() was requested; several requests before that
    // frame lead to one call.
    void updatePolish() override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // Returning true keeps the event from the child, false lets it through. Qt calls this just for
    // items that have child mouse filtering switched on.
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Arrives when another item takes the mouse grab, in which case no release event follows, so
    // ending a gesture cannot depend on mouseReleaseEvent alone.
    void mouseUngrabEvent() override;

private:
    friend class ContentItem;

    void joinColumn(QQuickItem *item, int pos, bool requireCompleted);
    void leaveColumn(QQuickItem *item);
    QQuickItem *removeColumn(QQuickItem *item);
    // Stores and announces the current index without the early return of the setter.
    void applyCurrentIndex(int index);
    void setDraggingState(bool dragging);
    void setMoving(bool moving);
    void settleIfResting();
    void endInput();
    // Writing interactive or acceptsMouse: switching input off ends a drag in progress.
    void setInputSwitch(bool &field, bool on, void (ColumnView::*changed)());
    // Field and signal are passed in so that one routine serves both paddings. They must match:
    // m_topPadding goes with topPaddingChanged, or bindings on the wrong property are refreshed.
    void setPadding(qreal &field, qreal padding, void (ColumnView::*changed)());
    bool filterPress(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos);
    bool filterMove(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos);
    bool filterRelease(QQuickItem *item, QMouseEvent *event);

    // QQmlListProperty stores plain function pointers, so these callbacks are static and must find
    // their view through prop.
    static void contentChildrenAppend(QQmlListProperty<QQuickItem> *prop, QQuickItem *item);
    static int contentChildrenCount(QQmlListProperty<QQuickItem> *prop);
    static QQuickItem *contentChildrenAt(QQmlListProperty<QQuickItem> *prop, int index);
    static void contentChildrenClear(QQmlListProperty<QQuickItem> *prop);
    static void contentDataAppend(QQmlListProperty<QObject> *prop, QObject *object);
    static int contentDataCount(QQmlListProperty<QObject> *prop);
    static QObject *contentDataAt(QQmlListProperty<QObject> *prop, int index);
    static void contentDataClear(QQmlListProperty<QObject> *prop);

    // The class offers accessors for resize mode, column width, scroll position and visible items
    // but has no fields for them, so their values have to come from elsewhere.
    ContentItem *m_contentItem = nullptr;
    // Raw pointers do not clear themselves, unlike m_currentItem, so an entry must be taken out
    // before its object is gone.
    QList<QObject *> m_contentData;
    // Kept beside the index because the number alone is not enough: if another item takes position
    // 2, the index is still 2 but the current item differs.
    QPointer<QQuickItem> m_currentItem;
    int m_currentIndex = -1;
    qreal m_topPadding = 0;
    qreal m_bottomPadding = 0;
    qreal m_pressX = -1;
    qreal m_pressY = -1;
    qreal m_lastX = -1;
    qreal m_lastY = -1;
    // Separate from the coordinates, since -1 is also a possible position just outside the item's
    // edge.
    bool m_pointerDown = false;
    bool m_interactive = true;
    bool m_dragging = false;
    bool m_moving = false;
    bool m_separatorVisible = true;
    bool m_completed = false;
    bool m_acceptsMouse = false;
    bool m_columnWidthFollowsUnits = true;
    bool m_scrollDurationFollowsUnits = true;
};

// Must follow the full class definition and be visible where the type is registered; it tells the
// QML engine to look for qmlAttachedProperties.
QML_DECLARE_TYPEINFO(ColumnView, QML_HAS_ATTACHED_PROPERTIES)

#endif
