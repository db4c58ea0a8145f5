/*
 * Lays items side by side as columns in one wide row and scrolls that row sideways within the
 * view. joinColumn lists an item and reparents it to the row, whose itemChange registers it and
 * requests a polish; updatePolish then runs layoutColumns. Scrolling means changing the row's x,
 * by slide, drag or contentX, and geometryChanged follows with the pinned columns and the visible
 * list. Mouse input, direct or filtered from children, drags the row, and a release snaps it to a
 * column. Signal handlers may destroy the view, so methods that go on after emitting check a
 * QPointer guard.
 */
#include "columnview.h"
#include "columnview_p.h"
#include "loggingcategory.h"

#include <units.h>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStyleHints>

namespace
{
// The separators every column view of an engine draws. The leading one hides itself while its
// column's left edge is at or before the view's left edge.
const char separatorDocument[] = R"(import QtQuick 2.7
import org.zeq.lumorana 2.7 as Lumorana

QtObject {
    readonly property Component leadingSeparator: Component {
        Lumorana.Separator {
            property Item column
            // Positioning trick that hides the very first separator: it is only shown while
            // its column starts to the right of the view's left edge.
            visible: column && column.Lumorana.ColumnView.view && column.Lumorana.ColumnView.view.separatorVisible
                && (LayoutMirroring.enabled
                    ? column.Lumorana.ColumnView.view.contentX + column.Lumorana.ColumnView.view.width > column.x + column.width
                    : column.Lumorana.ColumnView.view.contentX < column.x)
            anchors {
                top: column ? column.top : undefined
                left: column ? column.left : undefined
                bottom: column ? column.bottom : undefined
            }
            Lumorana.Theme.colorSet: Lumorana.Theme.Window
            Lumorana.Theme.inherit: false
        }
    }

    readonly property Component trailingSeparator: Component {
        Lumorana.Separator {
            property Item column
            anchors {
                top: column ? column.top : undefined
                right: column ? column.right : undefined
                bottom: column ? column.bottom : undefined
            }
            Lumorana.Theme.colorSet: Lumorana.Theme.Window
            Lumorana.Theme.inherit: false
        }
    }
}
)";

using PoolMap = QHash<QQmlEngine *, QmlComponentsPool *>;
// One pool per QML engine, since components and the Units singleton belong to the engine they were
// made with. The map holds plain pointers, so an entry has to go when its engine or its pool dies.
Q_GLOBAL_STATIC(PoolMap, s_pools)

void dropPool(QQmlEngine *engine)
{
    // An engine can outlive the global map at program exit. Reaching into the map after its
    // destruction would be invalid, so the removal is skipped then.
    if (!s_pools.isDestroyed()) {
        s_pools->remove(engine);
    }
}

bool isSynthesized(const QMouseEvent *event)
{
    // Touch reaches the view as mouse events that the platform or Qt made from it, and those carry
    // a source other than MouseEventNotSynthesized. This is how touch keeps working while
    // acceptsMouse is off.
    return event->source() != Qt::MouseEventNotSynthesized;
}

qreal startDragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}
}

// ---------------------------------------------------------------------------------------------
// QmlComponentsPool

QmlComponentsPool::QmlComponentsPool(QQmlEngine *engine)
    : QObject(engine)
{
    // The separators are compiled once here and kept as two Component properties of a small
    // wrapper object. createSeparator later instantiates them for single columns.
    auto component = new QQmlComponent(engine, this);
    component->setData(QByteArray(separatorDocument), QUrl(QStringLiteral("columnview")));
    m_instance = component->isReady() ? component->create(engine->rootContext()) : nullptr;
    if (m_instance) {
        // A parent ties the wrapper, and with it both components, to the life of the pool.
        m_instance->setParent(this);
        m_leadingSeparator = m_instance->property("leadingSeparator").value<QQmlComponent *>();
        m_trailingSeparator = m_instance->property("trailingSeparator").value<QQmlComponent *>();
    } else {
        // A failure is not fatal: without components createSeparator returns null, and
        // separatorWidth then counts the separator as 0 wide.
        qCWarning(LumoranaLog) << "Could not create the column separators:" << component->errorString();
    }

    // The lookup gives -1 when the type is not registered. The view then finds no units in
    // classBegin and keeps the column width and slide duration it was constructed with.
    const int unitsId = qmlTypeId("org.zeq.lumorana", 2, 0, "Units");
    if (unitsId >= 0) {
        m_units = engine->singletonInstance<Lumorana::Units *>(unitsId);
    }
    if (m_units) {
        // Signals are passed on through the pool, so views connect to the pool and need not know
        // whether the units object exists.
        connect(m_units, &Lumorana::Units::gridUnitChanged, this, &QmlComponentsPool::gridUnitChanged);
        connect(m_units, &Lumorana::Units::longDurationChanged, this, &QmlComponentsPool::longDurationChanged);
    }
}

QmlComponentsPool::~QmlComponentsPool() = default;

// Finds the pool of an engine or makes it on first use. The engine is the QObject parent of the
// pool and therefore owns it. A null engine, as for an item created outside QML, gives null, which
// callers have to check.
QmlComponentsPool *QmlComponentsPool::separatorPool(QQmlEngine *engine)
{
    if (!engine) {
        return nullptr;
    }
    if (QmlComponentsPool *pool = s_pools->value(engine)) {
        return pool;
    }
    auto pool = new QmlComponentsPool(engine);
    // Two connections drop the entry because either object may go first: the engine at its end, or
    // the pool alone. When both fire, the second removal finds nothing and does no harm.
    connect(engine, &QObject::destroyed, [engine]() {
        dropPool(engine);
    });
    connect(pool, &QObject::destroyed, [engine]() {
        dropPool(engine);
    });
    s_pools->insert(engine, pool);
    return pool;
}

QQmlComponent *QmlComponentsPool::leadingSeparator() const
{
    return m_leadingSeparator;
}

QQmlComponent *QmlComponentsPool::trailingSeparator() const
{
    return m_trailingSeparator;
}

Lumorana::Units *QmlComponentsPool::units() const
{
    return m_units;
}

// ---------------------------------------------------------------------------------------------
// ColumnViewAttached

ColumnViewAttached::ColumnViewAttached(QObject *parent)
    : QObject(parent)
{
}

ColumnViewAttached::~ColumnViewAttached() = default;

int ColumnViewAttached::index() const
{
    return m_index;
}

// Called by each layout pass with the column's place in the row. Besides storing the index it
// renews the automatic fillWidth, which belongs to the last column: with a count of 3, index 2
// fills and index 1 does not.
void ColumnViewAttached::setIndex(int index)
{
    // This comes before the test for an unchanged index, because the count may have changed while
    // the index stayed. Column 1 of two fills, but no longer does once a third column is added
    // behind it.
    if (!m_fillWidthExplicit && m_view) {
        const bool fill = m_view->count() == index + 1;
        if (fill != m_fillWidth) {
            m_fillWidth = fill;
            Q_EMIT fillWidthChanged();
        }
    }
    if (index == m_index) {
        return;
    }
    m_index = index;
    Q_EMIT indexChanged();
}

bool ColumnViewAttached::fillWidth() const
{
    return m_fillWidth;
}

// An explicit value ends the automatic rule for good: the count connection is dropped and the flag
// set before the comparison, so assigning the value already in force still fixes it.
void ColumnViewAttached::setFillWidth(bool fill)
{
    disconnect(m_countConnection);
    m_fillWidthExplicit = true;
    if (fill == m_fillWidth) {
        return;
    }
    m_fillWidth = fill;
    Q_EMIT fillWidthChanged();
    if (m_view) {
        m_view->polish();
    }
}

qreal ColumnViewAttached::reservedSpace() const
{
    return m_reservedSpace;
}

// Works like setFillWidth: even an equal value stops the reserved space from following the view's
// columnWidth.
void ColumnViewAttached::setReservedSpace(qreal space)
{
    disconnect(m_columnWidthConnection);
    m_reservedSpaceExplicit = true;
    if (qFuzzyCompare(space, m_reservedSpace)) {
        return;
    }
    m_reservedSpace = space;
    Q_EMIT reservedSpaceChanged();
    if (m_view) {
        m_view->polish();
    }
}

bool ColumnViewAttached::preventStealing() const
{
    return m_preventStealing;
}

void ColumnViewAttached::setPreventStealing(bool prevent)
{
    if (prevent == m_preventStealing) {
        return;
    }
    m_preventStealing = prevent;
    Q_EMIT preventStealingChanged();
}

bool ColumnViewAttached::pinned() const
{
    return m_pinned;
}

void ColumnViewAttached::setPinned(bool pinned)
{
    if (pinned == m_pinned) {
        return;
    }
    m_pinned = pinned;
    Q_EMIT pinnedChanged();
    if (m_view) {
        m_view->polish();
    }
}

ColumnView *ColumnViewAttached::view() const
{
    return m_view;
}

// Ties the attached object to a view, or releases it with null. Values not set explicitly start
// from the view and follow it: fillWidth through the column count, reservedSpace through
// columnWidth.
void ColumnViewAttached::setView(ColumnView *view)
{
    if (view == m_view) {
        return;
    }
    // Connections to the old view go before m_view is replaced. The lambdas below read m_view
    // without a check, which holds only because they are disconnected before it can become null.
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = view;

    if (view && !m_fillWidthExplicit) {
        m_fillWidth = m_index == view->count() - 1;
        // Adding or removing a column may change which one is last, so the automatic value is
        // worked out again on each count change, using the index from the latest layout.
        m_countConnection = connect(view, &ColumnView::countChanged, this, [this]() {
            m_fillWidth = m_index == m_view->count() - 1;
            Q_EMIT fillWidthChanged();
        });
    }
    if (view && !m_reservedSpaceExplicit) {
        m_reservedSpace = view->columnWidth();
        m_columnWidthConnection = connect(view, &ColumnView::columnWidthChanged, this, [this]() {
            m_reservedSpace = m_view->columnWidth();
            Q_EMIT reservedSpaceChanged();
        });
    }
    Q_EMIT viewChanged();
}

bool ColumnViewAttached::inViewport() const
{
    return m_inViewport;
}

void ColumnViewAttached::setInViewport(bool inViewport)
{
    if (inViewport == m_inViewport) {
        return;
    }
    m_inViewport = inViewport;
    Q_EMIT inViewportChanged();
}

QQuickItem *ColumnViewAttached::previousParent() const
{
    return m_previousParent;
}

void ColumnViewAttached::setPreviousParent(QQuickItem *parent)
{
    m_previousParent = parent;
}

bool ColumnViewAttached::shouldDeleteOnRemove() const
{
    return m_deleteOnRemove;
}

void ColumnViewAttached::setShouldDeleteOnRemove(bool remove)
{
    m_deleteOnRemove = remove;
}

// ---------------------------------------------------------------------------------------------
// ContentItem

ContentItem::ContentItem(ColumnView *parent)
    : QQuickItem()
    , m_view(parent)
{
    // The QObject parent gives ownership to the view; the visual parent is set separately in the
    // ColumnView constructor.
    setParent(parent);
    setFlags(flags() | ItemIsFocusScope);
    // Slides animate the row's x itself. Each step therefore passes through geometryChanged, which
    // keeps pinned columns in place and the visible list current. The duration stays 0 until
    // classBegin or setScrollDuration sets another.
    m_slideAnimation = new QPropertyAnimation(this, "x", this);
    m_slideAnimation->setDuration(0);
    m_slideAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    // Queued: a slide of no duration ends inside the call that started it, and the handler
    // would otherwise judge the position while that caller (a release ending a drag) is midway.
    connect(m_slideAnimation, &QPropertyAnimation::finished, this, &ContentItem::slideFinished, Qt::QueuedConnection);
}

ContentItem::~ContentItem() = default;

// Gives the columns from left to right as they stand on screen. In a right-to-left layout the list
// [a, b, c] is visited as c, b, a, so the layout code can add up widths in one direction for both
// cases.
QList<QQuickItem *> ContentItem::visitOrder() const
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) {
        return m_columnList;
    }
    QList<QQuickItem *> reversed;
    reversed.reserve(m_columnList.count());
    std::copy(m_columnList.crbegin(), m_columnList.crend(), std::back_inserter(reversed));
    return reversed;
}

// Width of one column without its separator. The rules are tried in order: single column mode
// takes the full view, then a filling column, then the implicit width in dynamic mode, and last
// the common columnWidth limited to the view.
qreal ContentItem::columnWidthFor(QQuickItem *column) const
{
    if (!parentItem()) {
        return 0;
    }
    const qreal viewWidth = m_view->width();
    const qreal columnWidth = m_columnWidth;
    if (m_columnResizeMode == ColumnView::SingleColumn) {
        return roundHalfUp(viewWidth);
    }
    ColumnViewAttached *attached = ColumnView::attachedOf(column, true);
    if (attached->fillWidth()) {
        // A filling column takes what the reserved space leaves but at least columnWidth. With
        // columnWidth and reservedSpace 320, a view of 1000 gives 680, while a view of 500 would
        // leave 180 and so gives 320.
        return roundHalfUp(qMax(columnWidth, qMin(viewWidth - attached->reservedSpace(), qMax(columnWidth, viewWidth))));
    }
    if (m_columnResizeMode == ColumnView::DynamicColumns) {
        qreal width = column->implicitWidth();
        // A column without a usable implicit width falls back to the common width, as it would
        // otherwise collapse to nothing.
        if (width < 1) {
            width = columnWidth;
        }
        return roundHalfUp(qMin(width, viewWidth));
    }
    return roundHalfUp(qMin(viewWidth, columnWidth));
}

// Space for the trailing separator of a pinned column, 0 while separators are off or cannot be
// created. Asking creates the separator if the column has none yet.
int ContentItem::separatorWidth(QQuickItem *column)
{
    if (!m_view->separatorVisible()) {
        return 0;
    }
    QQuickItem *separator = trailingSeparatorFor(column);
    return separator ? int(separator->width()) : 0;
}

// Places the columns in one pass from left to right, with partialWidth as the x where the next one
// starts. It also gathers the implicit sizes and the widths covered by pinned columns, then moves
// the row to its anchor column. Usually reached through polish(), but insertItem, replaceItem and
// syncItemsOrder call it directly to have positions at once.
void ContentItem::layoutColumns()
{
    const qreal top = m_view->topPadding();
    const qreal bottom = m_view->bottomPadding();
    const qreal viewWidth = m_view->width();
    setY(top);
    setHeight(m_view->height() - top - bottom);
    const qreal rowHeight = height();

    // Rebuilt from zero, since a column may have been unpinned, hidden or scrolled away from the
    // edge since the last pass.
    m_leadingPinnedWidth = 0;
    m_trailingPinnedWidth = 0;

    const bool reversed = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QList<QQuickItem *> columns = visitOrder();
    const int count = columns.count();
    qreal partialWidth = 0;
    qreal implicitWidthSum = 0;
    qreal implicitHeightMax = 0;
    int visit = 0;

    for (QQuickItem *column : columns) {
        // x is read per column: a separator created on the way may not move the row, but the
        // row's own position is what the pinned placement is relative to.
        const qreal rowX = x();
        ColumnViewAttached *attached = ColumnView::attachedOf(column, true);
        // The index goes first: it decides the automatic fillWidth, which the width rule reads.
        attached->setIndex(reversed ? count - 1 - visit : visit);
        // Hidden columns take no room and keep their old geometry, yet they still get an index and
        // count towards the implicit sizes below.
        if (column->isVisible()) {
            // In single column mode each column is as wide as the view, so pinning has no meaning
            // there and pinned columns are laid out like the others.
            if (attached->pinned() && m_columnResizeMode != ColumnView::SingleColumn) {
                const int separator = separatorWidth(column);
                const qreal width = columnWidthFor(column);
                // The column is made wider by its separator, but partialWidth grows by the bare
                // width, so the separator strip lies over the start of the next column.
                column->setSize(QSizeF(width + separator, rowHeight));
                // The natural place, held inside the view in row coordinates. With a view of 800,
                // a row at -300 and a pinned width of 200, a column due at 0 goes to 300, the
                // view's left edge. With the row at 0, one due at 960 goes to 600, flush with the
                // right edge.
                column->setPosition(QPointF(qMin(qMax(partialWidth, -rowX), viewWidth - rowX - width), 0));
                // Raised above its neighbours, which scroll underneath it.
                column->setZ(1);
                // A column held at an edge hides part of the view there. The widest one on each
                // side is remembered, and snapping and selecting use that to aim at the free area
                // between.
                if (partialWidth <= -rowX) {
                    m_leadingPinnedWidth = qMax(m_leadingPinnedWidth, width);
                } else if (partialWidth > viewWidth - rowX - width) {
                    m_trailingPinnedWidth = qMax(m_trailingPinnedWidth, width + separator);
                }
                partialWidth += width;
            } else {
                column->setSize(QSizeF(columnWidthFor(column), rowHeight));
                // A trailing separator belongs to pinned columns; one left from an earlier pass is
                // removed once the column no longer counts as pinned.
                if (QQuickItem *separator = m_trailingSeparators.take(column)) {
                    separator->deleteLater();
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

    // The row's width must be set before the move below, because setClampedX and slideTo derive
    // their limits from it.
    setWidth(partialWidth);
    setImplicitWidth(implicitWidthSum);
    setImplicitHeight(implicitHeightMax);
    m_view->setImplicitWidth(implicitWidthSum);
    m_view->setImplicitHeight(implicitHeightMax + top + bottom);

    // The anchor is the column the last snap or selection aimed at. Returning to it keeps the same
    // column in front when widths change.
    const qreal target = m_anchorColumn ? -m_anchorColumn->x() : 0;
    // Structural changes such as inserting or moving leave the flag on, so the row slides. A
    // resize or a new column width turns it off, so the row follows without trailing behind.
    if (m_animateNextLayout) {
        slideTo(target);
    } else {
        setClampedX(target);
    }
    refreshVisibleColumns();
}

// Runs whenever the row's x changes, between full layouts. Pinned columns are children of the row
// and would scroll with it, so their x is moved the opposite way to hold them at the view's edge.
void ContentItem::repositionPinned()
{
    if (m_columnResizeMode == ColumnView::SingleColumn) {
        return;
    }
    m_leadingPinnedWidth = 0;
    m_trailingPinnedWidth = 0;
    const qreal rowX = x();
    const qreal viewWidth = m_view->width();
    qreal partialWidth = 0;
    // Same order as the layout pass, so right-to-left rows keep their pinned columns in place.
    for (QQuickItem *column : visitOrder()) {
        if (!column->isVisible()) {
            continue;
        }
        ColumnViewAttached *attached = ColumnView::attachedOf(column, false);
        if (attached && attached->pinned()) {
            const int separator = separatorWidth(column);
            const qreal width = column->width();
            // Here width is the actual width with the separator included, so the separator is
            // added back to get the same right-hand limit as in the layout pass.
            column->setX(qMin(qMax(partialWidth, -rowX), viewWidth - rowX - width + separator));
            if (partialWidth <= -rowX) {
                m_leadingPinnedWidth = qMax(m_leadingPinnedWidth, width - separator);
            } else if (partialWidth > viewWidth - rowX - width + separator) {
                m_trailingPinnedWidth = qMax(m_trailingPinnedWidth, width);
            }
        }
        partialWidth += column->width();
    }
}

// Moves the row at once and cancels a running slide, which would otherwise overwrite x on its next
// step. The row may not leave a gap at either end: with a view of 800 and a row of 1200, x stays
// between -400 and 0. A row narrower than the view stays at 0.
void ContentItem::setClampedX(qreal x)
{
    if (!parentItem()) {
        return;
    }
    m_slideAnimation->stop();
    setX(roundHalfUp(qBound(qMin(0.0, m_view->width() - width()), x, 0.0)));
}

// Slides from the present position to the target, within the same limits as setClampedX. With a
// duration of 0 the move and the finished signal happen inside start(), so callers must be ready
// for both before this returns.
void ContentItem::slideTo(qreal x)
{
    if (!parentItem()) {
        return;
    }
    m_slideAnimation->stop();
    m_slideAnimation->setStartValue(this->x());
    m_slideAnimation->setEndValue(roundHalfUp(qBound(qMin(0.0, m_view->width() - width()), x, 0.0)));
    m_slideAnimation->start();
}

// Aligns the row with a column after a drag, a press or a selection, and makes that column the
// anchor for later layouts. The choice is between the column under the left edge of the free area
// and the one after it.
void ContentItem::snapToColumn()
{
    const qreal rowX = x();
    // The left edge of the free area in row coordinates: a row at -100 with 200 covered by a
    // pinned column gives 300.
    const qreal left = m_leadingPinnedWidth - rowX;
    QQuickItem *first = childAt(left, 0);
    // With no column at that point, as in an empty row, no slide starts. Callers that wait for a
    // slide to end have to handle this, which settleIfResting does.
    if (!first) {
        return;
    }
    QQuickItem *next = childAt(first->x() + first->width() + 1, 0);
    QQuickItem *target = first;
    if (next) {
        // During a drag the direction of the last step decides, so a short flick to the left
        // reaches the next column even before its halfway point.
        if (m_view->dragging()) {
            // At rest the position decides. With three columns of 320 in a view of 800 and the row
            // at -100, 60 is hidden on the right and 100 on the left, so the next column wins and
            // the row goes to its right end. At -50 it is 110 against 50, less than half a column,
            // so it goes back to 0.
            target = m_lastDragStep < 0 ? next : first;
        } else if (width() - (m_view->width() - rowX - m_trailingPinnedWidth) < left - first->x()
                   || left > first->x() + first->width() / 2) {
            target = next;
        }
    }
    m_anchorColumn = target;
    slideTo(m_leadingPinnedWidth - target->x());
}

// Works out which columns overlap the view, tells each attached object, and emits the view's
// signals for what changed. It runs on each scroll step, so an unchanged list returns early
// without signals.
void ContentItem::refreshVisibleColumns()
{
    QList<QObject *> list;
    const qreal rowX = x();
    const qreal viewWidth = m_view->width();
    for (QQuickItem *column : qAsConst(m_columnList)) {
        // Both comparisons are strict, so a column that merely touches an edge is out: at x 320
        // with width 320 and the row at -640, its right edge lies at 0 and it does not count.
        const bool visible = column->isVisible() && column->x() + rowX < viewWidth && column->x() + column->width() + rowX > 0;
        if (ColumnViewAttached *attached = ColumnView::attachedOf(column, true)) {
            attached->setInViewport(visible);
        }
        if (visible) {
            list.append(column);
        }
    }
    if (list == m_visibleList) {
        return;
    }
    // The old ends are compared by address alone, so they may belong to columns already destroyed.
    QObject *oldFirst = m_visibleList.isEmpty() ? nullptr : m_visibleList.first();
    QObject *oldLast = m_visibleList.isEmpty() ? nullptr : m_visibleList.last();
    // Stored before the signals, so that handlers reading visibleItems or firstVisibleItem get the
    // new state.
    m_visibleList = list;

    QPointer<ContentItem> guard(this);
    Q_EMIT m_view->visibleItemsChanged();
    if (!guard || list.isEmpty()) {
        return;
    }
    if (list.first() != oldFirst) {
        Q_EMIT m_view->firstVisibleItemChanged();
        if (!guard) {
            return;
        }
    }
    if (list.last() != oldLast) {
        Q_EMIT m_view->lastVisibleItemChanged();
    }
}

// Makes the leading or trailing separator of a column, or returns the one it has. The member
// pointer selects the component and the map remembers the result. A separator destroyed elsewhere
// leaves a null QPointer behind and is simply made again.
QQuickItem *ContentItem::createSeparator(QQmlComponent *(QmlComponentsPool::*which)() const, QHash<QQuickItem *, QPointer<QQuickItem>> &map,
                                         QQuickItem *column)
{
    if (QQuickItem *separator = map.value(column)) {
        return separator;
    }
    QQmlEngine *engine = qmlEngine(column);
    if (!engine) {
        engine = qmlEngine(m_view);
    }
    QmlComponentsPool *pool = QmlComponentsPool::separatorPool(engine);
    QQmlComponent *component = pool ? (pool->*which)() : nullptr;
    // A null engine gives a null pool and ends here, so the engine can be used below without
    // another check.
    if (!component) {
        return nullptr;
    }
    QQmlContext *context = qmlContext(column);
    if (!context) {
        context = engine->rootContext();
    }
    QObject *object = component->beginCreate(context);
    auto separator = qobject_cast<QQuickItem *>(object);
    if (!separator) {
        if (object) {
            // beginCreate has to be paired with completeCreate even when the object turns out not
            // to be an item and is thrown away.
            component->completeCreate();
            object->deleteLater();
        }
        return nullptr;
    }
    // The row owns the separator while the column shows it. The separator therefore goes away with
    // the column's entry in the map or with the row, as detachColumn and forgetColumn arrange.
    separator->setParent(this);
    separator->setParentItem(column);
    separator->setZ(9999);
    // Set between beginCreate and completeCreate, so that the anchors and the visible binding
    // already find the column on their first evaluation.
    separator->setProperty("column", QVariant::fromValue(column));
    component->completeCreate();
    map.insert(column, separator);
    return separator;
}

QQuickItem *ContentItem::leadingSeparatorFor(QQuickItem *column)
{
    return createSeparator(&QmlComponentsPool::leadingSeparator, m_leadingSeparators, column);
}

QQuickItem *ContentItem::trailingSeparatorFor(QQuickItem *column)
{
    return createSeparator(&QmlComponentsPool::trailingSeparator, m_trailingSeparators, column);
}

// The destroyed signal comes when only the QObject part of the column is left. The captured
// pointer may serve as a key from then on but must not be used as an item, a rule that
// forgetColumn keeps.
void ContentItem::watchDestruction(QQuickItem *column)
{
    connect(column, &QObject::destroyed, this, [this, column]() {
        forgetColumn(column);
    });
}

// Registers an item that has become a child of the row. Columns from joinColumn are already in the
// list at their position; an item parented straight to the row is not, and is appended here.
void ContentItem::columnAdded(QQuickItem *column)
{
    ColumnViewAttached *attached = ColumnView::attachedOf(column, true);
    attached->setView(m_view);
    connect(attached, &ColumnViewAttached::fillWidthChanged, this, [this]() {
        m_view->polish();
    });
    connect(attached, &ColumnViewAttached::reservedSpaceChanged, this, [this]() {
        m_view->polish();
    });
    // leaveColumn hides an item on its way out, so one that comes back has to be shown again.
    column->setVisible(true);
    if (!m_columnList.contains(column)) {
        connect(column, &QQuickItem::widthChanged, this, [this]() {
            m_view->polish();
        });
        m_columnList.append(column);
        watchDestruction(column);
    }
    if (m_view->separatorVisible()) {
        leadingSeparatorFor(column);
    }
    m_animateNextLayout = true;
    m_view->polish();
    Q_EMIT m_view->countChanged();
}

// Takes a column out of the books: attached object, connections, separators, list and current
// index. It is reached both from removeColumn or replaceItem and from the row losing a child. The
// later setParentItem in leaveColumn leads here a second time, and the position test ends that
// call.
void ContentItem::detachColumn(QQuickItem *column)
{
    const int position = m_columnList.indexOf(column);
    if (position < 0) {
        return;
    }
    if (ColumnViewAttached *attached = ColumnView::attachedOf(column, false)) {
        // The view is cleared before the index, because setIndex would otherwise recalculate the
        // automatic fillWidth against the view being left.
        attached->setView(nullptr);
        attached->setIndex(-1);
        disconnect(attached, nullptr, this, nullptr);
    }
    disconnect(column, nullptr, this, nullptr);
    disconnect(column, nullptr, m_view, nullptr);
    if (QQuickItem *separator = m_leadingSeparators.take(column)) {
        separator->deleteLater();
    }
    if (QQuickItem *separator = m_trailingSeparators.take(column)) {
        separator->deleteLater();
    }
    // Has to be read before the selection changes below; it tells a current column that left from
    // an index that merely lies behind the gap.
    const bool wasCurrent = m_view->m_currentItem == column;
    m_columnList.removeAt(position);

    QPointer<ContentItem> guard(this);
    refreshVisibleColumns();
    if (!guard) {
        return;
    }
    m_animateNextLayout = true;
    m_view->polish();

    // The column left of the gap becomes current when the removed one or a later one was. Taking
    // out position 2 makes 1 current; taking out position 0 leaves index 0, now naming the former
    // second column.
    if (m_view->m_currentIndex >= position) {
        if (m_columnList.isEmpty()) {
            // Nothing is left to be current; the setter would refuse index 0 of an empty list.
            if (m_view->m_currentIndex != -1 || m_view->m_currentItem) {
                m_view->applyCurrentIndex(-1);
            }
        } else {
            const int index = qBound(0, position - 1, m_columnList.count() - 1);
            if (index == m_view->m_currentIndex && wasCurrent) {
                // The index stays but names another column now.
                m_view->applyCurrentIndex(index);
            } else {
                m_view->setCurrentIndex(index);
            }
        }
        if (!guard) {
            return;
        }
    }
    Q_EMIT m_view->countChanged();
}

// Counterpart of detachColumn for a column being destroyed. It uses the pointer only to look up
// entries and calls nothing on the column itself.
void ContentItem::forgetColumn(QQuickItem *column)
{
    m_visibleList.removeAll(column);
    if (QQuickItem *separator = m_leadingSeparators.take(column)) {
        separator->deleteLater();
    }
    if (QQuickItem *separator = m_trailingSeparators.take(column)) {
        separator->deleteLater();
    }
    if (m_columnList.removeAll(column) > 0) {
        m_view->polish();
        Q_EMIT m_view->countChanged();
    }
}

// If the slide has carried the current column wholly out of view, the column it was aimed at
// becomes current. A column still partly in view stays current. An anchor missing from the list
// gives -1, which clears the selection.
void ContentItem::slideFinished()
{
    if (QQuickItem *current = m_view->m_currentItem) {
        const QRectF mapped = current->mapRectToItem(m_view, QRectF(QPointF(0, 0), current->size()));
        if (!mapped.intersects(QRectF(QPointF(0, 0), m_view->size()))) {
            m_view->setCurrentIndex(m_columnList.indexOf(m_anchorColumn));
        }
    } else {
        m_view->setCurrentIndex(m_columnList.indexOf(m_anchorColumn));
    }
}

// Follows the model of a repeater so that reordering it reorders the columns. A model that is no
// QObject, such as a number, gives null here, and the repeater is then forgotten.
void ContentItem::watchRepeaterModel(QObject *repeater)
{
    if (!repeater) {
        return;
    }
    auto model = repeater->property("model").value<QObject *>();
    // The old model is disconnected first, otherwise its moves would go on changing the column
    // order after it was replaced.
    if (QObject *old = m_repeaterModels.value(repeater)) {
        disconnect(old, nullptr, this, nullptr);
    }
    if (!model) {
        m_repeaterModels.remove(repeater);
        return;
    }
    if (!m_repeaterModels.contains(repeater)) {
        connect(repeater, &QObject::destroyed, this, [this, repeater]() {
            m_repeaterModels.remove(repeater);
        });
    }
    m_repeaterModels.insert(repeater, model);
    if (auto itemModel = qobject_cast<QAbstractItemModel *>(model)) {
        // Models without the item model interface are connected by signal name if they announce
        // changes to their children, so their type need not be known here.
        connect(itemModel, &QAbstractItemModel::rowsMoved, this, &ContentItem::syncItemsOrder);
    } else if (model->metaObject()->indexOfSignal("childrenChanged()") >= 0) {
        connect(model, SIGNAL(childrenChanged()), this, SLOT(syncItemsOrder()));
    }
}

void ContentItem::updateRepeaterModel()
{
    watchRepeaterModel(sender());
}

// Takes the stacking order of the row's children as the column order. A repeater restacks its
// items when the model moves rows, so after such a move the children already stand in the new
// order.
void ContentItem::syncItemsOrder()
{
    const QList<QQuickItem *> children = childItems();
    if (m_columnList == children) {
        return;
    }
    m_columnList = children;
    layoutColumns();
}

void ContentItem::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    switch (change) {
    case QQuickItem::ItemChildAddedChange:
        columnAdded(value.item);
        break;
    case QQuickItem::ItemChildRemovedChange:
        detachColumn(value.item);
        break;
    case QQuickItem::ItemVisibleHasChanged:
        refreshVisibleColumns();
        if (value.boolValue) {
            m_view->polish();
        }
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

// Pinned columns depend on the row's x, so a change of size or y alone does not move them. The
// visible list depends on both x and width and is refreshed in either case.
void ContentItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.x() != oldGeometry.x()) {
        repositionPinned();
    }
    refreshVisibleColumns();
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

// ---------------------------------------------------------------------------------------------
// ColumnView

ColumnView::ColumnView(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Stored before it becomes a child, so the child reaction below knows the row.
    m_contentItem = new ContentItem(this);
    m_contentItem->setParentItem(this);

    // Back and forward buttons step through the columns. Touch events are declined, so Qt delivers
    // touch as synthesized mouse events. Filtering lets the view see mouse events meant for items
    // inside the columns and take over a drag from them.
    setAcceptedMouseButtons(Qt::LeftButton | Qt::BackButton | Qt::ForwardButton);
    setAcceptTouchEvents(false);
    setFiltersChildMouseEvents(true);

    // Runs directly when a slide reaches its end. Stopping a slide early does not emit finished,
    // so code that stops one has to reset moving itself.
    connect(m_contentItem->m_slideAnimation, &QPropertyAnimation::finished, this, [this]() {
        setMoving(false);
    });
    connect(m_contentItem, &QQuickItem::widthChanged, this, &ColumnView::contentWidthChanged);
    connect(m_contentItem, &QQuickItem::xChanged, this, &ColumnView::contentXChanged);
    // Focus given to the view as a whole is handed on to the current column.
    connect(this, &QQuickItem::activeFocusChanged, this, [this]() {
        if (hasActiveFocus() && m_currentItem) {
            m_currentItem->forceActiveFocus();
        }
    });

    // The view's own attached object waits for classBegin: the engine gives a view it creates
    // its declarative data after construction, and data made here would be lost.
    if (ColumnViewAttached *attached = attachedOf(m_contentItem, true)) {
        attached->setView(this);
    }
}

ColumnView::~ColumnView()
{
    // The row goes first, while the view is still whole: its columns only lose their parent.
    disconnect(m_contentItem, nullptr, this, nullptr);
    // The end-of-slide handlers, on the view and on the row, must not run while the row is being
    // taken apart.
    m_contentItem->m_slideAnimation->disconnect();
    delete m_contentItem;
    m_contentItem = nullptr;
}

ColumnViewAttached *ColumnView::qmlAttachedProperties(QObject *object)
{
    return new ColumnViewAttached(object);
}

// Without create this returns null for an object that has no attached data yet, so those callers
// check the result.
ColumnViewAttached *ColumnView::attachedOf(QObject *object, bool create)
{
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(object, create));
}

ColumnView::ColumnResizeMode ColumnView::columnResizeMode() const
{
    return m_contentItem->m_columnResizeMode;
}

// The new mode takes effect in the next layout, without a slide. In single column mode one column
// fills the view, so the current one is made the anchor to be the one shown.
void ColumnView::setColumnResizeMode(ColumnResizeMode mode)
{
    if (mode == m_contentItem->m_columnResizeMode) {
        return;
    }
    m_contentItem->m_columnResizeMode = mode;
    if (mode == SingleColumn && m_currentItem) {
        m_contentItem->m_anchorColumn = m_currentItem;
    }
    m_contentItem->m_animateNextLayout = false;
    polish();
    Q_EMIT columnResizeModeChanged();
}

qreal ColumnView::columnWidth() const
{
    return m_contentItem->m_columnWidth;
}

void ColumnView::setColumnWidth(qreal width)
{
    // Cleared before the comparison: setting the width already in use still stops it from
    // following the grid unit.
    m_columnWidthFollowsUnits = false;
    if (qFuzzyCompare(width, m_contentItem->m_columnWidth)) {
        return;
    }
    m_contentItem->m_animateNextLayout = false;
    m_contentItem->m_columnWidth = width;
    polish();
    Q_EMIT columnWidthChanged();
}

int ColumnView::count() const
{
    return m_contentItem->m_columnList.count();
}

int ColumnView::currentIndex() const
{
    return m_currentIndex;
}

// Ignores an index that changes nothing or names no column, so callers may pass currentIndex + 1
// at the last column. The value -1 is allowed and clears the selection.
void ColumnView::setCurrentIndex(int index)
{
    if (index < -1 || index == m_currentIndex || index >= count()) {
        return;
    }
    applyCurrentIndex(index);
}

// Makes a column current without asking whether the index changed; detachColumn needs this when
// the same index comes to name another column. It gives the column focus, brings it into view and
// emits both signals.
void ColumnView::applyCurrentIndex(int index)
{
    QPointer<ColumnView> guard(this);
    m_currentIndex = index;

    if (index == -1 || index >= count()) {
        m_currentIndex = -1;
        m_currentItem.clear();
    } else {
        m_currentItem = m_contentItem->m_columnList.at(index);
        QPointer<QQuickItem> current = m_currentItem;
        // Taking focus can run handlers that destroy the view or the column, so both are watched
        // by guards from here on.
        current->forceActiveFocus();
        if (!guard) {
            return;
        }
        // While a button or finger is down the row belongs to the drag, and the release will snap
        // it. Sliding now would pull the row away under the pointer.
        if (current && !m_pointerDown) {
            QRectF mapped = current->mapRectToItem(this, QRectF(QPointF(0, 0), current->size()));
            QPropertyAnimation *slide = m_contentItem->m_slideAnimation;
            if (slide->state() == QAbstractAnimation::Running) {
                // Judge by where the column will stand once the running slide ends.
                mapped.translate(int(slide->endValue().toReal()) - m_contentItem->x(), 0);
            }
            const qreal leading = m_contentItem->m_leadingPinnedWidth;
            const qreal trailing = m_contentItem->m_trailingPinnedWidth;
            // The part of the view not covered by pinned columns: a width of 1000 with 200 covered
            // on the left and 100 on the right leaves 700 starting at 200. A column not wholly
            // inside is slid to the left edge of this area.
            const QRectF unpinned(leading, 0, width() - trailing - leading, height());
            if (unpinned.contains(mapped)) {
                m_contentItem->snapToColumn();
            } else {
                m_contentItem->m_anchorColumn = current;
                m_contentItem->slideTo(leading - current->x());
            }
        }
    }

    Q_EMIT currentIndexChanged();
    if (guard) {
        Q_EMIT currentItemChanged();
    }
}

QQuickItem *ColumnView::currentItem()
{
    return m_currentItem;
}

QQuickItem *ColumnView::contentItem() const
{
    return m_contentItem;
}

// The negated x of the row, so it grows as the content moves left: a row at -320 means a contentX
// of 320.
qreal ColumnView::contentX() const
{
    return -m_contentItem->x();
}

// The value is rounded but not held to the row's limits, unlike in setClampedX.
void ColumnView::setContentX(qreal x)
{
    m_contentItem->setX(roundHalfUp(-x));
}

qreal ColumnView::contentWidth() const
{
    return m_contentItem->width();
}

qreal ColumnView::topPadding() const
{
    return m_topPadding;
}

// Shared by both paddings: the field and its change signal are passed in, and a real change asks
// for a new layout before the signal goes out.
void ColumnView::setPadding(qreal &field, qreal padding, void (ColumnView::*changed)())
{
    if (padding == field) {
        return;
    }
    field = padding;
    polish();
    Q_EMIT(this->*changed)();
}

void ColumnView::setTopPadding(qreal padding)
{
    setPadding(m_topPadding, padding, &ColumnView::topPaddingChanged);
}

qreal ColumnView::bottomPadding() const
{
    return m_bottomPadding;
}

void ColumnView::setBottomPadding(qreal padding)
{
    setPadding(m_bottomPadding, padding, &ColumnView::bottomPaddingChanged);
}

int ColumnView::scrollDuration() const
{
    return m_contentItem->m_slideAnimation->duration();
}

void ColumnView::setScrollDuration(int duration)
{
    m_scrollDurationFollowsUnits = false;
    if (duration == m_contentItem->m_slideAnimation->duration()) {
        return;
    }
    m_contentItem->m_slideAnimation->setDuration(duration);
    Q_EMIT scrollDurationChanged();
}

bool ColumnView::separatorVisible() const
{
    return m_separatorVisible;
}

void ColumnView::setSeparatorVisible(bool visible)
{
    if (visible == m_separatorVisible) {
        return;
    }
    m_separatorVisible = visible;
    // Turning separators on creates the missing ones: a leading one for each column and a trailing
    // one for pinned columns. Turning them off merely hides them, so they can be shown again
    // later.
    if (visible) {
        for (QQuickItem *column : qAsConst(m_contentItem->m_columnList)) {
            if (QQuickItem *separator = m_contentItem->leadingSeparatorFor(column)) {
                separator->setVisible(true);
            }
            ColumnViewAttached *attached = attachedOf(column, false);
            if (attached && attached->pinned()) {
                if (QQuickItem *separator = m_contentItem->trailingSeparatorFor(column)) {
                    separator->setVisible(true);
                }
            }
        }
    } else {
        for (const auto &map : {m_contentItem->m_leadingSeparators, m_contentItem->m_trailingSeparators}) {
            for (QQuickItem *separator : map) {
                // Entries are guarded pointers and may be null after a separator was destroyed
                // elsewhere.
                if (separator) {
                    separator->setVisible(false);
                }
            }
        }
    }
    Q_EMIT separatorVisibleChanged();
}

QList<QObject *> ColumnView::visibleItems() const
{
    return m_contentItem->m_visibleList;
}

QQuickItem *ColumnView::firstVisibleItem() const
{
    const QList<QObject *> &list = m_contentItem->m_visibleList;
    return list.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(list.first());
}

QQuickItem *ColumnView::lastVisibleItem() const
{
    const QList<QObject *> &list = m_contentItem->m_visibleList;
    return list.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(list.last());
}

bool ColumnView::dragging() const
{
    return m_dragging;
}

bool ColumnView::moving() const
{
    return m_moving;
}

void ColumnView::setMoving(bool moving)
{
    if (moving == m_moving) {
        return;
    }
    m_moving = moving;
    Q_EMIT movingChanged();
}

// Called after a release. A slide in progress clears moving when it finishes; with none running
// there is no such signal to wait for, so it is cleared here.
void ColumnView::settleIfResting()
{
    // Nothing slides when no column could be snapped to: the row is at rest already.
    if (m_contentItem->m_slideAnimation->state() != QAbstractAnimation::Running) {
        setMoving(false);
    }
}

// Both the start and the end of a drag mark the view as moving, because a slide usually follows
// the end. Whoever ends the drag is responsible for clearing moving afterwards.
void ColumnView::setDraggingState(bool dragging)
{
    if (dragging == m_dragging) {
        return;
    }
    m_dragging = dragging;
    QPointer<ColumnView> guard(this);
    setMoving(true);
    if (guard) {
        Q_EMIT draggingChanged();
    }
}

bool ColumnView::interactive() const
{
    return m_interactive;
}

// Ends a drag when input is switched off in the middle of it. With dragging already false,
// snapToColumn goes by position and not by the direction of the last step.
void ColumnView::endInput()
{
    if (m_dragging) {
        m_dragging = false;
        QPointer<ColumnView> guard(this);
        Q_EMIT draggingChanged();
        if (!guard) {
            return;
        }
    }
    m_contentItem->snapToColumn();
    setKeepMouseGrab(false);
}

// Shared by interactive and acceptsMouse. The new value is stored before the drag is ended, so
// handlers of draggingChanged already see it.
void ColumnView::setInputSwitch(bool &field, bool on, void (ColumnView::*changed)())
{
    if (on == field) {
        return;
    }
    field = on;
    QPointer<ColumnView> guard(this);
    if (!on) {
        endInput();
    }
    if (guard) {
        Q_EMIT(this->*changed)();
    }
}

void ColumnView::setInteractive(bool interactive)
{
    setInputSwitch(m_interactive, interactive, &ColumnView::interactiveChanged);
}

bool ColumnView::acceptsMouse() const
{
    return m_acceptsMouse;
}

void ColumnView::setAcceptsMouse(bool accepts)
{
    setInputSwitch(m_acceptsMouse, accepts, &ColumnView::acceptsMouseChanged);
}

// ---------------------------------------------------------------------------------------------
// Columns joining and leaving

void ColumnView::joinColumn(QQuickItem *item, int pos, bool requireCompleted)
{
    // The list entry comes before the reparenting at the end. The row's columnAdded then finds the
    // item and keeps this position; in the other order it would append the item at the end.
    m_contentItem->m_columnList.insert(pos, item);
    m_contentItem->watchDestruction(item);
    ColumnViewAttached *attached = attachedOf(item, true);
    // Recorded before the item moves, so that leaveColumn can give it back to where it came from.
    attached->setPreviousParent(item->parentItem());
    // Marks items that a script created without a visual parent, which have no place to return to.
    // With requireCompleted, items appended before the view is complete, as those in its
    // declaration are, are not marked.
    const bool deleteOnRemove = !item->parentItem() && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership
        && (!requireCompleted || m_completed);
    attached->setShouldDeleteOnRemove(deleteOnRemove);
    if (deleteOnRemove && !item->parent()) {
        // The view disposes of such a page; until then nothing else refers to it, and without
        // an owner the JavaScript garbage collector would destroy a page still on show.
        item->setParent(m_contentItem);
    }
    item->setParentItem(m_contentItem);
}

// Final step for a column already detached: it is hidden, then deleted or handed back. Deletion is
// deferred, so the pointer stays usable for signals and callers until control returns to the event
// loop.
void ColumnView::leaveColumn(QQuickItem *item)
{
    item->setVisible(false);
    ColumnViewAttached *attached = attachedOf(item, false);
    if (!attached) {
        item->setParentItem(nullptr);
    } else if (attached->shouldDeleteOnRemove()) {
        // Out of the row at once, so nothing counts it as a column until it is gone.
        item->setParentItem(nullptr);
        item->deleteLater();
    } else {
        QQuickItem *previous = attached->previousParent();
        // An item that came as a child of the view would only join again.
        item->setParentItem(previous == this ? nullptr : previous);
    }
}

void ColumnView::addItem(QQuickItem *item)
{
    insertItem(count(), item);
}

// Adds a new column; a null item or one already in the row is ignored. The layout runs at once and
// not at the next polish, so handlers of the signals below find the column in place.
void ColumnView::insertItem(int pos, QQuickItem *item)
{
    if (!item || containsItem(item)) {
        return;
    }
    QPointer<ColumnView> guard(this);
    joinColumn(item, qBound(0, pos, count()), false);
    item->forceActiveFocus();
    if (!guard) {
        return;
    }
    m_contentItem->m_animateNextLayout = true;
    m_contentItem->layoutColumns();
    Q_EMIT contentChildrenChanged();
    if (!guard) {
        return;
    }
    // The current column has moved one place to the right, so the index follows it: inserting at 0
    // with 1 current gives 2. The item itself is the same, hence no currentItemChanged.
    if (m_currentIndex >= pos) {
        ++m_currentIndex;
        Q_EMIT currentIndexChanged();
        if (!guard) {
            return;
        }
    }
    Q_EMIT itemInserted(pos, item);
}

// Swaps the column at pos for another item and lays out without a slide. Unlike in insertItem, pos
// must name an existing column; otherwise a warning is logged and nothing changes.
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
    QPointer<ColumnView> guard(this);
    // Handlers that run while the old column is taken out may destroy the new item as well, so it
    // is checked again before use.
    QPointer<QQuickItem> newItem(item);
    QQuickItem *old = m_contentItem->m_columnList.at(pos);
    QPointer<QQuickItem> oldGuard(old);
    if (m_currentIndex >= pos) {
        setCurrentIndex(m_currentIndex - 1);
        if (!guard) {
            return;
        }
    }
    if (oldGuard) {
        m_contentItem->detachColumn(old);
        if (!guard) {
            return;
        }
        if (oldGuard) {
            leaveColumn(old);
        }
        Q_EMIT itemRemoved(old);
        if (!guard) {
            return;
        }
    }
    if (!newItem) {
        return;
    }
    // The new item may already stand elsewhere in the row or have been added by a handler. It
    // keeps that place, since a second entry for the same item would break the
    // one-entry-per-column rule.
    if (containsItem(item)) {
        m_contentItem->m_animateNextLayout = false;
        m_contentItem->layoutColumns();
        Q_EMIT contentChildrenChanged();
        return;
    }
    joinColumn(item, qBound(0, pos, count()), false);
    if (m_currentIndex >= pos) {
        ++m_currentIndex;
        Q_EMIT currentIndexChanged();
        if (!guard) {
            return;
        }
    }
    Q_EMIT itemInserted(pos, item);
    if (!guard) {
        return;
    }
    m_contentItem->m_animateNextLayout = false;
    m_contentItem->layoutColumns();
    Q_EMIT contentChildrenChanged();
}

// Changes only the order; both positions must exist. The new order shows at the next polish, with
// a slide.
void ColumnView::moveItem(int from, int to)
{
    const int columns = count();
    if (columns == 0 || from < 0 || from >= columns || to < 0 || to >= columns) {
        return;
    }
    m_contentItem->m_columnList.move(from, to);
    m_contentItem->m_animateNextLayout = true;

    // The index is adjusted so that it keeps naming the same column. Moving 0 to 2 shifts a
    // current 1 down to 0; moving 3 to 1 shifts a current 1 up to 2; moving the current column
    // takes the index along.
    int current = m_currentIndex;
    if (current == from) {
        current = to;
    } else if (from < current && current <= to) {
        --current;
    } else if (to <= current && current < from) {
        ++current;
    }
    QPointer<ColumnView> guard(this);
    if (current != m_currentIndex) {
        m_currentIndex = current;
        Q_EMIT currentIndexChanged();
        if (!guard) {
            return;
        }
    }
    polish();
}

// Common path of the removing methods. The selection steps back first, then the column is
// detached, handed back or scheduled for deletion, and announced. The result is null if the item
// was no column or if a handler destroyed it or the view. A returned column may be due for
// deletion, so it should not be kept.
QQuickItem *ColumnView::removeColumn(QQuickItem *item)
{
    const int position = m_contentItem->m_columnList.indexOf(item);
    if (position < 0) {
        return nullptr;
    }
    QPointer<ColumnView> guard(this);
    QPointer<QQuickItem> column(item);
    if (m_currentIndex >= position) {
        setCurrentIndex(m_currentIndex - 1);
        if (!guard || !column) {
            return nullptr;
        }
    }
    m_contentItem->detachColumn(item);
    if (!guard || !column) {
        return nullptr;
    }
    leaveColumn(item);
    Q_EMIT contentChildrenChanged();
    if (!guard || !column) {
        return nullptr;
    }
    Q_EMIT itemRemoved(item);
    return column;
}

// Accepts either a column or its position. Items are tried first; a value that is neither an item
// nor a valid position gives null and removes nothing.
QQuickItem *ColumnView::removeItem(const QVariant &item)
{
    if (auto column = item.value<QQuickItem *>()) {
        return removeColumn(column);
    }
    // Only numbers name a position; objects that are no items and nulls name nothing.
    if (item.canConvert<QObject *>() || !item.isValid() || item.isNull()) {
        return nullptr;
    }
    bool ok = false;
    const int index = item.toInt(&ok);
    if (!ok || index < 0 || index >= count()) {
        return nullptr;
    }
    return removeColumn(m_contentItem->m_columnList.at(index));
}

// Without an item the last column is removed. With one, columns leave from the end until it is
// last: for [a, b, c, d], pop(b) removes d and c and returns c. If the item is last already the
// result is null; if it is not in the row, the row is emptied.
QQuickItem *ColumnView::pop(QQuickItem *item)
{
    QPointer<ColumnView> guard(this);
    QQuickItem *removed = nullptr;
    while (guard && count() > 0 && m_contentItem->m_columnList.last() != item) {
        removed = removeColumn(m_contentItem->m_columnList.last());
        if (!item) {
            break;
        }
    }
    return removed;
}

void ColumnView::clear()
{
    QPointer<ColumnView> guard(this);
    // Iterates over a copy, since each removal changes the list.
    const QList<QQuickItem *> columns = m_contentItem->m_columnList;
    for (QQuickItem *column : columns) {
        if (!guard) {
            return;
        }
        // A handler may have destroyed later columns on the way.
        if (m_contentItem->m_columnList.contains(column)) {
            removeColumn(column);
        }
    }
    if (!guard) {
        return;
    }
    m_contentItem->m_columnList.clear();
    Q_EMIT contentChildrenChanged();
}

bool ColumnView::containsItem(QQuickItem *item)
{
    return item && m_contentItem->m_columnList.contains(item);
}

// The point is in the coordinates of the row and not of the view, so a point on screen needs
// contentX added to its x and the top padding taken from its y.
QQuickItem *ColumnView::itemAt(qreal x, qreal y)
{
    return m_contentItem->childAt(x, y);
}

// ---------------------------------------------------------------------------------------------
// List properties

void ColumnView::contentChildrenAppend(QQmlListProperty<QQuickItem> *prop, QQuickItem *item)
{
    auto view = static_cast<ColumnView *>(prop->object);
    if (!item || view->containsItem(item)) {
        return;
    }
    // No layout call is needed: the reparenting leads to columnAdded, which requests a polish.
    view->joinColumn(item, view->count(), false);
}

int ColumnView::contentChildrenCount(QQmlListProperty<QQuickItem> *prop)
{
    return static_cast<ColumnView *>(prop->object)->count();
}

QQuickItem *ColumnView::contentChildrenAt(QQmlListProperty<QQuickItem> *prop, int index)
{
    auto view = static_cast<ColumnView *>(prop->object);
    return view->m_contentItem->m_columnList.value(index, nullptr);
}

void ColumnView::contentChildrenClear(QQmlListProperty<QQuickItem> *prop)
{
    static_cast<ColumnView *>(prop->object)->m_contentItem->m_columnList.clear();
}

QQmlListProperty<QQuickItem> ColumnView::contentChildren()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, contentChildrenAppend, contentChildrenCount, contentChildrenAt,
                                        contentChildrenClear);
}

// Receives the declared children of the view. Plain objects get the view as parent, items become
// columns, and repeaters are kept as direct children of the view so that they are not columns
// themselves.
void ColumnView::contentDataAppend(QQmlListProperty<QObject> *prop, QObject *object)
{
    auto view = static_cast<ColumnView *>(prop->object);
    if (!object) {
        return;
    }
    view->m_contentData.append(object);
    // The list holds plain pointers, so a destroyed object has to be taken out before anyone reads
    // it again.
    connect(object, &QObject::destroyed, view, [view, object]() {
        view->m_contentData.removeAll(object);
    });

    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        object->setParent(view);
    } else if (item->inherits("QQuickRepeater")) {
        // A repeater gives its delegates the parent it has itself. They arrive as children of the
        // view, and itemChange passes them on to the row as columns.
        item->setParentItem(view);
        connect(item, SIGNAL(modelChanged()), view->m_contentItem, SLOT(updateRepeaterModel()));
        // A model given in the declaration was set before this connection existed.
        view->m_contentItem->watchRepeaterModel(item);
    } else if (!view->containsItem(item)) {
        view->joinColumn(item, view->count(), true);
    }
}

int ColumnView::contentDataCount(QQmlListProperty<QObject> *prop)
{
    return static_cast<ColumnView *>(prop->object)->m_contentData.count();
}

QObject *ColumnView::contentDataAt(QQmlListProperty<QObject> *prop, int index)
{
    return static_cast<ColumnView *>(prop->object)->m_contentData.value(index, nullptr);
}

void ColumnView::contentDataClear(QQmlListProperty<QObject> *prop)
{
    static_cast<ColumnView *>(prop->object)->m_contentData.clear();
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
    if (!units) {
        return;
    }
    // Twenty grid units: a grid unit of 18 gives columns of 360. The field is set directly because
    // setColumnWidth would end the following of the units.
    m_contentItem->m_columnWidth = 20 * units->gridUnit();
    Q_EMIT columnWidthChanged();
    m_contentItem->m_slideAnimation->setDuration(units->longDuration());
    Q_EMIT scrollDurationChanged();

    connect(pool, &QmlComponentsPool::gridUnitChanged, this, [this, pool]() {
        // An explicitly set width wins over later changes of the grid unit. The units are checked
        // again because they are read anew from the pool.
        if (!m_columnWidthFollowsUnits || !pool->units()) {
            return;
        }
        m_contentItem->m_columnWidth = 20 * pool->units()->gridUnit();
        Q_EMIT columnWidthChanged();
    });
    connect(pool, &QmlComponentsPool::longDurationChanged, this, [this, pool]() {
        if (!m_scrollDurationFollowsUnits || !pool->units()) {
            return;
        }
        m_contentItem->m_slideAnimation->setDuration(pool->units()->longDuration());
        Q_EMIT scrollDurationChanged();
    });
}

void ColumnView::componentComplete()
{
    m_completed = true;
    QQuickItem::componentComplete();
}

// Qt calls this once before the next frame, however often polish() was requested, so several
// changes in a row cost a single layout.
void ColumnView::updatePolish()
{
    m_contentItem->layoutColumns();
}

void ColumnView::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    // An item parented to the view itself is moved into the row as its last column. The row is
    // exempt because it must stay a child of the view, and repeaters are exempt because they are
    // not columns.
    if (change == QQuickItem::ItemChildAddedChange && m_contentItem && value.item != m_contentItem
        && !value.item->inherits("QQuickRepeater")) {
        insertItem(count(), value.item);
    }
    QQuickItem::itemChange(change, value);
}

// The row's height follows at once, while the column widths wait for the polish. A resize is laid
// out without a slide, so the columns keep up with the window edge.
void ColumnView::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    m_contentItem->setY(m_topPadding);
    m_contentItem->setHeight(newGeometry.height() - m_topPadding - m_bottomPadding);
    m_contentItem->m_animateNextLayout = false;
    polish();
    m_contentItem->refreshVisibleColumns();
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

// ---------------------------------------------------------------------------------------------
// Input

void ColumnView::mousePressEvent(QMouseEvent *event)
{
    // An ignored press goes on to whatever lies beneath the view. Presses made from touch pass
    // this test even when the mouse is not accepted.
    if (!m_acceptsMouse && !isSynthesized(event)) {
        event->ignore();
        return;
    }
    // Accepted so that the matching release is delivered here, where the step through the columns
    // is made.
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        event->accept();
        return;
    }
    if (!m_interactive) {
        return;
    }
    m_contentItem->snapToColumn();
    m_pressX = m_lastX = event->localPos().x();
    m_pointerDown = true;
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
    if (!m_interactive || (!m_acceptsMouse && !isSynthesized(event))) {
        return;
    }
    QPointer<ColumnView> guard(this);
    // The pointer must travel more than twice the platform's drag distance, for instance more than
    // 20 when that is 10. Once the grab is kept the drag goes on, even if the pointer comes back
    // near its start.
    setDraggingState(keepMouseGrab() || qAbs(event->localPos().x() - m_pressX) > 2 * startDragDistance());
    if (!guard) {
        return;
    }
    // Keeping the grab stops an enclosing flickable from taking over a drag that has begun here.
    setKeepMouseGrab(m_dragging);
    const qreal x = roundHalfUp(event->localPos().x());
    if (m_dragging) {
        m_contentItem->setClampedX(m_contentItem->x() + x - m_lastX);
    }
    // The sign of the last step is what snapToColumn uses at release to choose between the two
    // columns.
    m_contentItem->m_lastDragStep = x - m_lastX;
    m_lastX = x;
    event->accept();
}

void ColumnView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::ForwardButton) {
        setCurrentIndex(m_currentIndex + 1);
        event->accept();
        return;
    }
    if (event->button() == Qt::BackButton && m_currentIndex >= 1) {
        setCurrentIndex(m_currentIndex - 1);
        event->accept();
        return;
    }
    m_pointerDown = false;
    if (!m_interactive) {
        return;
    }
    QPointer<ColumnView> guard(this);
    // The snap must come before dragging and the last step are reset, because it reads both to
    // follow the direction of the drag.
    m_contentItem->snapToColumn();
    m_contentItem->m_lastDragStep = 0;
    if (m_dragging) {
        m_dragging = false;
        Q_EMIT draggingChanged();
        if (!guard) {
            return;
        }
    }
    settleIfResting();
    if (!guard) {
        return;
    }
    setKeepMouseGrab(false);
    event->accept();
}

// The grab can be lost without a release, for example to another item. The press ends here so that
// later selections may slide again.
void ColumnView::mouseUngrabEvent()
{
    m_pointerDown = false;
    QPointer<ColumnView> guard(this);
    // A slide already under way has its target, and a second snap would pick one anew from a
    // position in mid-slide.
    if (m_contentItem->m_slideAnimation->state() != QAbstractAnimation::Running) {
        m_contentItem->snapToColumn();
    }
    m_contentItem->m_lastDragStep = 0;
    if (m_dragging) {
        m_dragging = false;
        Q_EMIT draggingChanged();
        if (!guard) {
            return;
        }
    }
    setKeepMouseGrab(false);
}

// Sees a press before the item in the column does. It selects that column and notes the start of a
// possible drag. The result is false on each path, so the item still receives its press.
bool ColumnView::filterPress(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    QPointer<ColumnView> guard(this);
    QPointer<QQuickItem> itemGuard(item);
    if (column->parentItem() == m_contentItem) {
        setCurrentIndex(m_contentItem->m_columnList.indexOf(column));
        if (!guard || !itemGuard) {
            return false;
        }
    }
    if (!m_acceptsMouse && !isSynthesized(event)) {
        event->ignore();
        return false;
    }
    // A press halts a running slide so that the row can be caught in motion.
    m_contentItem->m_slideAnimation->stop();
    if (!m_dragging) {
        // A stopped slide is a row at rest.
        setMoving(false);
        if (!guard || !itemGuard) {
            return false;
        }
    }
    // An item with this property handles drags itself, so no drag is prepared and the halted row
    // is settled on a column.
    if (item->property("preventStealing").toBool()) {
        m_contentItem->snapToColumn();
        return false;
    }
    m_pressX = m_lastX = pos.x();
    m_pressY = m_lastY = pos.y();
    m_pointerDown = true;
    event->ignore();
    setKeepMouseGrab(false);
    return false;
}

// Watches moves meant for an item in a column and takes them over once they amount to a sideways
// drag. Before that they reach the item unchanged.
bool ColumnView::filterMove(QQuickItem *item, QQuickItem *column, QMouseEvent *event, const QPointF &pos)
{
    if ((!m_acceptsMouse && !isSynthesized(event)) || !(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    if (column->parentItem() == m_contentItem) {
        ColumnViewAttached *attached = attachedOf(column, false);
        if (attached && attached->preventStealing()) {
            return false;
        }
    }

    QPointer<ColumnView> guard(this);
    QPointer<QQuickItem> itemGuard(item);
    bool claimed = false;
    if (ColumnViewAttached *attached = attachedOf(column, true)) {
        // The event lives on the stack, so a handler may use it only during the signal. Its delta
        // is the movement since the last seen position, positive to the right and downwards.
        ScrollIntentionEvent intention;
        intention.delta = QPointF(pos.x() - m_lastX, pos.y() - m_lastY);
        Q_EMIT attached->scrollIntention(&intention);
        if (!guard || !itemGuard) {
            return false;
        }
        claimed = intention.accepted;
        if (claimed) {
            event->accept();
        }
    }

    // An item that holds the grab before the view does, such as a flickable already scrolling,
    // keeps the gesture. The last position is still updated, so a later drag would not begin with
    // a jump.
    if ((!keepMouseGrab() && item->keepMouseGrab()) || item->property("preventStealing").toBool()) {
        m_contentItem->snapToColumn();
        m_lastX = pos.x();
        m_lastY = pos.y();
        return false;
    }

    // The distance is three times the platform value here, against two for a press on the view
    // itself, to leave items in the columns more room for their own gestures.
    setDraggingState(keepMouseGrab() || qAbs(pos.x() - m_pressX) > 3 * startDragDistance());
    if (!guard) {
        return false;
    }
    if (m_dragging) {
        m_contentItem->setClampedX(m_contentItem->x() + pos.x() - m_lastX);
    }
    m_contentItem->m_lastDragStep = pos.x() - m_lastX;
    m_lastX = pos.x();
    m_lastY = pos.y();
    setKeepMouseGrab(m_dragging);
    event->setAccepted(m_dragging);
    // True withholds the move from the item once the row is being dragged, unless a
    // scrollIntention handler claimed it.
    return m_dragging && !claimed;
}

bool ColumnView::filterRelease(QQuickItem *item, QMouseEvent *event)
{
    if (item->property("preventStealing").toBool()) {
        return false;
    }
    // Stepping with the side buttons comes before the acceptsMouse test, so it works over a column
    // even when the mouse may not drag.
    if (event->button() == Qt::ForwardButton) {
        setCurrentIndex(m_currentIndex + 1);
        event->accept();
        return true;
    }
    if (event->button() == Qt::BackButton && m_currentIndex >= 1) {
        setCurrentIndex(m_currentIndex - 1);
        event->accept();
        return true;
    }
    if (!m_acceptsMouse && !isSynthesized(event)) {
        return false;
    }
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    m_pointerDown = false;
    if (m_dragging) {
        QPointer<ColumnView> guard(this);
        m_contentItem->snapToColumn();
        m_dragging = false;
        m_contentItem->m_lastDragStep = 0;
        Q_EMIT draggingChanged();
        if (!guard) {
            return false;
        }
        settleIfResting();
        if (!guard) {
            return false;
        }
    }
    // Read before it is cleared: a kept grab means this was a drag. The release is then withheld
    // from the item, which would otherwise take it for a click.
    const bool grabbed = keepMouseGrab();
    setKeepMouseGrab(false);
    event->setAccepted(grabbed);
    return grabbed;
}

// Entry point for events aimed at items inside the view. Other event types, the row itself and a
// view that is not interactive get the default handling; the three mouse events go to the methods
// above.
bool ColumnView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!m_interactive || item == m_contentItem) {
        return QQuickItem::childMouseEventFilter(item, event);
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return QQuickItem::childMouseEventFilter(item, event);
    }

    // Climbs to the ancestor that is a direct child of the row. An item outside the row ends at
    // its topmost ancestor instead, so the handlers check the parent before treating the result as
    // a column.
    QQuickItem *column = item;
    while (column->parentItem() && column->parentItem() != m_contentItem) {
        column = column->parentItem();
    }
    auto mouseEvent = static_cast<QMouseEvent *>(event);
    // Positions are taken in view coordinates. The item moves with the row during a drag, so its
    // own coordinates would hide the distance the pointer has travelled.
    const QPointF pos = item->mapToItem(this, mouseEvent->localPos());

    switch (type) {
    case QEvent::MouseButtonPress:
        return filterPress(item, column, mouseEvent, pos);
    case QEvent::MouseMove:
        return filterMove(item, column, mouseEvent, pos);
    default:
        return filterRelease(item, mouseEvent);
    }
}
