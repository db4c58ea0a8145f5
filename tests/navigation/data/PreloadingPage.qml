// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14

Item {
    property var preloadRoute
    property bool preloadWhen: false
    PageRouter.preload.route: preloadRoute
    PageRouter.preload.when: preloadWhen
}
