// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef WHEELHANDLER_H
#define WHEELHANDLER_H

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

class QWheelEvent;

// A wheel event as QML sees it; a handler that sets accepted stops all scrolling.
class LumoranaWheelEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal x READ x CONSTANT FINAL)
    Q_PROPERTY(qreal y READ y CONSTANT FINAL)
    Q_PROPERTY(QPointF angleDelta READ angleDelta CONSTANT FINAL)
    Q_PROPERTY(QPointF pixelDelta READ pixelDelta CONSTANT FINAL)
    Q_PROPERTY(int buttons READ buttons CONSTANT FINAL)
    Q_PROPERTY(int modifiers READ modifiers CONSTANT FINAL)
    Q_PROPERTY(bool inverted READ inverted CONSTANT FINAL)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted NOTIFY acceptedChanged FINAL)

public:
    explicit LumoranaWheelEvent(QObject *parent = nullptr);

    // Has to run before each emission of wheel(), since it also takes back the accepted state of
    // the event before.
    void initializeFromEvent(QWheelEvent *event);

    qreal x() const;
    qreal y() const;
    QPointF angleDelta() const;
    QPointF pixelDelta() const;
    // The Qt::MouseButtons bits as a plain int, to be tested in QML against the Qt button values.
    int buttons() const;
    int modifiers() const;
    bool inverted() const;
    bool isAccepted() const;
    void setAccepted(bool accepted);

Q_SIGNALS:
    // Also emitted while the next event is being loaded, if the last one had been accepted.
    void acceptedChanged();

private:
    qreal m_x = 0.0;
    qreal m_y = 0.0;
    QPointF m_angleDelta;
    // Null when the event brought no pixel values of its own.
    QPointF m_pixelDelta;
    Qt::MouseButtons m_buttons = Qt::NoButton;
    Qt::KeyboardModifiers m_modifiers = Qt::NoModifier;
    bool m_inverted = false;
    bool m_accepted = false;
};

// Stacked over a flickable's content while a wheel scroll runs, so that inner items do not
// capture it; disabled otherwise.
class WheelFilterItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit WheelFilterItem(QQuickItem *parent = nullptr);
};

// Step-based wheel and keyboard scrolling for a Flickable.
class WheelHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(qreal verticalStepSize READ verticalStepSize WRITE setVerticalStepSize RESET resetVerticalStepSize NOTIFY verticalStepSizeChanged FINAL)
    Q_PROPERTY(qreal horizontalStepSize READ horizontalStepSize WRITE setHorizontalStepSize RESET resetHorizontalStepSize NOTIFY horizontalStepSizeChanged FINAL)
    Q_PROPERTY(Qt::KeyboardModifiers pageScrollModifiers READ pageScrollModifiers WRITE setPageScrollModifiers RESET resetPageScrollModifiers NOTIFY pageScrollModifiersChanged FINAL)
    Q_PROPERTY(bool filterMouseEvents READ filterMouseEvents WRITE setFilterMouseEvents NOTIFY filterMouseEventsChanged FINAL)
    Q_PROPERTY(bool keyNavigationEnabled READ keyNavigationEnabled WRITE setKeyNavigationEnabled NOTIFY keyNavigationEnabledChanged FINAL)
    Q_PROPERTY(bool blockTargetWheel READ blockTargetWheel WRITE setBlockTargetWheel NOTIFY blockTargetWheelChanged FINAL)
    Q_PROPERTY(bool scrollFlickableTarget READ scrollFlickableTarget WRITE setScrollFlickableTarget NOTIFY scrollFlickableTargetChanged FINAL)

public:
    explicit WheelHandler(QObject *parent = nullptr);
    ~WheelHandler() override;

    QQuickItem *target() const;
    // Takes a Flickable or null.
    void setTarget(QQuickItem *target);

    qreal verticalStepSize() const;
    // Zero restores the default; another value stays fixed when the system's wheel setting
    // changes.
    void setVerticalStepSize(qreal stepSize);
    void resetVerticalStepSize();

    qreal horizontalStepSize() const;
    void setHorizontalStepSize(qreal stepSize);
    void resetHorizontalStepSize();

    Qt::KeyboardModifiers pageScrollModifiers() const;
    void setPageScrollModifiers(Qt::KeyboardModifiers modifiers);
    void resetPageScrollModifiers();

    bool filterMouseEvents() const;
    // When on, real mouse moves and releases are withheld from the target, and the scroll bars
    // switch between draggable and passive with mouse and touch.
    void setFilterMouseEvents(bool enabled);

    bool keyNavigationEnabled() const;
    void setKeyNavigationEnabled(bool enabled);

    bool blockTargetWheel() const;
    // When on, the target gets no wheel events, including those that could not move it; when off,
    // it gets those that were left unused, apart from synthesized pixel scrolls.
    void setBlockTargetWheel(bool block);

    bool scrollFlickableTarget() const;
    // When off, wheel() is still emitted but the wheel moves nothing here; keys and the scroll
    // functions go on working.
    void setScrollFlickableTarget(bool scroll);

    // A negative step uses the current step size, zero does nothing. Returns whether the content
    // moved.
    Q_INVOKABLE bool scrollUp(qreal stepSize = -1);
    Q_INVOKABLE bool scrollDown(qreal stepSize = -1);
    Q_INVOKABLE bool scrollLeft(qreal stepSize = -1);
    Q_INVOKABLE bool scrollRight(qreal stepSize = -1);

Q_SIGNALS:
    void targetChanged();
    void verticalStepSizeChanged();
    void horizontalStepSizeChanged();
    void pageScrollModifiersChanged();
    void filterMouseEventsChanged();
    void keyNavigationEnabledChanged();
    void blockTargetWheelChanged();
    void scrollFlickableTargetChanged();
    // Emitted before scrolling. The object belongs to the handler and is refilled for the next
    // event, so its values have to be read during the call.
    void wheel(LumoranaWheelEvent *wheel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    // Has to stay a slot: the scroll bar signals are connected to it by name.
    void _k_rebindScrollBars();

private:
    struct PageSize {
        qreal width = 0.0;
        qreal height = 0.0;
    };
    PageSize pageSize() const;
    // A negative step means the default; horizontal keys move by whole pixels.
    bool scrollStep(qreal stepSize, qreal defaultStepSize, QPointF direction, bool wholePixels);
    // Positive deltas move towards the start of the content. The angle counts on an axis where the
    // pixel delta is 0.
    bool scrollFlickable(QPointF pixelDelta, QPointF angleDelta = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void setScrolling(bool scrolling);
    void setScrollBarsInteractive(bool interactive);
    void wheelScrollLinesChanged(int lines);
    bool handleKeyPress(QKeyEvent *event, const PageSize &page, qreal contentWidth, qreal contentHeight);
    bool handleWheel(QWheelEvent *event);
    // The member pointer names the signal of the axis whose value and flag are passed.
    void setStepSize(qreal stepSize, qreal &stored, bool &explicitFlag, void (WheelHandler::*changed)());
    void resetStepSize(qreal &stored, bool &explicitFlag, void (WheelHandler::*changed)());
    void rebindScrollBar(QPointer<QQuickItem> &stored, QQuickItem *bar, QObject *attached, QMetaObject::Connection &connection,
                         const char *signal);

    // QML may destroy the target and the bars at any time; these pointers then read as null.
    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_verticalScrollBar;
    QPointer<QQuickItem> m_horizontalScrollBar;
    // Kept so that a bar's change signal can be disconnected without remembering which attached
    // object it came from.
    QMetaObject::Connection m_verticalChangedConnection;
    QMetaObject::Connection m_horizontalChangedConnection;
    QPointer<WheelFilterItem> m_filterItem;
    // Declared before the two step sizes, which the constructor initializes from it; members are
    // initialized in the order of declaration.
    qreal m_defaultPixelStepSize = 0.0;
    qreal m_verticalStepSize = 0.0;
    qreal m_horizontalStepSize = 0.0;
    // Set while a step was chosen by the user of the class; the system setting then leaves it
    // alone.
    bool m_explicitVerticalStepSize = false;
    bool m_explicitHorizontalStepSize = false;
    bool m_wheelScrolling = false;
    bool m_filterMouseEvents = false;
    bool m_keyNavigationEnabled = false;
    // Set by a touch or a synthesized press, cleared by a real press or the end of the touch.
    bool m_wasTouched = false;
    bool m_blockTargetWheel = true;
    bool m_scrollFlickableTarget = true;
    // The same value resetPageScrollModifiers() restores; a change has to be made in both places.
    Qt::KeyboardModifiers m_pageScrollModifiers = Qt::ControlModifier | Qt::ShiftModifier;
    QTimer m_wheelScrollingTimer;
    LumoranaWheelEvent m_wheelEvent;
};

#endif
