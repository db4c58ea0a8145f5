// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef COLUMNRECORD_P_H
#define COLUMNRECORD_P_H

#include <QPointer>
#include <QQuickItem>

class ColumnViewAttached;

/**
 * What a column view keeps about one of its columns from the moment it joins until it has left:
 * whether the view owns it, where it came from, and the separators drawn for it.
 */
struct ColumnRecord {
    // The column's attached object; a child of the column, so it lives as long as the column.
    QPointer<ColumnViewAttached> attached;
    // The visual parent the column had before it joined; it goes back there when removed.
    QPointer<QQuickItem> previousParent;
    // The view deletes the column when it is removed (a page made by JavaScript without a parent).
    bool ownItem = true;
    // The view's own connections from the column, dropped by handle when it leaves: a
    // disconnection by receiver would look through every connection the page has.
    QMetaObject::Connection destroyedConnection;
    QMetaObject::Connection widthConnection;
    QPointer<QQuickItem> leadingSeparator;
    QPointer<QQuickItem> trailingSeparator;
    // Whether the view last showed the leading separator, so that only changes reach it.
    bool separatorShown = false;
    // The leading separator's own mirroring: it stands on the column's right edge then.
    bool separatorMirrored = false;
    // The refresh of the visible columns that last looked at the column.
    int refreshStamp = 0;
};

#endif
