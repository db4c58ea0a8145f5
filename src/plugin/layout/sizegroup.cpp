// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "sizegroup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

// Keeps a list of guarded item pointers and, keyed by item, the connections that watch their
// implicit sizes. Size changes, appends, completion and relayout() all lead to adjustItems(),
// which measures the whole group before it writes to any item. The static functions let QML edit
// the same list.
SizeGroup::SizeGroup(QObject *parent)
    : QObject(parent)
{
}

SizeGroup::~SizeGroup()
{
    clearItems();
}

SizeGroup::Mode SizeGroup::mode() const
{
    return m_mode;
}

void SizeGroup::setMode(Mode mode)
{
    if (m_mode == mode) {
        return;
    }
    m_mode = mode;
    Q_EMIT modeChanged();
}

QQmlListProperty<QQuickItem> SizeGroup::items()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &SizeGroup::appendItem, &SizeGroup::itemCount,
                                        &SizeGroup::itemAt, &SizeGroup::clearItems);
}

void SizeGroup::relayout()
{
    adjustItems(Both);
}

void SizeGroup::classBegin()
{
}

void SizeGroup::componentComplete()
{
    // Items appended while the mode was still None wrote nothing; this pass covers them once the
    // initial properties are set.
    adjustItems(Both);
}

void SizeGroup::adjustItems(Mode direction)
{
    // The direction only says which size changed; the mode alone decides what is written.
    if ((direction == Height && m_mode == Width) || (direction == Width && m_mode == Height)) {
        return;
    }
    if (m_items.isEmpty() || m_mode == None) {
        return;
    }

    // With Both, a change of width alone rewrites heights too. A value outside the enum, such as
    // 7, sets neither flag, so nothing is written.
    const bool widths = m_mode == Width || m_mode == Both;
    const bool heights = m_mode == Height || m_mode == Both;
    qreal maxWidth = 0.0;
    qreal maxHeight = 0.0;
    for (const QPointer<QQuickItem> &item : qAsConst(m_items)) {
        if (!item) {
            continue;
        }
        // Implicit widths of 40, 90 and 60 give 90 for all three.
        maxWidth = qMax(maxWidth, item->implicitWidth());
        maxHeight = qMax(maxHeight, item->implicitHeight());
    }

    // Copied: writing a layout property may run bindings that change the list.
    const QList<QPointer<QQuickItem>> items = m_items;
    for (const QPointer<QQuickItem> &item : items) {
        // Resolving the attached Layout name needs a QML context. An item without one is skipped
        // here, yet its size has already counted towards the maximum.
        if (!item || !qmlEngine(item) || !qmlContext(item)) {
            continue;
        }
        if (widths) {
            QQmlProperty(item, QStringLiteral("Layout.preferredWidth"), qmlContext(item)).write(maxWidth);
        }
        // Checked again because bindings run by the width write may have destroyed the item.
        if (heights && item) {
            QQmlProperty(item, QStringLiteral("Layout.preferredHeight"), qmlContext(item)).write(maxHeight);
        }
    }
}

void SizeGroup::appendItem(QQuickItem *item)
{
    // A null is kept as well, so count and indexes match what was appended.
    m_items.append(item);
    if (!item) {
        return;
    }

    // An item listed twice keeps one pair of connections, so it triggers one relayout per change.
    const auto previous = m_connections.take(item);
    disconnect(previous.first);
    disconnect(previous.second);
    m_connections.insert(item,
                         qMakePair(connect(item, &QQuickItem::implicitWidthChanged, this, [this]() {
                                       adjustItems(Width);
                                   }),
                                   connect(item, &QQuickItem::implicitHeightChanged, this, [this]() {
                                       adjustItems(Height);
                                   })));
    // Passing the mode itself gets past the direction filter.
    adjustItems(m_mode);
}

void SizeGroup::clearItems()
{
    // Works from the stored handles, so no item is dereferenced, even one already destroyed.
    // Preferred sizes written earlier stay as they are.
    for (const auto &pair : qAsConst(m_connections)) {
        disconnect(pair.first);
        disconnect(pair.second);
    }
    m_connections.clear();
    m_items.clear();
}

void SizeGroup::appendItem(QQmlListProperty<QQuickItem> *property, QQuickItem *item)
{
    static_cast<SizeGroup *>(property->object)->appendItem(item);
}

LumoranaQt::ListSize SizeGroup::itemCount(QQmlListProperty<QQuickItem> *property)
{
    return static_cast<SizeGroup *>(property->object)->m_items.size();
}

QQuickItem *SizeGroup::itemAt(QQmlListProperty<QQuickItem> *property, LumoranaQt::ListSize index)
{
    const auto &items = static_cast<SizeGroup *>(property->object)->m_items;
    // A destroyed item reads as null, just like an index out of range.
    return index >= 0 && index < items.size() ? items.at(index).data() : nullptr;
}

void SizeGroup::clearItems(QQmlListProperty<QQuickItem> *property)
{
    static_cast<SizeGroup *>(property->object)->clearItems();
}
