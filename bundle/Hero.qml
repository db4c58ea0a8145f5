// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype Hero
    \ingroup lumorana-messages
    \inqmlmodule org.zeq.lumorana
    \since 2.15
    \brief An element that flies from its place on one page to its twin on the next page of a page row.

    Put a Hero on a page of a PageRow and another on the page you push next, with the same
    \c source (a picture the hero shows) or the same \c tag. When the second page becomes the
    current one, the first page's element flies to the second's place and size; when the row goes
    back (a pop, or moving the current page back), it flies back again. During the flight
    both elements are hidden; afterwards both are shown as before. Any children are shown over
    the picture and fly with it.

    \snippet Hero.qml 0

    \shots Hero

    \sa InlineMessage, MessageType, PlaceholderMessage, LoadingPlaceholder, Chip, AbstractChip,
        Avatar, NameUtils, {Messages, placeholders and people}
*/
Item {
    id: root

    /*! A picture the hero shows, filling it. Heroes with the same source are twins. */
    property url source
    /*! Names the twins when they show something other than the same picture. */
    property string tag
    /*!
        \qmlproperty list<Object> Hero::content
        The children, shown over the picture.
    */
    default property alias content: holder.data
    /*! How long a flight takes. */
    property int duration: Lumo.Units.longDuration
    /*! The easing of a flight. */
    property int easingType: Easing.InOutCubic
    /*! Whether a flight to or from this hero is under way. */
    readonly property bool animating: __flight !== null

    /*! \internal */
    readonly property bool __isHero: true
    /*! \internal What twins share. */
    readonly property string __key: tag.length > 0 ? tag : source.toString()
    /*! \internal The page the hero is on, and the view the page is in. */
    property Item __page: null
    property Lumo.ColumnView __view: null
    property Item __lastCurrent: null
    property bool __pageWasCurrent: false
    property Item __flight: null
    // Where the twin stood on the next page when the row last went forward from this page,
    // in window coordinates: the flight back starts there once that page is gone.
    property rect __twinRect: Qt.rect(0, 0, 0, 0)
    property bool __arriving: false

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Item {
        id: holder
        anchors.fill: parent
        // The arriving element shows once the flight has landed.
        opacity: root.__arriving ? 0 : 1
        Image {
            id: image
            anchors.fill: parent
            // Relative to the file that uses the hero: Qt 6 no longer resolves a URL when it is set.
            source: Private.Style.resolvedUrl(root.source, root)
            fillMode: Image.PreserveAspectCrop
            visible: root.source.toString().length > 0
        }
    }

    // Ancestors whose reparenting moves the hero to another view or page; a page made
    // elsewhere and pushed later is one.
    property var __watched: []

    /*! \internal Finds the column view and the page among the ancestors. */
    function __locate() {
        // Ancestors torn down with the hero may still call in, after its properties are gone.
        if (!__watched) {
            return
        }
        __unwatch()
        const watched = []
        let view = null
        let page = null
        // The page is the ancestor right under the view or under the view's content item.
        let below = null
        let belowThat = null
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof Lumo.ColumnView) {
                view = item
                page = below === item.contentItem ? belowThat : below
                break
            }
            item.parentChanged.connect(root, __locate)
            watched.push(item)
            belowThat = below
            below = item
        }
        __watched = watched
        if (view !== __view || page !== __page) {
            __view = view
            __page = page
            __lastCurrent = view ? view.currentItem : null
            __pageWasCurrent = page !== null && __lastCurrent === page
        }
    }

    /*! \internal A hero with this key on the given page, if any. */
    function __find(item) {
        if (!item) {
            return null
        }
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child !== root && child.__isHero === true && child.__key === root.__key && child.__key.length > 0) {
                return child
            }
            const found = __find(child)
            if (found) {
                return found
            }
        }
        return null
    }

    function __sceneRect(item) {
        const p = item.mapToItem(null, 0, 0)
        return Qt.rect(p.x, p.y, item.width, item.height)
    }

    /*! \internal Flies the picture of source from the window rectangle start to this hero. */
    function __fly(start, sourceItem, twin) {
        if (__flight) {
            __flight.destroy()
        }
        const layer = root.Window.contentItem
        if (!layer || duration <= 0) {
            return
        }
        // The element flown hides itself; the arriving one waits until the flight has landed.
        __arriving = sourceItem !== holder
        __flight = flightComponent.createObject(layer, { start: start, sourceItem: sourceItem, twin: twin })
    }

    function __currentChanged() {
        // The page left may already be gone (a pop), which empties the reference to it.
        const previous = __lastCurrent
        const wasCurrent = __pageWasCurrent
        const current = __view ? __view.currentItem : null
        __lastCurrent = current
        __pageWasCurrent = __page !== null && current === __page
        if (!__pageWasCurrent || wasCurrent || __key.length === 0) {
            return
        }
        let forward = false
        let inView = false
        for (let i = 0; i < __view.contentChildren.length; ++i) {
            if (__view.contentChildren[i] === previous) {
                inView = true
                forward = i < __view.currentIndex
            }
        }
        // A page being popped may still exist, but is on its way out: its hero is not used.
        const twin = previous && inView ? __find(previous) : null
        if (twin && twin.Window.window) {
            __fly(__sceneRect(twin), twin.__holder, forward ? twin : null)
        } else if (__twinRect.width > 0) {
            // The page it came from is gone: fly back from where its twin stood.
            __fly(__twinRect, holder, null)
        }
    }

    /*! \internal The element the flight shows. */
    readonly property Item __holder: holder

    Connections {
        target: root.__view
        function onCurrentItemChanged() { root.__currentChanged() }
    }

    onParentChanged: if (root) root.__locate()
    Component.onCompleted: __locate()

    function __unwatch() {
        for (let i = 0; i < __watched.length; ++i) {
            if (__watched[i]) {
                __watched[i].parentChanged.disconnect(root, __locate)
            }
        }
        __watched = []
    }

    // The connections to the ancestors go with the hero, their receiver.
    Component.onDestruction: {
        if (__flight) {
            __flight.destroy()
        }
    }

    Component {
        id: flightComponent
        ShaderEffectSource {
            id: flight
            property rect start
            property Item twin: null
            property real progress: 0
            z: 1000
            hideSource: true
            live: true
            smooth: true

            function place() {
                const end = root.__sceneRect(root)
                x = start.x + (end.x - start.x) * progress
                y = start.y + (end.y - start.y) * progress
                width = start.width + (end.width - start.width) * progress
                height = start.height + (end.height - start.height) * progress
            }
            onProgressChanged: place()
            Component.onCompleted: {
                place()
                run.start()
            }

            NumberAnimation on progress {
                id: run
                running: false
                from: 0
                to: 1
                duration: root.duration
                easing.type: root.easingType
                onFinished: {
                    // Going forward, the hero on the page left behind remembers where its twin
                    // landed, to fly back from there.
                    if (flight.twin) {
                        flight.twin.__twinRect = root.__sceneRect(root)
                    }
                    root.__arriving = false
                    root.__flight = null
                    flight.destroy()
                }
            }
        }
    }
}
