// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "formlayoutattached.h"

// Holds layout hints for the object it is attached to as plain stored values. Each setter returns
// early when nothing changes and otherwise stores before it emits, so a handler reads the new
// value. The buddy starts as the parent itself, or null when the parent is no QQuickItem, and its
// setter also checks the item tree.
FormLayoutAttached::FormLayoutAttached(QObject *parent)
    : QObject(parent)
    , m_buddyFor(qobject_cast<QQuickItem *>(parent))
{
}

QString FormLayoutAttached::label() const
{
    return m_label;
}

void FormLayoutAttached::setLabel(const QString &label)
{
    if (m_label == label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

int FormLayoutAttached::labelAlignment() const
{
    return m_labelAlignment;
}

void FormLayoutAttached::setLabelAlignment(int alignment)
{
    if (m_labelAlignment == alignment) {
        return;
    }
    m_labelAlignment = alignment;
    Q_EMIT labelAlignmentChanged();
}

bool FormLayoutAttached::isSection() const
{
    return m_isSection;
}

void FormLayoutAttached::setIsSection(bool section)
{
    if (m_isSection == section) {
        return;
    }
    m_isSection = section;
    Q_EMIT isSectionChanged();
}

bool FormLayoutAttached::checkable() const
{
    return m_checkable;
}

void FormLayoutAttached::setCheckable(bool checkable)
{
    if (m_checkable == checkable) {
        return;
    }
    m_checkable = checkable;
    Q_EMIT checkableChanged();
}

bool FormLayoutAttached::checked() const
{
    return m_checked;
}

void FormLayoutAttached::setChecked(bool checked)
{
    if (m_checked == checked) {
        return;
    }
    m_checked = checked;
    Q_EMIT checkedChanged();
}

bool FormLayoutAttached::enabled() const
{
    return m_enabled;
}

void FormLayoutAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

QQuickItem *FormLayoutAttached::buddyFor() const
{
    return m_buddyFor;
}

void FormLayoutAttached::setBuddyFor(QQuickItem *buddy)
{
    // The test is made against the current buddy, not the parent: after a move from a row to a
    // field inside it, the row is refused. While the buddy is null, every assignment is ignored.
    if (m_buddyFor == buddy || !m_buddyFor || !buddy || !m_buddyFor->isAncestorOf(buddy)) {
        return;
    }
    m_buddyFor = buddy;
    Q_EMIT buddyForChanged();
}

FormLayoutAttached *FormLayoutAttached::qmlAttachedProperties(QObject *object)
{
    // The object becomes the QObject parent, which deletes the result with it.
    return new FormLayoutAttached(object);
}
