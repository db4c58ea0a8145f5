// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14

// A router whose cached route "b" and preloaded route "c" report every page they make.
Item {
    id: root
    width: 1200
    height: 600

    property alias router: router
    property alias stack: stack
    property var pagesB: []
    property var pagesC: []

    function pageNames() {
        var names = []
        for (var i = 0; i < stack.contentChildren.length; ++i)
            names.push(stack.contentChildren[i].objectName)
        return names.join(",")
    }
    function routeCount() { return router.currentRoutes().length }

    ColumnView {
        id: stack
        anchors.fill: parent
        scrollDuration: 0
    }

    PageRouter {
        id: router
        pageStack: stack
        initialRoute: "home"
        cacheCapacity: 100
        PageRoute { name: "home"; Component { Item { objectName: "home" } } }
        PageRoute {
            name: "b"
            cache: true
            Component {
                Item {
                    objectName: "b" + PageRouter.data
                    Component.onCompleted: root.pagesB.push(this)
                }
            }
        }
        PageRoute {
            name: "c"
            cache: true
            Component {
                Item {
                    objectName: "c" + PageRouter.data
                    Component.onCompleted: root.pagesC.push(this)
                }
            }
        }
        PageRoute {
            name: "preloading"
            Component {
                Item {
                    objectName: "preloading"
                    PageRouter.preload.route: ({route: "c", data: 9})
                    PageRouter.preload.when: true
                }
            }
        }
    }
}
