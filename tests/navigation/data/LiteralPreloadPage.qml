// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14

// Preloading declared with plain values, read while the page is still being made.
Item {
    PageRouter.preload.route: {"route": "b", "data": "ahead"}
    PageRouter.preload.when: true
}
