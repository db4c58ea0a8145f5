// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14

// A page as applications write them: extra properties, nested items reading the route.
Item {
    id: page
    property string title: "untitled"
    property string titleAtCompletion: ""
    property var dataAtCompletion
    property int completions: 0
    property alias inner: inner
    // Held by the page without being shown by it: its object parent leads to the page.
    property Item held: Item {
        property var routeData: PageRouter.data
    }

    PageRouter.watchedRoute: "b"
    property bool bActive: PageRouter.watchedRouteActive

    Item {
        id: inner
        property var routeData: PageRouter.data
        property alias deep: deep
        Item {
            id: deep
            property var routeData: PageRouter.data
            function pushHere(route) { PageRouter.pushFromHere(route) }
            function popHere() { PageRouter.popFromHere() }
            function replaceHere(route) { PageRouter.replaceFromHere(route) }
        }
    }

    function pushFromRoot(route) { PageRouter.pushFromHere(route) }
    function isCurrentNow() { return PageRouter.isCurrent }
    function dataNow() { return PageRouter.data }

    Component.onCompleted: {
        titleAtCompletion = title
        dataAtCompletion = PageRouter.data
        completions += 1
    }
}
