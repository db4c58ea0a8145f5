// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "toolbarlayoutdelegate.h"

#include "enums.h"
#include "loggingcategory.h"
#include "toolbarlayout.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

// Creates the full and the icon-only item of one toolbar action in the background and remembers
// which of them the layout has chosen. createItems() starts two incubators; each one that succeeds
// reaches itemCreated(), which caches the item's geometry, connects its change signals and asks
// the layout for a new pass. The layout then selects with showFull() or showIcon(), and show()
// applies that choice to the items. Finished incubators are deleted later from the event loop,
// because completion is reported from inside the incubator itself.
ToolBarDelegateIncubator::ToolBarDelegateIncubator(QQmlComponent *component, QQmlContext *context)
    : QQmlIncubator(QQmlIncubator::Asynchronous)
    , m_component(component)
    , m_context(context)
    , m_hadContext(context != nullptr)
{
}

ToolBarDelegateIncubator::~ToolBarDelegateIncubator() = default;

void ToolBarDelegateIncubator::setStateCallback(std::function<void(QQuickItem *)> callback)
{
    m_stateCallback = std::move(callback);
}

void ToolBarDelegateIncubator::setCompletedCallback(std::function<void(ToolBarDelegateIncubator *)> callback)
{
    m_completedCallback = std::move(callback);
}

// Set both callbacks first: without an incubation controller the whole creation, callbacks
// included, happens inside this call.
void ToolBarDelegateIncubator::create()
{
    // The pointer is guarded, so this covers a component destroyed since construction as well as
    // one that was never given.
    if (!m_component) {
        fail({});
        return;
    }
    // A component that failed to compile would never start incubating; report it the same way
    // as a failed creation instead of leaving the delegate waiting silently.
    if (m_component->isError()) {
        fail(m_component->errors());
        return;
    }
    // A component made in C++ may have no context of its own; the one it was created in is used
    // then.
    QQmlContext *context = m_context ? m_context.data() : m_component->creationContext();
    m_component->create(*this, context);
}

// True after success and after failure alike, so it says that the incubator can be deleted, not
// that an item exists.
bool ToolBarDelegateIncubator::isFinished()
{
    return m_finished;
}

bool ToolBarDelegateIncubator::contextGone() const
{
    // A guarded pointer that is null cannot tell a destroyed context from one never given.
    // m_hadContext keeps the two apart: with a context given at the start, null now means it is
    // gone.
    if (m_hadContext) {
        return !m_context || !m_context->isValid();
    }
    // With no context given, the component's creation context decides. If that is null too, the
    // answer is false and the failure is reported as an ordinary error.
    QQmlContext *context = m_component ? m_component->creationContext() : nullptr;
    return context && !context->isValid();
}

// The completed callback is not called, so the delegate never becomes ready. No cleanup is queued
// either: the incubator stays until the other item's cleanup run or the delegate's destructor
// deletes it.
void ToolBarDelegateIncubator::fail(const QList<QQmlError> &errors)
{
    qCWarning(LumoranaLog) << "Could not create delegate for ToolBarLayout";
    for (const QQmlError &error : errors) {
        qCWarning(LumoranaLog) << error;
    }
    m_finished = true;
}

// Only the two final states matter here. The change to Null that clear() causes is ignored, so
// tearing down a delegate logs nothing.
void ToolBarDelegateIncubator::statusChanged(Status status)
{
    if (status == QQmlIncubator::Ready) {
        if (m_completedCallback) {
            m_completedCallback(this);
        }
        // Set after the callback, so a cleanup run from within it would not yet see this incubator
        // as finished and delete it while it is in use.
        m_finished = true;
    } else if (status == QQmlIncubator::Error) {
        // A Loader or a Repeater that lets the layout go invalidates its context at once and
        // deletes the layout only later: the engine then ends the creation with an error, which
        // is no fault of the component.
        if (contextGone()) {
            m_finished = true;
        } else {
            fail(errors());
        }
        // An object that failed after it was made (an unset required property, say) is not
        // deleted by the engine and would stay in the layout as a stray child.
        if (m_object) {
            m_object->deleteLater();
        }
    }
}

void ToolBarDelegateIncubator::setInitialState(QObject *object)
{
    // Remembered for the failure branch of statusChanged(). An object that is not an item is kept
    // here too, though it skips the state callback and is turned away in itemCreated().
    m_object = object;
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        if (m_stateCallback) {
            m_stateCallback(item);
        }
    }
}

// The layout is not passed on as QObject parent, so it does not delete this object automatically;
// whoever creates the delegate has to.
ToolBarLayoutDelegate::ToolBarLayoutDelegate(ToolBarLayout *parent)
    : QObject()
    , m_parent(parent)
{
}

ToolBarLayoutDelegate::~ToolBarLayoutDelegate()
{
    // Incubators go first: clear() aborts a creation in progress, so no callback can reach
    // itemCreated() while the members are being torn down.
    for (ToolBarDelegateIncubator **incubator : {&m_fullIncubator, &m_iconIncubator}) {
        if (*incubator) {
            (*incubator)->clear();
            delete *incubator;
            *incubator = nullptr;
        }
    }
    for (Face *face : {&m_full, &m_icon}) {
        if (face->item) {
            // Deleting an item can emit change signals, and the connected handlers read
            // face->item, so they are cut off beforehand.
            face->item->disconnect(this);
            delete face->item;
            face->item = nullptr;
        }
    }
}

QObject *ToolBarLayoutDelegate::action() const
{
    return m_action;
}

void ToolBarLayoutDelegate::setAction(QObject *action)
{
    if (action == m_action) {
        return;
    }
    if (m_action) {
        // The action may be any QObject with matching members, so the connections are made by
        // signal name and not through a class known at compile time.
        disconnect(m_action, SIGNAL(visibleChanged()), this, SLOT(actionVisibleChanged()));
        disconnect(m_action, SIGNAL(displayHintChanged()), this, SLOT(displayHintChanged()));
    }
    // A null action, or one without these properties, leaves the last known visibility and hint as
    // they were; the starting values are visible and no hint.
    m_action = action;
    if (!action) {
        return;
    }
    const QVariant visible = action->property("visible");
    if (visible.isValid()) {
        connect(action, SIGNAL(visibleChanged()), this, SLOT(actionVisibleChanged()));
        m_actionVisible = visible.toBool();
    }
    const QVariant hint = action->property("displayHint");
    if (hint.isValid()) {
        connect(action, SIGNAL(displayHintChanged()), this, SLOT(displayHintChanged()));
        m_displayHint = hint.toInt();
    }
}

void ToolBarLayoutDelegate::createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent, std::function<void(QQuickItem *)> callback)
{
    m_fullIncubator = createIncubator(fullComponent, callback, &m_full);
    m_iconIncubator = createIncubator(iconComponent, callback, &m_icon);
    // Creation may complete synchronously (no incubation controller) and run callbacks that
    // request a new pass; both incubators exist by then.
    QPointer<ToolBarLayoutDelegate> guard(this);
    m_fullIncubator->create();
    if (guard && m_iconIncubator) {
        m_iconIncubator->create();
    }
}

void ToolBarLayoutDelegate::finishCreation()
{
    // The first one's QML may delete this delegate.
    QPointer<ToolBarLayoutDelegate> guard(this);
    // The loop variable points into this object, which is why the guard is tested before each
    // dereference.
    for (ToolBarDelegateIncubator **incubator : {&m_fullIncubator, &m_iconIncubator}) {
        if (!guard) {
            return;
        }
        if (*incubator && (*incubator)->isLoading()) {
            (*incubator)->forceCompletion();
        }
    }
}

ToolBarDelegateIncubator *ToolBarLayoutDelegate::createIncubator(QQmlComponent *component, std::function<void(QQuickItem *)> callback, Face *face)
{
    auto incubator = new ToolBarDelegateIncubator(component, component ? qmlContext(component) : nullptr);
    incubator->setStateCallback(std::move(callback));
    // face is a member of this delegate, so the pointer stays good as long as the captured this
    // does.
    incubator->setCompletedCallback([this, face](ToolBarDelegateIncubator *incubator) {
        itemCreated(incubator->object(), face);
    });
    return incubator;
}

void ToolBarLayoutDelegate::itemCreated(QObject *object, Face *face)
{
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // Nothing the layout could place: the delegate stays unready, as after a failed creation.
        qCWarning(LumoranaLog) << "Could not create delegate for ToolBarLayout";
        if (object) {
            object->deleteLater();
        }
        return;
    }
    face->item = item;
    // Hidden until show() selects it. This happens before visibleChanged is connected, so
    // ensureItemVisibility() does not answer it.
    item->setVisible(false);
    face->visible = false;
    face->x = item->x();
    face->y = item->y();
    face->width = item->width();
    face->height = item->height();
    face->implicitHeight = item->implicitHeight();
    connect(item, &QQuickItem::widthChanged, this, [this, face]() {
        face->width = face->item->width();
        requestRelayout();
    });
    connect(item, &QQuickItem::heightChanged, this, [this, face]() {
        face->height = face->item->height();
        requestRelayout();
    });
    // Read by the next pass; a change alone asks for none.
    connect(item, &QQuickItem::implicitHeightChanged, this, [face]() {
        face->implicitHeight = face->item->implicitHeight();
    });
    // Position changes only refresh the cache. The layout moves the items itself, so asking for a
    // pass here would make its own setPosition() call for another.
    connect(item, &QQuickItem::xChanged, this, [face]() {
        face->x = face->item->x();
    });
    connect(item, &QQuickItem::yChanged, this, [face]() {
        face->y = face->item->y();
    });
    connect(item, &QQuickItem::visibleChanged, this, &ToolBarLayoutDelegate::ensureItemVisibility);
    // Both items are needed, since the layout compares fullWidth() with iconWidth(); after the
    // first one alone the delegate stays unready.
    if (m_full.item && m_icon.item) {
        m_ready = true;
    }
    requestRelayout();
    // Queued because this code runs inside the incubator's own statusChanged(); deleting it now
    // would destroy an object still executing.
    QMetaObject::invokeMethod(this, &ToolBarLayoutDelegate::cleanupIncubators, Qt::QueuedConnection);
}

void ToolBarLayoutDelegate::requestRelayout()
{
    if (m_parent) {
        m_parent->relayout();
    }
}

bool ToolBarLayoutDelegate::isReady() const
{
    return m_ready;
}

bool ToolBarLayoutDelegate::isActionVisible() const
{
    return m_actionVisible;
}

bool ToolBarLayoutDelegate::isHidden() const
{
    return DisplayHint::displayHintSet(DisplayHint::DisplayHints(m_displayHint), DisplayHint::AlwaysHide);
}

bool ToolBarLayoutDelegate::isIconOnly() const
{
    return DisplayHint::displayHintSet(DisplayHint::DisplayHints(m_displayHint), DisplayHint::IconOnly);
}

bool ToolBarLayoutDelegate::isKeepVisible() const
{
    return DisplayHint::displayHintSet(DisplayHint::DisplayHints(m_displayHint), DisplayHint::KeepVisible);
}

// Reports the layout's choice, not what is on screen: after showFull() it is true even though the
// item stays hidden until show().
bool ToolBarLayoutDelegate::isVisible() const
{
    return m_fullVisible || m_iconVisible;
}

void ToolBarLayoutDelegate::showFull()
{
    m_fullVisible = true;
    m_iconVisible = false;
}

void ToolBarLayoutDelegate::showIcon()
{
    m_fullVisible = false;
    m_iconVisible = true;
}

void ToolBarLayoutDelegate::applyVisible(Face &face, bool visible)
{
    if (face.item && face.visible != visible) {
        // Recorded before the item is told, because setVisible() emits visibleChanged at once and
        // ensureItemVisibility() runs inside that call.
        face.visible = visible;
        face.item->setVisible(visible);
    }
}

void ToolBarLayoutDelegate::hide()
{
    // The flags are cleared first. Otherwise the visibleChanged emitted by hiding an item would
    // lead ensureItemVisibility() to show it again.
    m_fullVisible = false;
    m_iconVisible = false;
    applyVisible(m_full, false);
    applyVisible(m_icon, false);
}

void ToolBarLayoutDelegate::show()
{
    applyVisible(m_full, m_fullVisible);
    applyVisible(m_icon, m_iconVisible);
}

// The setVisible() calls can re-enter this function through visibleChanged; that ends because an
// item given its present value emits nothing.
void ToolBarLayoutDelegate::ensureItemVisibility()
{
    // Set unconditionally: this answers a change made from outside.
    for (auto [face, visible] : {std::make_pair(&m_full, m_fullVisible), std::make_pair(&m_icon, m_iconVisible)}) {
        if (face->item) {
            face->visible = visible;
            face->item->setVisible(visible);
        }
    }
}

const ToolBarLayoutDelegate::Face &ToolBarLayoutDelegate::selected() const
{
    // With neither item selected the full one answers, so sizes can be asked for before a choice
    // is made.
    return m_iconVisible ? m_icon : m_full;
}

qreal ToolBarLayoutDelegate::width() const
{
    return selected().width;
}

qreal ToolBarLayoutDelegate::height() const
{
    return selected().height;
}

qreal ToolBarLayoutDelegate::implicitHeight() const
{
    return selected().implicitHeight;
}

qreal ToolBarLayoutDelegate::fullWidth() const
{
    return m_full.width;
}

qreal ToolBarLayoutDelegate::iconWidth() const
{
    return m_icon.width;
}

qreal ToolBarLayoutDelegate::maxHeight() const
{
    return std::max(m_full.height, m_icon.height);
}

void ToolBarLayoutDelegate::setPosition(qreal x, qreal y)
{
    // Exact comparison, as the item's own setters make it: an unchanged value is no change.
    for (Face *face : {&m_full, &m_icon}) {
        if (face->item) {
            if (face->x != x) {
                face->item->setX(x);
            }
            if (face->y != y) {
                face->item->setY(y);
            }
        }
    }
}

void ToolBarLayoutDelegate::setHeight(qreal height)
{
    for (Face *face : {&m_full, &m_icon}) {
        // A height of 32 that merely follows the implicit height is still set once to 32, which
        // pins it. A second call with 32 is then skipped.
        if (face->item && !(face->heightSet && face->height == height)) {
            face->heightSet = true;
            face->item->setHeight(height);
        }
    }
}

void ToolBarLayoutDelegate::actionVisibleChanged()
{
    if (m_action) {
        m_actionVisible = m_action->property("visible").toBool();
    }
    requestRelayout();
}

void ToolBarLayoutDelegate::displayHintChanged()
{
    if (m_action) {
        m_displayHint = m_action->property("displayHint").toInt();
    }
    requestRelayout();
}

void ToolBarLayoutDelegate::cleanupIncubators()
{
    for (ToolBarDelegateIncubator **incubator : {&m_fullIncubator, &m_iconIncubator}) {
        // Every created item queues a run. An incubator still loading is left for a later one, and
        // one already deleted is null here.
        if (*incubator && (*incubator)->isFinished()) {
            delete *incubator;
            *incubator = nullptr;
        }
    }
}
