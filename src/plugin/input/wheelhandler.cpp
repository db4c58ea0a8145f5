// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "wheelhandler.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWheelEvent>

#include <cmath>

namespace
{
// Pixels scrolled for each line of the system's wheel setting: at 3 lines a notch moves 20 * 3 =
// 60 pixels.
constexpr qreal wheelStepPerLine = 20.0;
// Qt reports wheel angles in eighths of a degree, so a usual 15 degree notch arrives as 120;
// smaller angles scroll a fraction of a step.
constexpr qreal angleDeltaPerNotch = 120.0;

qreal defaultStepSize()
{
    return wheelStepPerLine * QGuiApplication::styleHints()->wheelScrollLines();
}

// Reads a property by name, since the Flickable is handled here as a plain QQuickItem. A null
// object, or a property that does not exist, reads as 0.
qreal realProperty(const QObject *object, const char *name)
{
    return object ? object->property(name).toReal() : 0.0;
}

// Finds the first scroll-bar attached object among the children and the bars it supplies.
struct ScrollBars {
    QObject *attached = nullptr;
    QQuickItem *vertical = nullptr;
    QQuickItem *horizontal = nullptr;
};

// Both pointers stay null when there is no attached object, and one stays null when the attached
// object has a bar for the other axis alone.
ScrollBars scrollBarsAmongChildren(const QObject *object)
{
    ScrollBars bars;
    if (!object) {
        return bars;
    }
    for (QObject *child : object->children()) {
        if (child->inherits("QQuickScrollBarAttached")) {
            bars.attached = child;
            bars.vertical = qobject_cast<QQuickItem *>(child->property("vertical").value<QObject *>());
            bars.horizontal = qobject_cast<QQuickItem *>(child->property("horizontal").value<QObject *>());
            break;
        }
    }
    return bars;
}
}

LumoranaWheelEvent::LumoranaWheelEvent(QObject *parent)
    : QObject(parent)
{
}

// Refills the one event object kept by the handler, so values QML read from an earlier wheel event
// are overwritten here.
void LumoranaWheelEvent::initializeFromEvent(QWheelEvent *event)
{
    m_x = event->position().x();
    m_y = event->position().y();
    m_angleDelta = QPointF(event->angleDelta());
    m_pixelDelta = QPointF(event->pixelDelta());
    // Some back ends copy the angle delta into the pixel delta when they have none of their own.
    if (event->pixelDelta() == event->angleDelta()) {
        // With the copy removed, a non-null pixel delta means the device really sent pixels, which
        // handleWheel relies on in its final test.
        m_pixelDelta = QPointF();
    }
    m_buttons = event->buttons();
    m_modifiers = event->modifiers();
    m_inverted = event->inverted();
    // Drops the answer given to the previous event; left at true, it would stop the scrolling of
    // this one too.
    setAccepted(false);
}

qreal LumoranaWheelEvent::x() const
{
    return m_x;
}

qreal LumoranaWheelEvent::y() const
{
    return m_y;
}

QPointF LumoranaWheelEvent::angleDelta() const
{
    return m_angleDelta;
}

QPointF LumoranaWheelEvent::pixelDelta() const
{
    return m_pixelDelta;
}

int LumoranaWheelEvent::buttons() const
{
    return int(m_buttons);
}

int LumoranaWheelEvent::modifiers() const
{
    return int(m_modifiers);
}

bool LumoranaWheelEvent::inverted() const
{
    return m_inverted;
}

bool LumoranaWheelEvent::isAccepted() const
{
    return m_accepted;
}

void LumoranaWheelEvent::setAccepted(bool accepted)
{
    if (accepted == m_accepted) {
        return;
    }
    m_accepted = accepted;
    Q_EMIT acceptedChanged();
}

WheelFilterItem::WheelFilterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // While disabled, the item takes no input and the content beneath it is reached as usual;
    // setScrolling enables it for the time of a scroll.
    setEnabled(false);
}

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
    , m_filterItem(new WheelFilterItem)
    , m_defaultPixelStepSize(defaultStepSize())
    , m_verticalStepSize(m_defaultPixelStepSize)
    , m_horizontalStepSize(m_defaultPixelStepSize)
{
    // Handed to QML with every wheel signal; QML must never collect it.
    QQmlEngine::setObjectOwnership(&m_wheelEvent, QQmlEngine::CppOwnership);
    // Each wheel scroll that moves the content starts the timer afresh, so the scrolling state
    // ends 400 ms after the last of them.
    m_wheelScrollingTimer.setSingleShot(true);
    m_wheelScrollingTimer.setInterval(400);
    connect(&m_wheelScrollingTimer, &QTimer::timeout, this, [this]() {
        setScrolling(false);
    });
    // While enabled, the filter item lies on top and receives the wheel events first; watching it
    // keeps a running scroll in this handler.
    m_filterItem->installEventFilter(this);
    connect(QGuiApplication::styleHints(), &QStyleHints::wheelScrollLinesChanged, this, &WheelHandler::wheelScrollLinesChanged);
}

WheelHandler::~WheelHandler()
{
    // Its parent item is a visual parent, not an owner, so the filter item has to be deleted here.
    // The pointer is a QPointer, and deleting null does nothing.
    delete m_filterItem;
}

QQuickItem *WheelHandler::target() const
{
    return m_target;
}

// Moves the event filter, the filter item and the scroll bar bindings from the old flickable to
// the new one. Null detaches everything; an item that is no Flickable is refused with a warning
// and the old target stays in place.
void WheelHandler::setTarget(QQuickItem *target)
{
    if (target == m_target) {
        return;
    }
    if (target && !target->inherits("QQuickFlickable")) {
        qmlWarning(this) << "target must be a QQuickFlickable";
        return;
    }
    if (m_target) {
        m_target->removeEventFilter(this);
        // Ends the width and height connections made below, which have the filter item as their
        // context; otherwise the old target would go on resizing it.
        disconnect(m_target, nullptr, m_filterItem, nullptr);
        disconnect(m_target, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars);
    }
    m_target = target;
    // A child of the flickable itself, not of its content item, so it stays in place while the
    // content moves. This has to come before stackAfter, which works between siblings.
    m_filterItem->setParentItem(target);
    if (target) {
        target->installEventFilter(this);
        if (auto contentItem = qobject_cast<QQuickItem *>(target->property("contentItem").value<QObject *>())) {
            m_filterItem->stackAfter(contentItem);
        }
        // The signals below report later changes alone, so the current size is copied first.
        m_filterItem->setWidth(target->width());
        m_filterItem->setHeight(target->height());
        connect(target, &QQuickItem::widthChanged, m_filterItem, [this]() {
            if (m_target) {
                m_filterItem->setWidth(m_target->width());
            }
        });
        connect(target, &QQuickItem::heightChanged, m_filterItem, [this]() {
            if (m_target) {
                m_filterItem->setHeight(m_target->height());
            }
        });
    }
    // Runs for a null target as well: no bars are found then, and the filters on the old ones are
    // removed.
    _k_rebindScrollBars();
    Q_EMIT targetChanged();
}

// Chooses a bar for each axis on its own: the flickable's bar first, then that of a scroll view
// directly around it. A flickable with just a vertical bar inside such a view thus gets its own
// vertical and the view's horizontal bar. Runs on a new target, on a change of parent and when an
// attached object exchanges a bar.
void WheelHandler::_k_rebindScrollBars()
{
    ScrollBars own;
    ScrollBars view;
    if (m_target) {
        own = scrollBarsAmongChildren(m_target);
        QQuickItem *parent = m_target->parentItem();
        if (parent && parent->inherits("QQuickScrollView")) {
            view = scrollBarsAmongChildren(parent);
        }
        if (own.vertical && own.horizontal) {
            // With both bars its own, the flickable's parent no longer matters to the choice.
            disconnect(m_target, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars);
        } else {
            // A later move into a scroll view brings the bars of that view.
            connect(m_target, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars, Qt::UniqueConnection);
        }
    }
    QQuickItem *vertical = own.vertical ? own.vertical : view.vertical;
    // The change signal must come from the attached object that supplied the bar, so the two are
    // chosen by the same condition.
    QObject *verticalAttached = own.vertical ? own.attached : view.attached;
    QQuickItem *horizontal = own.horizontal ? own.horizontal : view.horizontal;
    QObject *horizontalAttached = own.horizontal ? own.attached : view.attached;
    // Connected by signal name, because the attached object is known here just as a QObject.
    rebindScrollBar(m_verticalScrollBar, vertical, verticalAttached, m_verticalChangedConnection, SIGNAL(verticalChanged()));
    rebindScrollBar(m_horizontalScrollBar, horizontal, horizontalAttached, m_horizontalChangedConnection, SIGNAL(horizontalChanged()));
}

// Exchanges the watched bar of one axis, keeping the event filter and the change connection in
// step with the stored pointer. An unchanged bar returns early, so repeated rebinding adds no
// second connection.
void WheelHandler::rebindScrollBar(QPointer<QQuickItem> &stored, QQuickItem *bar, QObject *attached, QMetaObject::Connection &connection,
                                   const char *signal)
{
    if (bar == stored) {
        return;
    }
    if (stored) {
        stored->removeEventFilter(this);
    }
    // The handle is empty before the first bar is bound; disconnecting an empty handle does
    // nothing.
    disconnect(connection);
    connection = {};
    stored = bar;
    if (bar) {
        bar->installEventFilter(this);
        connection = connect(attached, signal, this, SLOT(_k_rebindScrollBars()));
    }
}

qreal WheelHandler::verticalStepSize() const
{
    return m_verticalStepSize;
}

void WheelHandler::setVerticalStepSize(qreal stepSize)
{
    setStepSize(stepSize, m_verticalStepSize, m_explicitVerticalStepSize, &WheelHandler::verticalStepSizeChanged);
}

void WheelHandler::resetVerticalStepSize()
{
    resetStepSize(m_verticalStepSize, m_explicitVerticalStepSize, &WheelHandler::verticalStepSizeChanged);
}

qreal WheelHandler::horizontalStepSize() const
{
    return m_horizontalStepSize;
}

void WheelHandler::setHorizontalStepSize(qreal stepSize)
{
    setStepSize(stepSize, m_horizontalStepSize, m_explicitHorizontalStepSize, &WheelHandler::horizontalStepSizeChanged);
}

void WheelHandler::resetHorizontalStepSize()
{
    resetStepSize(m_horizontalStepSize, m_explicitHorizontalStepSize, &WheelHandler::horizontalStepSizeChanged);
}

// Shared by both axes: the caller passes its own value, flag and signal. A step of zero means a
// return to the system default.
void WheelHandler::setStepSize(qreal stepSize, qreal &stored, bool &explicitFlag, void (WheelHandler::*changed)())
{
    // Set before the comparison, so that writing the value already in use still pins it. With a
    // default of 60, setting 60 keeps 60 when the system setting changes later.
    explicitFlag = true;
    if (qFuzzyCompare(stepSize, stored)) {
        return;
    }
    if (qFuzzyIsNull(stepSize)) {
        resetStepSize(stored, explicitFlag, changed);
        return;
    }
    stored = stepSize;
    Q_EMIT(this->*changed)();
}

// Clears the flag even when the value already equals the default, so the step follows the system
// setting again from here on.
void WheelHandler::resetStepSize(qreal &stored, bool &explicitFlag, void (WheelHandler::*changed)())
{
    explicitFlag = false;
    if (qFuzzyCompare(stored, m_defaultPixelStepSize)) {
        return;
    }
    stored = m_defaultPixelStepSize;
    Q_EMIT(this->*changed)();
}

// A change from 3 to 5 lines raises the default from 60 to 100. Steps set explicitly keep their
// value, but the new default is stored for a later reset.
void WheelHandler::wheelScrollLinesChanged(int lines)
{
    m_defaultPixelStepSize = wheelStepPerLine * lines;
    const bool vertical = !m_explicitVerticalStepSize && m_verticalStepSize != m_defaultPixelStepSize;
    const bool horizontal = !m_explicitHorizontalStepSize && m_horizontalStepSize != m_defaultPixelStepSize;
    if (vertical) {
        m_verticalStepSize = m_defaultPixelStepSize;
    }
    if (horizontal) {
        m_horizontalStepSize = m_defaultPixelStepSize;
    }
    // Both steps are stored before either signal goes out, so a handler reading the two together
    // never sees one old and one new value.
    if (vertical) {
        Q_EMIT verticalStepSizeChanged();
    }
    if (horizontal) {
        Q_EMIT horizontalStepSizeChanged();
    }
}

Qt::KeyboardModifiers WheelHandler::pageScrollModifiers() const
{
    return m_pageScrollModifiers;
}

void WheelHandler::setPageScrollModifiers(Qt::KeyboardModifiers modifiers)
{
    if (modifiers == m_pageScrollModifiers) {
        return;
    }
    m_pageScrollModifiers = modifiers;
    Q_EMIT pageScrollModifiersChanged();
}

void WheelHandler::resetPageScrollModifiers()
{
    setPageScrollModifiers(Qt::ControlModifier | Qt::ShiftModifier);
}

bool WheelHandler::filterMouseEvents() const
{
    return m_filterMouseEvents;
}

// Stores the choice alone; the interactive state of the bars changes with the next press, hover,
// touch or wheel event.
void WheelHandler::setFilterMouseEvents(bool enabled)
{
    if (enabled == m_filterMouseEvents) {
        return;
    }
    m_filterMouseEvents = enabled;
    Q_EMIT filterMouseEventsChanged();
}

bool WheelHandler::keyNavigationEnabled() const
{
    return m_keyNavigationEnabled;
}

void WheelHandler::setKeyNavigationEnabled(bool enabled)
{
    if (enabled == m_keyNavigationEnabled) {
        return;
    }
    m_keyNavigationEnabled = enabled;
    Q_EMIT keyNavigationEnabledChanged();
}

bool WheelHandler::blockTargetWheel() const
{
    return m_blockTargetWheel;
}

void WheelHandler::setBlockTargetWheel(bool block)
{
    if (block == m_blockTargetWheel) {
        return;
    }
    m_blockTargetWheel = block;
    Q_EMIT blockTargetWheelChanged();
}

bool WheelHandler::scrollFlickableTarget() const
{
    return m_scrollFlickableTarget;
}

void WheelHandler::setScrollFlickableTarget(bool scroll)
{
    if (scroll == m_scrollFlickableTarget) {
        return;
    }
    m_scrollFlickableTarget = scroll;
    Q_EMIT scrollFlickableTargetChanged();
}

// A positive delta moves towards the start, because scrollFlickable subtracts it: at contentY 200,
// a step of 60 leads to 140. The result tells whether the content moved.
bool WheelHandler::scrollUp(qreal stepSize)
{
    return scrollStep(stepSize, m_verticalStepSize, QPointF(0, 1), false);
}

bool WheelHandler::scrollDown(qreal stepSize)
{
    return scrollStep(stepSize, m_verticalStepSize, QPointF(0, -1), false);
}

bool WheelHandler::scrollLeft(qreal stepSize)
{
    return scrollStep(stepSize, m_horizontalStepSize, QPointF(1, 0), true);
}

bool WheelHandler::scrollRight(qreal stepSize)
{
    return scrollStep(stepSize, m_horizontalStepSize, QPointF(-1, 0), true);
}

// Turns a step into a pixel delta along the given direction. Zero does nothing and a negative step
// stands for the default of the axis.
bool WheelHandler::scrollStep(qreal stepSize, qreal defaultStepSize, QPointF direction, bool wholePixels)
{
    if (qFuzzyIsNull(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = defaultStepSize;
    }
    if (wholePixels) {
        // A step of 12.8 becomes 12; one below a whole pixel becomes 0, which scrollFlickable
        // answers with false.
        stepSize = std::trunc(stepSize);
    }
    return scrollFlickable(direction * stepSize);
}

// The visible area without the margins: a height of 400 with margins of 10 at top and bottom gives
// a page of 380. Without a target both lengths are 0.
WheelHandler::PageSize WheelHandler::pageSize() const
{
    PageSize page;
    if (m_target) {
        page.width = m_target->width() - realProperty(m_target, "leftMargin") - realProperty(m_target, "rightMargin");
        page.height = m_target->height() - realProperty(m_target, "topMargin") - realProperty(m_target, "bottomMargin");
    }
    return page;
}

// Both wheel and keys end here. Works out the new position on each axis, holds it within the
// content and writes it when it differs. Returns false at the end of the content, which lets
// callers pass the event on.
bool WheelHandler::scrollFlickable(QPointF pixelDelta, QPointF angleDelta, Qt::KeyboardModifiers modifiers)
{
    if (!m_target || (pixelDelta.isNull() && angleDelta.isNull())) {
        return false;
    }
    QQuickItem *target = m_target;
    const qreal width = target->width();
    const qreal height = target->height();
    const qreal contentWidth = realProperty(target, "contentWidth");
    const qreal contentHeight = realProperty(target, "contentHeight");
    const qreal contentX = realProperty(target, "contentX");
    const qreal contentY = realProperty(target, "contentY");
    const qreal topMargin = realProperty(target, "topMargin");
    const qreal bottomMargin = realProperty(target, "bottomMargin");
    const qreal leftMargin = realProperty(target, "leftMargin");
    const qreal rightMargin = realProperty(target, "rightMargin");
    const qreal originX = realProperty(target, "originX");
    const qreal originY = realProperty(target, "originY");
    const qreal devicePixelRatio = target->window() ? target->window()->devicePixelRatio() : qApp->devicePixelRatio();

    // On xcb the window system already turns Alt with the wheel into horizontal events.
    if (modifiers & Qt::AltModifier && QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Swaps the axes, so a vertical notch of (0, 120) becomes the horizontal (120, 0).
        pixelDelta = pixelDelta.transposed();
        angleDelta = angleDelta.transposed();
    }

    // One of the configured modifiers is enough: with Ctrl and Shift set, holding either scrolls
    // by pages.
    const bool pageScroll = modifiers & m_pageScrollModifiers;
    // The distance for one axis. With a page of 380, an angle of 120 gives 380, 30 gives 95, and
    // 240 is held at 380 so that no content is skipped. Otherwise pixels are taken as they are,
    // and an angle of 60 with a step of 60 gives 30.
    auto step = [&](qreal page, qreal pixel, qreal angle, qreal stepSize) {
        if (pageScroll) {
            return qBound(-page, page * angle / angleDeltaPerNotch, page);
        }
        return pixel != 0 ? pixel : angle / angleDeltaPerNotch * stepSize;
    };
    // Rounds to whole device pixels to keep the content sharp: at a ratio of 1.5, 100.5 becomes
    // 151 / 1.5, about 100.67.
    auto aligned = [devicePixelRatio](qreal position) {
        return std::round(position * devicePixelRatio) / devicePixelRatio;
    };

    bool moved = false;
    const qreal pageWidth = width - leftMargin - rightMargin;
    // Content that fits the page does not scroll. The test also keeps the limits below in order,
    // the end limit being above the start limit exactly when the content is larger than the page.
    if (contentWidth > pageWidth) {
        qreal x = contentX - step(pageWidth, pixelDelta.x(), angleDelta.x(), m_horizontalStepSize);
        // The origin is included because item views can place their first item away from 0.
        x = std::min(x, contentWidth + rightMargin + originX - width);
        x = std::max(x, originX - leftMargin);
        x = aligned(x);
        if (x != contentX) {
            target->setProperty("contentX", x);
            moved = true;
        }
    }
    const qreal pageHeight = height - topMargin - bottomMargin;
    // Writing contentX can run QML handlers, and m_target is null if one of them destroyed the
    // flickable; the plain pointer must not be used then.
    if (m_target && contentHeight > pageHeight) {
        qreal y = contentY - step(pageHeight, pixelDelta.y(), angleDelta.y(), m_verticalStepSize);
        // With a content height of 1000, margins of 10, a height of 400 and origin 0, contentY
        // ends at 610. From 580 a step of 60 down stops there, and the next one moves nothing.
        y = std::min(y, contentHeight + bottomMargin + originY - height);
        y = std::max(y, originY - topMargin);
        y = aligned(y);
        if (y != contentY) {
            target->setProperty("contentY", y);
            moved = true;
        }
    }
    return moved;
}

// Switches the filter item with the scrolling state. Repeating true restarts the timer, so a
// series of notches keeps the state; repeating false does nothing.
void WheelHandler::setScrolling(bool scrolling)
{
    if (scrolling == m_wheelScrolling) {
        if (scrolling) {
            m_wheelScrollingTimer.start();
        }
        return;
    }
    m_wheelScrolling = scrolling;
    if (m_filterItem) {
        m_filterItem->setEnabled(scrolling);
    }
    // A scroll of a single notch must end too, or the filter item would stay over the content.
    if (scrolling) {
        m_wheelScrollingTimer.start();
    } else {
        m_wheelScrollingTimer.stop();
    }
}

// Acts on whichever of the two bars exist; a bar that is not interactive still shows the position
// but cannot be dragged.
void WheelHandler::setScrollBarsInteractive(bool interactive)
{
    for (QQuickItem *bar : {m_verticalScrollBar.data(), m_horizontalScrollBar.data()}) {
        if (bar) {
            bar->setProperty("interactive", interactive);
        }
    }
}

// Receives the events of the target, the filter item and both bars. Returning true withholds the
// event from the watched item.
bool WheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    auto item = qobject_cast<QQuickItem *>(watched);
    // The filter item is disabled between scrolls; whatever still reaches it then must not act on
    // the target.
    if (!item || !item->isEnabled()) {
        return false;
    }
    const PageSize page = pageSize();
    const qreal contentWidth = realProperty(m_target, "contentWidth");
    const qreal contentHeight = realProperty(m_target, "contentHeight");

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A synthesized press was made by the system or by Qt from another kind of input, such as
        // touch, and must not make the bars draggable.
        const bool synthesized = static_cast<QMouseEvent *>(event)->source() != Qt::MouseEventNotSynthesized;
        m_wasTouched = synthesized;
        if (m_filterMouseEvents && !synthesized) {
            setScrollBarsInteractive(true);
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // The pointer is in use again, so the filter item gives way at once instead of when the
        // timer runs out.
        setScrolling(false);
        const bool synthesized = static_cast<QMouseEvent *>(event)->source() != Qt::MouseEventNotSynthesized;
        // Mouse drags do not flick the content; touch drags still do.
        return m_filterMouseEvents && !synthesized && watched == m_target;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Hovering a bar after touch input suggests that a mouse is back, so the bars can be
        // dragged again without a click first.
        if (m_filterMouseEvents && m_wasTouched && (watched == m_verticalScrollBar || watched == m_horizontalScrollBar)) {
            setScrollBarsInteractive(true);
        }
        return false;
    case QEvent::TouchBegin:
        m_wasTouched = true;
        if (m_filterMouseEvents) {
            setScrollBarsInteractive(false);
        }
        return false;
    case QEvent::TouchEnd:
        m_wasTouched = false;
        return false;
    case QEvent::KeyPress:
        if (!m_keyNavigationEnabled) {
            return false;
        }
        // True when the content moved; a key pressed at the end of the content goes on to the
        // target.
        return handleKeyPress(static_cast<QKeyEvent *>(event), page, contentWidth, contentHeight);
    case QEvent::Wheel:
        return handleWheel(static_cast<QWheelEvent *>(event));
    default:
        return false;
    }
}

// The arrow keys move by the default step whatever the modifiers; for Home, End and the page keys,
// Alt selects the horizontal axis.
bool WheelHandler::handleKeyPress(QKeyEvent *event, const PageSize &page, qreal contentWidth, qreal contentHeight)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        return scrollUp();
    case Qt::Key_Down:
        return scrollDown();
    case Qt::Key_Left:
        return scrollLeft();
    case Qt::Key_Right:
        return scrollRight();
    case Qt::Key_Home:
        // The whole content length is a step at least as long as needed, and scrollFlickable stops
        // it at the limit: from 300 with a length of 1000, -700 becomes the start.
        return alt ? scrollLeft(contentWidth) : scrollUp(contentHeight);
    case Qt::Key_End:
        return alt ? scrollRight(contentWidth) : scrollDown(contentHeight);
    case Qt::Key_PageUp:
        return alt ? scrollLeft(page.width) : scrollUp(page.height);
    case Qt::Key_PageDown:
        return alt ? scrollRight(page.width) : scrollDown(page.height);
    default:
        return false;
    }
}

// Offers the event to QML first, then scrolls the target, and last decides whether the target may
// see the event itself.
bool WheelHandler::handleWheel(QWheelEvent *event)
{
    if (m_filterMouseEvents) {
        setScrollBarsInteractive(true);
    }
    m_wheelEvent.initializeFromEvent(event);

    // A handler of the signal may destroy this object, after which no member can be touched.
    QPointer<WheelHandler> guard(this);
    Q_EMIT wheel(&m_wheelEvent);
    if (!guard) {
        // The handler is gone; whatever QML did with the event, it was dealt with.
        return true;
    }
    if (m_wheelEvent.isAccepted()) {
        return true;
    }

    bool moved = false;
    if (m_scrollFlickableTarget) {
        // The angle wins when a device sends both: an angle of 120 with 30 pixels moves by the
        // step of 60, not by 30.
        const QPointF pixelDelta = m_wheelEvent.angleDelta().isNull() ? m_wheelEvent.pixelDelta() : QPointF();
        moved = scrollFlickable(pixelDelta, m_wheelEvent.angleDelta(), Qt::KeyboardModifiers(m_wheelEvent.modifiers()));
    }
    // A wheel event that moves nothing ends the state, so the filter item does not stay over the
    // content at its end.
    setScrolling(moved);

    const bool synthesized = event->source() != Qt::MouseEventNotSynthesized;
    // Even with blocking off, the target is denied events that scrolled here, which would move it
    // twice, and synthesized ones carrying pixels.
    return moved || m_blockTargetWheel || (synthesized && !m_wheelEvent.pixelDelta().isNull());
}
