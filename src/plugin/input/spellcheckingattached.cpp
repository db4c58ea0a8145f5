// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "spellcheckingattached.h"

SpellCheckingAttached::SpellCheckingAttached(QObject *parent)
    : QObject(parent)
{
}

bool SpellCheckingAttached::enabled() const
{
    return m_enabled;
}

void SpellCheckingAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

SpellCheckingAttached *SpellCheckingAttached::qmlAttachedProperties(QObject *object)
{
    return new SpellCheckingAttached(object);
}
