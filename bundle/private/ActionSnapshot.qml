// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQml 2.15

// A copy of a list of actions for views to read, taken again once per change of the list
// instead of once per element: a list property reports a change for every element appended,
// so an array of n actions assigned from script changes the list n times, and a view reset by
// each of them would build its rows n times over. The copy follows after the script that
// changed the list has run; take() brings it up to date at once, for a popup about to show.
QtObject {
    id: root

    // The list followed: a list property or an array.
    property var source
    // The elements of source, as of its last change.
    property var values: []

    property bool __pending: false

    function take() {
        if (!__pending) {
            return
        }
        __pending = false
        const copy = []
        const list = source
        const length = list ? list.length : 0
        for (let i = 0; i < length; ++i) {
            copy.push(list[i])
        }
        values = copy
    }

    onSourceChanged: {
        if (!__pending) {
            __pending = true
            Qt.callLater(take)
        }
    }
    Component.onCompleted: {
        __pending = true
        take()
    }
}
