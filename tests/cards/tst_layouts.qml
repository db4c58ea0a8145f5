// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    id: scene
    width: 1200
    height: 700

    Component {
        id: flexColumn
        Lumo.FlexColumn {
            maximumWidth: 400
            padding: 10
            property alias child: child
            Rectangle { id: child; Layout.fillWidth: true; implicitHeight: 20; color: "red" }
        }
    }

    Component {
        id: flexInLayout
        ColumnLayout {
            property alias flex: flex
            Lumo.FlexColumn {
                id: flex
                maximumWidth: 400
                padding: 10
                property alias child: child
                Rectangle { id: child; Layout.fillWidth: true; implicitHeight: 20; color: "red" }
            }
        }
    }

    Component {
        id: secondPage
        Lumo.Page {
            title: "Second"
            property alias hero: hero
            Lumo.Hero {
                id: hero
                tag: "picture"
                x: 150
                y: 200
                width: 120
                height: 90
                Rectangle { anchors.fill: parent; color: "#0000ff" }
            }
        }
    }

    Component {
        id: pageRow
        // No width binding: Qt 6 keeps a binding over the width given at creation.
        Lumo.PageRow {
            id: row
            height: scene.height
            defaultColumnWidth: 500
            property alias firstPage: first
            Lumo.Page {
                id: first
                title: "First"
                property alias hero: hero
                Lumo.Hero {
                    id: hero
                    tag: "picture"
                    x: 20
                    y: 20
                    width: 60
                    height: 40
                    Rectangle { anchors.fill: parent; color: "#0000ff" }
                }
            }
            Component.onCompleted: push(first)
        }
    }

    SignalSpy { id: firstSpy; signalName: "animatingChanged" }
    SignalSpy { id: secondSpy; signalName: "animatingChanged" }

    TestCase {
        name: "Layouts"
        when: windowShown

        // Alone, and as the child of a layout, which must not shrink it to its children's maximum.
        function test_flexColumn_data() {
            return [ { tag: "narrow", width: 300, expected: 280, inLayout: false },
                     { tag: "wide", width: 1000, expected: 400, inLayout: false },
                     { tag: "narrow in a layout", width: 300, expected: 280, inLayout: true },
                     { tag: "wide in a layout", width: 1000, expected: 400, inLayout: true } ]
        }
        function test_flexColumn(data) {
            const holder = createTemporaryObject(data.inLayout ? flexInLayout : flexColumn, scene, { width: data.width })
            const column = data.inLayout ? holder.flex : holder
            waitForRendering(holder)
            compare(column.width, data.width)
            compare(column.child.width, data.expected)
            const p = column.child.mapToItem(column, 0, 0)
            fuzzyCompare(p.x, (data.width - data.expected) / 2, 1)
            compare(p.y, 10)
        }

        function blueAt(image, item) {
            const c = item.mapToItem(scene, item.width / 2, item.height / 2)
            // An element on a page slid out of view is not shown.
            if (c.x < 0 || c.y < 0 || c.x >= image.width || c.y >= image.height) {
                return false
            }
            return Qt.colorEqual(image.pixel(c.x, c.y), "#0000ff")
        }

        // Forward the first page's element flies to the second's place; back it flies home.
        // Both are shown again when the flight has landed. Side by side, and one page at a time.
        function test_heroPushAndPop_data() {
            return [ { tag: "wide", width: 1200, bothShown: true }, { tag: "narrow", width: 400, bothShown: false } ]
        }
        function test_heroPushAndPop(data) {
            const row = createTemporaryObject(pageRow, scene, { width: data.width })
            waitForRendering(row)
            const a = row.firstPage.hero
            firstSpy.target = a
            firstSpy.clear()
            const page = row.push(secondPage)
            const b = page.hero
            secondSpy.target = b
            secondSpy.clear()
            verify(b.animating)
            verify(!a.animating)
            tryCompare(b, "animating", false)
            // The flight began inside push(), before the spy could see it; it ends once.
            compare(secondSpy.count, 1)
            tryVerify(function() { return !row.columnView.moving })
            waitForRendering(row)
            let image = grabImage(scene)
            verify(blueAt(image, b))
            compare(blueAt(image, a), data.bothShown)
            compare(a.__holder.opacity, 1)

            row.pop()
            verify(a.animating)
            tryCompare(a, "animating", false)
            compare(firstSpy.count, 2)
            tryVerify(function() { return !row.columnView.moving })
            waitForRendering(row)
            image = grabImage(scene)
            verify(blueAt(image, a))
        }

        // During the flight the element leaves its place and moves between the two.
        function test_heroFlightInBetween() {
            const row = createTemporaryObject(pageRow, scene, { width: scene.width })
            waitForRendering(row)
            const a = row.firstPage.hero
            a.duration = 20000
            const page = row.push(secondPage)
            const b = page.hero
            b.duration = 20000
            verify(b.animating)
            // Midway the proxy is neither where it started nor where it lands.
            const flight = b.__flight
            verify(flight)
            tryVerify(function() { return flight.progress > 0.05 })
            const start = a.mapToItem(null, 0, 0)
            const end = b.mapToItem(null, 0, 0)
            verify(flight.x > start.x && flight.x < end.x)
            verify(flight.width > a.width && flight.width < b.width)
            // Neither element shows in its place while the picture is on its way (unless the
            // picture itself is passing over that place just then).
            const image = grabImage(scene)
            const covered = function(item) {
                const c = item.mapToItem(null, item.width / 2, item.height / 2)
                return c.x >= flight.x && c.x <= flight.x + flight.width && c.y >= flight.y && c.y <= flight.y + flight.height
            }
            verify(!covered(a) || !covered(b))
            verify(covered(a) || !blueAt(image, a))
            verify(covered(b) || !blueAt(image, b))
        }

        function test_heroNeedsATwin() {
            const row = createTemporaryObject(pageRow, scene, { width: scene.width })
            waitForRendering(row)
            row.firstPage.hero.tag = "other"
            const page = row.push(secondPage)
            verify(!page.hero.animating)
            compare(page.hero.__holder.opacity, 1)
        }
    }
}
