// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "enums.h"

#include <QVariant>

DisplayHint::DisplayHint(QObject *parent)
    : QObject(parent)
{
}

bool DisplayHint::displayHintSet(DisplayHints values, Hint hint)
{
    // Keeping an action visible wins over hiding it.
    if (values & KeepVisible) {
        values &= ~DisplayHints(AlwaysHide);
    }
    return (values & hint) != 0;
}

bool DisplayHint::displayHintSet(QObject *object, Hint hint)
{
    if (!object) {
        return false;
    }
    const QVariant value = object->property("displayHint");
    if (!value.isValid()) {
        return false;
    }
    return displayHintSet(DisplayHints(value.toInt()), hint);
}
