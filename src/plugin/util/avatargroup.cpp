// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "avatargroup.h"

QVariant AvatarGroup::main() const
{
    return m_main;
}

void AvatarGroup::setMain(const QVariant &main)
{
    // An equal value emits nothing, so bindings that write the same action back do not loop.
    if (m_main == main) {
        return;
    }
    m_main = main;
    Q_EMIT mainActionChanged();
}

QVariant AvatarGroup::secondary() const
{
    return m_secondary;
}

void AvatarGroup::setSecondary(const QVariant &secondary)
{
    if (m_secondary == secondary) {
        return;
    }
    // Stored before the signal, so handlers that read secondary get the new value.
    m_secondary = secondary;
    Q_EMIT secondaryActionChanged();
}
