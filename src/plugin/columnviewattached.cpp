/*
 * Keeps the layout settings of one column and tells the view to lay out again when fill width,
 * reserved space or pinning change. Fill width and reserved space start as defaults taken from the
 * view and follow it through signal connections until their setter is called, which ends the
 * following for good.
 */
#include "columnviewattached.h"
#include "columnview.h"

ColumnViewAttached::ColumnViewAttached(QObject *parent)
    : QObject(parent)
{
}

ColumnViewAttached::~ColumnViewAttached() = default;

int ColumnViewAttached::index() const
{
    return m_index;
}

void ColumnViewAttached::setIndex(int index)
{
    // Runs before the equality check below because the count may have changed while the index did
    // not. With three columns, index 2 fills and index 1 does not. Without a view, setView() works
    // the default out later.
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

void ColumnViewAttached::setFillWidth(bool fill)
{
    // Comes before the equality check so that setting the value already held still makes it
    // explicit and stops the count from overriding it.
    disconnect(m_countConnection);
    m_fillWidthExplicit = true;
    if (fill == m_fillWidth) {
        return;
    }
    m_fillWidth = fill;
    Q_EMIT fillWidthChanged();
    if (m_view) {
        // Only schedules the work, so several settings changed in a row share one polish.
        m_view->polish();
    }
}

qreal ColumnViewAttached::reservedSpace() const
{
    return m_reservedSpace;
}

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

void ColumnViewAttached::setView(ColumnView *view)
{
    if (view == m_view) {
        return;
    }
    if (m_view) {
        // Drops the count and width connections together, so the old view can no longer trigger
        // the lambdas below, which read m_view.
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = view;

    if (view && !m_fillWidthExplicit) {
        m_fillWidth = m_index == view->count() - 1;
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
    // Emitted last, so handlers already see the defaults derived from the new view.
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
