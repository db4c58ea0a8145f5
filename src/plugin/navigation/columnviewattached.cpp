// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "columnviewattached.h"
#include "columnview.h"
#include "columnview_p.h"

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

void ColumnViewAttached::writeIndex(int index)
{
    if (m_view) {
        ColumnViewPrivate::get(m_view)->layout.needsFullLayout = true;
    }
    setIndex(index);
}

bool ColumnViewAttached::fillWidth() const
{
    // Without listeners the automatic value is not kept up to date on every push: it is
    // worked out when read.
    if (!m_fillWidthExplicit && m_view && !m_countConnection) {
        return m_index == m_view->count() - 1;
    }
    return m_fillWidth;
}

void ColumnViewAttached::followCount()
{
    if (m_fillWidthExplicit || !m_view || m_countConnection) {
        return;
    }
    m_fillWidth = m_index == m_view->count() - 1;
    m_countConnection = connect(m_view, &ColumnView::countChanged, this, [this]() {
        m_fillWidth = m_index == m_view->count() - 1;
        Q_EMIT fillWidthChanged();
    });
}

// Every column would otherwise hear of every push and every change of the column width: only
// those with someone listening to fillWidthChanged or reservedSpaceChanged follow the view.
void ColumnViewAttached::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&ColumnViewAttached::fillWidthChanged)) {
        followCount();
    } else if (signal == QMetaMethod::fromSignal(&ColumnViewAttached::reservedSpaceChanged)) {
        followColumnWidth();
    }
    QObject::connectNotify(signal);
}

void ColumnViewAttached::disconnectNotify(const QMetaMethod &signal)
{
    // Also reached for disconnections of every signal at once, with an invalid method.
    if ((!signal.isValid() || signal == QMetaMethod::fromSignal(&ColumnViewAttached::fillWidthChanged)) && m_countConnection
        && !isSignalConnected(QMetaMethod::fromSignal(&ColumnViewAttached::fillWidthChanged))) {
        disconnect(m_countConnection);
        m_countConnection = {};
    }
    if ((!signal.isValid() || signal == QMetaMethod::fromSignal(&ColumnViewAttached::reservedSpaceChanged)) && m_columnWidthConnection
        && !isSignalConnected(QMetaMethod::fromSignal(&ColumnViewAttached::reservedSpaceChanged))) {
        disconnect(m_columnWidthConnection);
        m_columnWidthConnection = {};
    }
    QObject::disconnectNotify(signal);
}

void ColumnViewAttached::setFillWidth(bool fill)
{
    m_fillWidth = fillWidth();
    disconnect(m_countConnection);
    m_countConnection = {};
    m_fillWidthExplicit = true;
    if (fill == m_fillWidth) {
        return;
    }
    m_fillWidth = fill;
    Q_EMIT fillWidthChanged();
    if (m_view) {
        ColumnViewPrivate::get(m_view)->requestLayout();
    }
}

qreal ColumnViewAttached::reservedSpace() const
{
    // Like fillWidth: without listeners the automatic value is read from the view.
    if (reservedSpaceFollowsView() && !m_columnWidthConnection) {
        return m_view->columnWidth();
    }
    return m_reservedSpace;
}

bool ColumnViewAttached::reservedSpaceFollowsView() const
{
    return !m_reservedSpaceExplicit && m_view;
}

void ColumnViewAttached::followColumnWidth()
{
    if (!reservedSpaceFollowsView() || m_columnWidthConnection) {
        return;
    }
    m_reservedSpace = m_view->columnWidth();
    m_columnWidthConnection = connect(m_view, &ColumnView::columnWidthChanged, this, [this]() {
        m_reservedSpace = m_view->columnWidth();
        Q_EMIT reservedSpaceChanged();
    });
}

void ColumnViewAttached::setReservedSpace(qreal space)
{
    m_reservedSpace = reservedSpace();
    disconnect(m_columnWidthConnection);
    m_columnWidthConnection = {};
    m_reservedSpaceExplicit = true;
    if (qFuzzyCompare(space, m_reservedSpace)) {
        return;
    }
    m_reservedSpace = space;
    Q_EMIT reservedSpaceChanged();
    if (m_view) {
        ColumnViewPrivate::get(m_view)->requestLayout();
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
    if (m_view && pinned) {
        ColumnViewPrivate::get(m_view)->layout.mayHavePinned = true;
    }
    Q_EMIT pinnedChanged();
    if (m_view) {
        ColumnViewPrivate::get(m_view)->requestLayout();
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
        if (!m_fillWidthExplicit && !m_countConnection) {
            // The value as it stood while the column was still counted: a leaving column is
            // out of the view's list by now.
            m_fillWidth = m_index == m_view->count();
        }
        m_reservedSpace = reservedSpace();
        // Its own two connections, by handle: a wildcard disconnection would look through every
        // connection of the view, one per column, for every column that leaves.
        disconnect(m_countConnection);
        disconnect(m_columnWidthConnection);
    }
    m_view = view;

    m_countConnection = {};
    m_columnWidthConnection = {};
    if (view && !m_fillWidthExplicit) {
        m_fillWidth = m_index == view->count() - 1;
        if (isSignalConnected(QMetaMethod::fromSignal(&ColumnViewAttached::fillWidthChanged))) {
            followCount();
        }
    }
    if (view && !m_reservedSpaceExplicit) {
        m_reservedSpace = view->columnWidth();
        if (isSignalConnected(QMetaMethod::fromSignal(&ColumnViewAttached::reservedSpaceChanged))) {
            followColumnWidth();
        }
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
