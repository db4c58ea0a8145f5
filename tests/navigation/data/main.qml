// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import org.zeq.lumorana 2.14

Window {
    id: root
    width: 1200
    height: 600
    property alias router: router
    property alias stack: stack
    property var kept: null
    property var other: null
    // Every page made for route "b", shown or not.
    property var lastB: null
    property int createdB: 0
    // Bindings on the router's params follow navigation.
    property var boundTitle: router.params.title

    function pageNames() {
        var names = []
        for (var i = 0; i < stack.contentChildren.length; ++i)
            names.push(stack.contentChildren[i].objectName)
        return names.join(",")
    }
    function routeNames() {
        return router.currentRoutes().map(function (r) { return r.route }).join(",")
    }
    function page(i) { return stack.contentChildren[i] }
    function route(name) {
        for (var i = 0; i < router.routes.length; ++i)
            if (router.routes[i].name === name)
                return router.routes[i]
        return null
    }

    ColumnView {
        id: stack
        anchors.fill: parent
    }

    PageRouter {
        id: router
        pageStack: stack
        initialRoute: "home"
        PageRoute { name: "home"; Component { PlainPage { objectName: "home" } } }
        PageRoute { name: "a"; Component { PlainPage { objectName: "a" } } }
        PageRoute {
            name: "b"
            cache: true
            Component {
                PlainPage {
                    objectName: "b"
                    Component.onCompleted: { root.lastB = this; root.createdB += 1 }
                }
            }
        }
        PageRoute { name: "c"; cache: true; cost: 2; Component { PlainPage { objectName: "c" } } }
        PageRoute { name: "x"; Component { PlainPage { objectName: "x" } } }
        PageRoute { name: "preloading"; Component { PreloadingPage { objectName: "preloading" } } }
        PageRoute { name: "literal"; Component { LiteralPreloadPage { objectName: "literal" } } }
        PageRoute { name: "notitem"; Component { QtObject { objectName: "notitem" } } }
        PageRoute { name: "late"; cache: true }
    }
}
