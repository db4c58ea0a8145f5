// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "bordergroup.h"

BorderGroup::BorderGroup(QObject *parent)
    : QObject(parent)
{
}

qreal BorderGroup::width() const
{
    return m_width;
}

void BorderGroup::setWidth(qreal newWidth)
{
    // Writing the current value again emits nothing, so it causes no redraw in ShadowedRectangle.
    if (newWidth == m_width) {
        return;
    }
    m_width = newWidth;
    // Width and colour share this signal, so a change of one re-evaluates bindings on both.
    Q_EMIT changed();
}

QColor BorderGroup::color() const
{
    return m_color;
}

void BorderGroup::setColor(const QColor &newColor)
{
    if (newColor == m_color) {
        return;
    }
    m_color = newColor;
    Q_EMIT changed();
}
