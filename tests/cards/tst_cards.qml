// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    id: scene
    width: 1700
    height: 900

    Component {
        id: gridView
        Lumo.CardsGridView {
            height: 600
            minimumColumnWidth: 200
            maximumColumnWidth: 300
            maximumColumns: 4
            cellHeight: 100
            model: 12
            delegate: Rectangle {
                width: GridView.view.cardWidth
                height: 80
                color: "red"
            }
        }
    }
    Component {
        id: cardsLayout
        Lumo.CardsLayout {
            minimumColumnWidth: 200
            maximumColumnWidth: 300
            property alias first: first
            property alias plain: plain
            Lumo.Card {
                id: first
                banner.source: "qrc:/icons/talvor-internal/scalable/user.svg"
                banner.title: "Picture"
                Lumo.Label { Layout.fillWidth: true; text: "Body" }
            }
            Lumo.Card {
                banner.title: "Second"
                Lumo.Label { Layout.fillWidth: true; text: "Body" }
            }
            Lumo.AbstractCard {
                id: plain
                Lumo.Label { Layout.fillWidth: true; text: "Plain" }
            }
        }
    }
    Component {
        id: cardsList
        Lumo.CardsListView {
            height: 500
            model: 5
            delegate: Lumo.Card {
                width: ListView.view.cardWidth
                banner.title: "Card " + index
            }
        }
    }

    Component {
        id: actionCard
        Lumo.Card {
            width: 400
            property alias bodyLabel: body
            banner.title: "Title"
            actions: [
                Lumo.Action { icon.name: "favorite"; text: "Like" },
                Lumo.Action { icon.name: "edit-copy"; text: "Share" }
            ]
            Lumo.Label { id: body; Layout.fillWidth: true; text: "Body" }
        }
    }

    TestCase {
        name: "Cards"
        when: windowShown

        function columnsShown(view) {
            const xs = {}
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item) {
                    xs[Math.round(item.x)] = true
                }
            }
            return Object.keys(xs).length
        }

        // spacing is 2 * largeSpacing; the widths sit on both sides of each column boundary.
        function test_gridColumnsFollowWidth_data() {
            const s = Lumo.Units.largeSpacing * 2
            return [
                { tag: "narrow", width: 150, columns: 1 },
                { tag: "one", width: 2 * 200 + s - 1, columns: 1 },
                { tag: "two", width: 2 * 200 + s, columns: 2 },
                { tag: "three", width: 3 * 200 + s + 10, columns: 3 },
                { tag: "four", width: 4 * 200 + s, columns: 4 },
                { tag: "capped", width: 1600, columns: 4 }
            ]
        }
        function test_gridColumnsFollowWidth(data) {
            const view = createTemporaryObject(gridView, scene, { width: data.width })
            waitForRendering(view)
            compare(view.columns, data.columns)
            compare(columnsShown(view), data.columns)
            verify(view.cellWidth <= 300)
            verify(view.cellWidth >= Math.min(200, data.width - view.spacing))
            // The columns are centred: as much room on the left of the first card as on the
            // right of the last.
            let left = Infinity
            let right = -Infinity
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item) {
                    const p = item.mapToItem(view, 0, 0)
                    left = Math.min(left, p.x)
                    right = Math.max(right, p.x + item.width)
                }
            }
            fuzzyCompare(left, view.width - right, 2)
        }

        function test_cardsLayoutSwitchesVariant() {
            const layout = createTemporaryObject(cardsLayout, scene, { width: 1000 })
            waitForRendering(layout)
            verify(layout.columns > 1)
            compare(layout.first.headerOrientation, Qt.Vertical)
            const banner = layout.first.banner
            // Above the text: as wide as the card.
            fuzzyCompare(banner.width, layout.first.width, 1)
            layout.width = 300
            waitForRendering(layout)
            compare(layout.columns, 1)
            compare(layout.first.headerOrientation, Qt.Horizontal)
            compare(layout.plain.headerOrientation, Qt.Horizontal)
            // At the start: the banner stands beside the body, full height.
            verify(banner.width < layout.first.width / 2)
            const bannerPos = banner.mapToItem(layout.first, 0, 0)
            compare(bannerPos.x, 0)
            compare(bannerPos.y, 0)
            fuzzyCompare(banner.height, layout.first.height, 1)
            // One column takes the whole width.
            fuzzyCompare(layout.first.width, 300, 1)
            layout.width = 1000
            waitForRendering(layout)
            compare(layout.first.headerOrientation, Qt.Vertical)
        }

        // Without a CardsLayout a card stays vertical unless asked.
        // A title moved between the top and the bottom of its picture keeps its own height.
        function test_bannerTitleFollowsItsAlignment() {
            const layout = createTemporaryObject(cardsLayout, scene, { width: 1000 })
            waitForRendering(layout)
            const banner = layout.first.banner
            const title = findChild(banner, "bannerTitle")
            verify(title)
            const height = title.height
            verify(height > 0 && height < banner.height / 2)
            const margin = title.x
            verify(margin > 0)
            for (const atTop of [true, false, true]) {
                banner.titleAlignment = Qt.AlignLeft | (atTop ? Qt.AlignTop : Qt.AlignBottom)
                waitForRendering(layout)
                compare(title.height, height)
                compare(title.y, atTop ? margin : banner.height - height - margin)
            }
        }

        // The title's text follows titleAlignment across the banner, also when it changes later.
        function test_bannerTitleHorizontalAlignment_data() {
            return [
                { tag: "left", alignment: Qt.AlignLeft, expected: Text.AlignLeft },
                { tag: "centre", alignment: Qt.AlignHCenter, expected: Text.AlignHCenter },
                { tag: "right", alignment: Qt.AlignRight, expected: Text.AlignRight }
            ]
        }
        function test_bannerTitleHorizontalAlignment(data) {
            const layout = createTemporaryObject(cardsLayout, scene, { width: 1000 })
            waitForRendering(layout)
            const banner = layout.first.banner
            let text = null
            const row = findChild(banner, "bannerTitle")
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].text === banner.title) {
                    text = row.children[i]
                }
            }
            verify(text)
            for (const alignment of [data.alignment, Qt.AlignLeft, data.alignment]) {
                banner.titleAlignment = alignment | Qt.AlignBottom
                compare(text.effectiveHorizontalAlignment, alignment === Qt.AlignLeft ? Text.AlignLeft : data.expected)
            }
            // The text stands at the banner's right edge, inside its margin.
            if (data.alignment === Qt.AlignRight) {
                waitForRendering(layout)
                const right = text.mapToItem(banner, text.width, 0).x
                fuzzyCompare(right, banner.width - row.anchors.margins, 1)
            }
        }

        // Mirrored, a card's banner title starts at the right: its icon at the right edge, its
        // text beside it, right-aligned; one aligned to the right goes to the left.
        function test_bannerTitleMirrors_data() {
            return [
                { tag: "start", alignment: Qt.AlignLeft, iconAtRight: true, expected: Text.AlignRight },
                { tag: "end", alignment: Qt.AlignRight, iconAtRight: false, expected: Text.AlignLeft }
            ]
        }
        function test_bannerTitleMirrors(data) {
            const card = createTemporaryObject(actionCard, scene, { "banner.titleIcon": "favorite", "banner.titleAlignment": data.alignment | Qt.AlignBottom })
            verify(card)
            waitForRendering(card)
            const row = findChild(card.banner, "bannerTitle")
            let icon = null
            let text = null
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].text === card.banner.title) {
                    text = row.children[i]
                } else if (row.children[i].isMask !== undefined) {
                    icon = row.children[i]
                }
            }
            verify(icon && text)
            card.LayoutMirroring.enabled = true
            verify(card.mirrored)
            compare(text.effectiveHorizontalAlignment, data.expected)
            tryVerify(function() { return (icon.mapToItem(card.banner, 0, 0).x > card.banner.width / 2) === data.iconAtRight })
            card.LayoutMirroring.enabled = false
            tryVerify(function() { return (icon.mapToItem(card.banner, 0, 0).x > card.banner.width / 2) === !data.iconAtRight })
        }

        function test_cardOrientationOnRequest() {
            const card = createTemporaryObject(Qt.createComponent("data/PlainCard.qml"), scene)
            verify(card)
            waitForRendering(card)
            compare(card.headerOrientation, Qt.Vertical)
            const body = card.bodyLabel.mapToItem(card, 0, 0)
            verify(body.y > card.banner.height)
            card.headerOrientation = Qt.Horizontal
            waitForRendering(card)
            const beside = card.bodyLabel.mapToItem(card, 0, 0)
            verify(beside.x >= card.banner.width)
            verify(beside.y < card.banner.height)
        }

        // A horizontal card mirrored after creation puts its banner at its right end, reaching
        // the card's right edge, and the content beside it at the left.
        function test_horizontalCardMirrors() {
            const card = createTemporaryObject(Qt.createComponent("data/PlainCard.qml"), scene, { headerOrientation: Qt.Horizontal })
            verify(card)
            waitForRendering(card)
            const bannerX = function() { return card.banner.mapToItem(card, 0, 0).x }
            compare(bannerX(), 0)
            card.LayoutMirroring.enabled = true
            verify(card.mirrored)
            tryVerify(function() { return Math.abs(bannerX() + card.banner.width - card.width) <= 1 }, 2000, "the banner at the right edge")
            const body = card.bodyLabel.mapToItem(card, 0, 0)
            verify(body.x + card.bodyLabel.width <= bannerX())
            verify(body.x >= card.leftPadding - 1)
            // Rounded on the card's outer corners only.
            compare(card.banner.corners.topLeftRadius, 0)
            compare(card.banner.corners.bottomLeftRadius, 0)
            verify(card.banner.corners.topRightRadius > 0)
            verify(card.banner.corners.bottomRightRadius > 0)
            card.LayoutMirroring.enabled = false
            tryVerify(function() { return bannerX() === 0 })
            verify(card.banner.corners.topLeftRadius > 0)
            compare(card.banner.corners.topRightRadius, 0)
        }

        // A banner title given to a card that had none shows above the content, and goes and
        // comes back with it.
        function test_bannerTitleSetLater() {
            const card = createTemporaryObject(actionCard, scene, { "banner.title": "" })
            verify(card)
            waitForRendering(card)
            verify(!card.banner.visible)
            for (const title of ["Later", "", "Again"]) {
                card.banner.title = title
                tryCompare(card.banner, "visible", title.length > 0)
                waitForRendering(card)
                const body = card.bodyLabel.mapToItem(card, 0, 0)
                if (title.length > 0) {
                    verify(card.banner.height > 0)
                    verify(body.y >= card.banner.mapToItem(card, 0, 0).y + card.banner.height)
                } else {
                    fuzzyCompare(body.y, card.topPadding, 1)
                }
            }
        }

        // A card whose actions are all hidden, or taken away, ends with its content: no empty
        // footer is left under it.
        function test_cardFooterGoesWithItsActions_data() {
            return [
                { tag: "all hidden", take: function(card) { card.actions[0].visible = false; card.actions[1].visible = false },
                  giveBack: function(card) { card.actions[1].visible = true } },
                { tag: "taken away", take: function(card) { card.actions = [] } }
            ]
        }
        function test_cardFooterGoesWithItsActions(data) {
            const card = createTemporaryObject(actionCard, scene)
            verify(card)
            // The tool bar lays its buttons out in a later pass.
            tryVerify(function() { return card.footer.height > 0 })
            waitForRendering(card)
            const withFooter = card.height
            verify(card.footer.visible)
            data.take(card)
            tryVerify(function() { return !card.footer.visible })
            const body = card.bodyLabel
            tryVerify(function() { return Math.abs(card.height - (body.mapToItem(card, 0, 0).y + body.height + card.bottomPadding)) <= 1 })
            verify(card.height < withFooter)
            if (data.giveBack) {
                data.giveBack(card)
                tryVerify(function() { return card.footer.visible })
                tryCompare(card, "height", withFooter)
            }
        }

        function test_cardsListViewMargins() {
            const view = createTemporaryObject(cardsList, scene, { width: 400 })
            tryVerify(function() { return view.itemAtIndex(1) !== null })
            waitForRendering(view)
            const a = view.itemAtIndex(0)
            const b = view.itemAtIndex(1)
            compare(b.y - (a.y + a.height), view.spacing)
            const p = a.mapToItem(view, 0, 0)
            fuzzyCompare(p.x, Lumo.Units.largeSpacing * 2, 1)
            fuzzyCompare(view.width - (p.x + a.width), Lumo.Units.largeSpacing * 2, 1)
            // Wide: capped and centred.
            view.width = Lumo.Units.gridUnit * 60
            waitForRendering(view)
            compare(a.width, view.maximumCardWidth)
            const q = a.mapToItem(view, 0, 0)
            fuzzyCompare(q.x, (view.width - a.width) / 2, 1)
        }
    }
}
