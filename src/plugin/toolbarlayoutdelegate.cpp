/*
 * Builds two alternative items for one toolbar action, a full one and an icon-only one, and keeps
 * track of which of them should show. createItems starts one asynchronous incubator per item; each
 * finished item is stored through a slot pointer, hidden and wired to the layout, and the delegate
 * is ready once both exist. Changes to the action's properties or to an item's size end in a
 * relayout request. Selection has two steps: showFull and showIcon only set flags, which the size
 * getters follow at once, and show applies them to the items.
 */
#include "toolbarlayoutdelegate.h"

#include "enums.h"
#include "loggingcategory.h"
#include "toolbarlayout.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

ToolBarDelegateIncubator::ToolBarDelegateIncubator(QQmlComponent *component, QQmlContext *context)
    : QQmlIncubator(QQmlIncubator::Asynchronous)
    , m_component(component)
    , m_context(context)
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

void ToolBarDelegateIncubator::create()
{
    // The component is held by a QPointer, so this covers one deleted since construction as well
    // as one that was null from the start.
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
    // Without a context of its own, or once that context is destroyed, the object is created in
    // the context the component was created in.
    QQmlContext *context = m_context ? m_context.data() : m_component->creationContext();
    m_component->create(*this, context);
}

bool ToolBarDelegateIncubator::isFinished()
{
    return m_finished;
}

void ToolBarDelegateIncubator::fail(const QList<QQmlError> &errors)
{
    qCWarning(LumoranaLog) << "Could not create delegate for ToolBarLayout";
    for (const QQmlError &error : errors) {
        qCWarning(LumoranaLog) << error;
    }
    // Failure counts as finished too, so cleanupIncubators can delete this incubator; isFinished
    // therefore does not mean that an item exists.
    m_finished = true;
}

void ToolBarDelegateIncubator::statusChanged(Status status)
{
    if (status == QQmlIncubator::Ready) {
        if (m_completedCallback) {
            m_completedCallback(this);
        }
        // Set only after the callback returns: cleanupIncubators deletes finished incubators, and
        // this one is still in use while its callback runs.
        m_finished = true;
    } else if (status == QQmlIncubator::Error) {
        fail(errors());
        // An object that failed after it was made (an unset required property, say) is not
        // deleted by the engine and would stay in the layout as a stray child.
        if (m_object) {
            m_object->deleteLater();
        }
    }
}

void ToolBarDelegateIncubator::setInitialState(QObject *object)
{
    // Kept for the error branch of statusChanged. The QPointer becomes null if the object is
    // destroyed before then.
    m_object = object;
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        if (m_stateCallback) {
            m_stateCallback(item);
        }
    }
}

// The layout is not passed to QObject as a parent, so the object tree does not delete this
// delegate along with it.
ToolBarLayoutDelegate::ToolBarLayoutDelegate(ToolBarLayout *parent)
    : QObject()
    , m_parent(parent)
{
}

ToolBarLayoutDelegate::~ToolBarLayoutDelegate()
{
    // Incubators go first: their completed callbacks capture this and write to m_full or m_icon,
    // so none may still be running when the items are deleted.
    for (ToolBarDelegateIncubator **incubator : {&m_fullIncubator, &m_iconIncubator}) {
        if (*incubator) {
            (*incubator)->clear();
            delete *incubator;
            *incubator = nullptr;
        }
    }
    // The delegate owns both items. They are disconnected before deletion so that signals sent
    // during their teardown do not call back into this half-destroyed object.
    for (QQuickItem **item : {&m_full, &m_icon}) {
        if (*item) {
            (*item)->disconnect(this);
            delete *item;
            *item = nullptr;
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
        disconnect(m_action, SIGNAL(visibleChanged()), this, SLOT(actionVisibleChanged()));
        disconnect(m_action, SIGNAL(displayHintChanged()), this, SLOT(displayHintChanged()));
    }
    m_action = action;
    if (!action) {
        return;
    }
    // The action is a plain QObject, so its properties are looked up by name. If one is missing,
    // nothing is connected and the stored value stays as it was, initially visible with hint 0.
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
    // A callback run by the first create() may delete this delegate; the guard is then null and no
    // member may be touched.
    if (guard && m_iconIncubator) {
        m_iconIncubator->create();
    }
}

ToolBarDelegateIncubator *ToolBarLayoutDelegate::createIncubator(QQmlComponent *component, std::function<void(QQuickItem *)> callback, QQuickItem **slot)
{
    auto incubator = new ToolBarDelegateIncubator(component, component ? qmlContext(component) : nullptr);
    incubator->setStateCallback(std::move(callback));
    // The slot is the address of m_full or m_icon, so one callback serves both items. It stays
    // valid because the destructor deletes the incubators before the members go away.
    incubator->setCompletedCallback([this, slot](ToolBarDelegateIncubator *incubator) {
        itemCreated(incubator->object(), slot);
    });
    return incubator;
}

void ToolBarLayoutDelegate::itemCreated(QObject *object, QQuickItem **slot)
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
    *slot = item;
    // Hidden until the layout has chosen between the two; otherwise both could appear at the same
    // position.
    item->setVisible(false);
    connect(item, &QQuickItem::widthChanged, this, &ToolBarLayoutDelegate::requestRelayout);
    connect(item, &QQuickItem::heightChanged, this, &ToolBarLayoutDelegate::requestRelayout);
    // If something else changes the item's visibility, such as a binding of its own, this puts the
    // layout's choice back. Setting an unchanged value emits nothing, so the exchange ends there.
    connect(item, &QQuickItem::visibleChanged, this, &ToolBarLayoutDelegate::ensureItemVisibility);
    // The first item to arrive leaves the delegate unready; if either creation fails, it stays so.
    if (m_full && m_icon) {
        m_ready = true;
    }
    requestRelayout();
    // Queued because this runs inside the incubator's own statusChanged, where deleting it
    // directly would destroy an object still in use.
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
    // KeepVisible overrides AlwaysHide in this test: a hint of 6 (2 + 4) is reduced to 2, and 2 &
    // 4 is 0, so the action is not hidden.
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

void ToolBarLayoutDelegate::hide()
{
    // The flags are cleared before the items are hidden, because setVisible(false) triggers
    // ensureItemVisibility, which would show an item whose flag was still set.
    m_fullVisible = false;
    m_iconVisible = false;
    if (m_full) {
        m_full->setVisible(false);
    }
    if (m_icon) {
        m_icon->setVisible(false);
    }
}

void ToolBarLayoutDelegate::show()
{
    ensureItemVisibility();
}

void ToolBarLayoutDelegate::ensureItemVisibility()
{
    if (m_full) {
        m_full->setVisible(m_fullVisible);
    }
    if (m_icon) {
        m_icon->setVisible(m_iconVisible);
    }
}

QQuickItem *ToolBarLayoutDelegate::selectedItem() const
{
    // With neither flag set this falls back to the full item, so a hidden delegate still reports
    // the full item's size. The result is null until that item exists.
    return m_iconVisible ? m_icon : m_full;
}

qreal ToolBarLayoutDelegate::width() const
{
    QQuickItem *item = selectedItem();
    return item ? item->width() : 0.0;
}

qreal ToolBarLayoutDelegate::height() const
{
    QQuickItem *item = selectedItem();
    return item ? item->height() : 0.0;
}

qreal ToolBarLayoutDelegate::implicitHeight() const
{
    QQuickItem *item = selectedItem();
    return item ? item->implicitHeight() : 0.0;
}

qreal ToolBarLayoutDelegate::fullWidth() const
{
    return m_full ? m_full->width() : 0.0;
}

qreal ToolBarLayoutDelegate::iconWidth() const
{
    return m_icon ? m_icon->width() : 0.0;
}

qreal ToolBarLayoutDelegate::maxHeight() const
{
    // Independent of the selection: heights of 32 and 40 give 40 whichever item shows, and an item
    // not yet created counts as 0.
    return std::max(m_full ? m_full->height() : 0.0, m_icon ? m_icon->height() : 0.0);
}

void ToolBarLayoutDelegate::setPosition(qreal x, qreal y)
{
    // Both items are moved, the unselected one included, so a later switch between them happens in
    // place.
    for (QQuickItem *item : {m_full, m_icon}) {
        if (item) {
            item->setX(x);
            item->setY(y);
        }
    }
}

void ToolBarLayoutDelegate::setHeight(qreal height)
{
    for (QQuickItem *item : {m_full, m_icon}) {
        if (item) {
            // A height that really changes emits heightChanged and so requests another pass;
            // setting the same height again emits nothing, which lets the layout settle.
            item->setHeight(height);
        }
    }
}

void ToolBarLayoutDelegate::actionVisibleChanged()
{
    // If the action is already destroyed, the last known value is kept, but a pass is still
    // requested.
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
        // An incubator still loading is left alone; the call queued when its own item arrives
        // removes it.
        if (*incubator && (*incubator)->isFinished()) {
            delete *incubator;
            *incubator = nullptr;
        }
    }
}
