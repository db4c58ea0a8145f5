// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "toolbarlayout.h"

#include "enums.h"
#include "loggingcategory.h"
#include "toolbarlayoutdelegate.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QTimer>

#include <unordered_map>

ToolBarLayoutAttached::ToolBarLayoutAttached(QObject *parent)
    : QObject(parent)
{
}

QObject *ToolBarLayoutAttached::action() const
{
    return m_action;
}

void ToolBarLayoutAttached::setAction(QObject *action)
{
    m_action = action;
}

class ToolBarLayout::Private
{
public:
    explicit Private(ToolBarLayout *layout);
    ~Private();

    static void appendAction(QQmlListProperty<QObject> *list, QObject *action);
    static LumoranaQt::ListSize actionCount(QQmlListProperty<QObject> *list);
    static QObject *actionAt(QQmlListProperty<QObject> *list, LumoranaQt::ListSize index);
    static void clearActions(QQmlListProperty<QObject> *list);

    void performLayout();
    void createDelegates();
    // Reads the action's own full component, which createItems is to use.
    ToolBarLayoutDelegate *createDelegate(QObject *action, QQmlComponent **fullComponent);
    void createItems(ToolBarLayoutDelegate *delegate, QQmlComponent *fullComponent);
    void createMoreButton();
    void deleteMoreButtonIncubator();
    void maybeHideDelegate(int index, qreal &shownWidth, qreal room);
    void hideForLack(ToolBarLayoutDelegate *delegate);
    qreal layoutStart(qreal shownWidth) const;
    qreal constrainedHeight(qreal implicitHeight, qreal rowHeight) const;
    qreal moreButtonWidth() const;
    void actionDestroyed(QObject *action);

    ToolBarLayout *q;
    QVector<QObject *> actions;
    QQmlListProperty<QObject> actionsProperty;
    QList<QObject *> hiddenActions;
    // Guarded: a component destroyed elsewhere reads as missing instead of dangling.
    QPointer<QQmlComponent> fullDelegate;
    QPointer<QQmlComponent> iconDelegate;
    QPointer<QQmlComponent> moreButton;
    qreal spacing = 0.0;
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal visibleWidth = 0.0;
    Qt::LayoutDirection layoutDirection = Qt::LeftToRight;
    HeightMode heightMode = ConstrainIfLarger;
    bool completed = false;
    bool actionsDirty = false;
    std::unordered_map<QObject *, std::unique_ptr<ToolBarLayoutDelegate>> delegates;
    // Kept between passes: rebuilt only when the action list or the delegate table changed.
    QVector<ToolBarLayoutDelegate *> sortedDelegates;
    bool delegatesDirty = true;
    // Delegates only ever become ready, so the table is looked through again only after a new one.
    bool allReady = false;
    // Until a first pass has placed the buttons in a shown window, their creation is finished at
    // once: incubated, they would come two frames late, and a header would show an empty bar
    // first, then shift. Off screen nothing flashes, and the buttons may take their time.
    bool laidOut = false;
    QQuickItem *moreButtonInstance = nullptr;
    ToolBarDelegateIncubator *moreButtonIncubator = nullptr;
    bool shouldShowMoreButton = false;
    int firstHiddenIndex = -1;
    // Shown actions that maybeHideDelegate may still hide or collapse to make room, in order:
    // each is looked at once per pass instead of every earlier action for every later one.
    QVector<int> hideable;
    QVector<int> collapsible;
    QVector<QObject *> removedActions;
    QTimer *removalTimer = nullptr;
};

ToolBarLayout::Private::Private(ToolBarLayout *layout)
    : q(layout)
    , actionsProperty(layout, this, &Private::appendAction, &Private::actionCount, &Private::actionAt, &Private::clearActions)
{
    removalTimer = new QTimer(layout);
    removalTimer->setInterval(1000);
    removalTimer->setSingleShot(true);
    QObject::connect(removalTimer, &QTimer::timeout, layout, [this]() {
        for (QObject *action : qAsConst(removedActions)) {
            if (!actions.contains(action) && delegates.erase(action) > 0) {
                delegatesDirty = true;
            }
        }
        removedActions.clear();
    });
}

ToolBarLayout::Private::~Private() = default;

void ToolBarLayout::Private::deleteMoreButtonIncubator()
{
    if (moreButtonIncubator) {
        moreButtonIncubator->clear();
        delete moreButtonIncubator;
        moreButtonIncubator = nullptr;
    }
}

void ToolBarLayout::Private::appendAction(QQmlListProperty<QObject> *list, QObject *action)
{
    static_cast<ToolBarLayout *>(list->object)->appendAction(action);
}

LumoranaQt::ListSize ToolBarLayout::Private::actionCount(QQmlListProperty<QObject> *list)
{
    return static_cast<Private *>(list->data)->actions.size();
}

QObject *ToolBarLayout::Private::actionAt(QQmlListProperty<QObject> *list, LumoranaQt::ListSize index)
{
    return static_cast<Private *>(list->data)->actions.value(index);
}

void ToolBarLayout::Private::clearActions(QQmlListProperty<QObject> *list)
{
    static_cast<ToolBarLayout *>(list->object)->clearActions();
}

void ToolBarLayout::Private::actionDestroyed(QObject *action)
{
    delegates.erase(action);
    delegatesDirty = true;
    // Every occurrence goes: one left behind would be a dangling pointer for the next pass.
    actions.removeAll(action);
    removedActions.removeAll(action);
    actionsDirty = true;
    // QML must never receive a destroyed object, and the next pass may not rebuild the list
    // (an empty action list only zeroes the implicit size).
    if (hiddenActions.removeAll(action) > 0) {
        Q_EMIT q->hiddenActionsChanged();
    }
    q->relayout();
}

qreal ToolBarLayout::Private::moreButtonWidth() const
{
    return moreButtonInstance ? moreButtonInstance->width() : 0.0;
}

qreal ToolBarLayout::Private::constrainedHeight(qreal implicitHeight, qreal rowHeight) const
{
    return implicitHeight > rowHeight ? rowHeight : implicitHeight;
}

void ToolBarLayout::Private::createDelegates()
{
    if (delegatesDirty) {
        // Cleared first: a delegate made here runs QML that may change the list again.
        delegatesDirty = false;
        sortedDelegates.clear();
        sortedDelegates.reserve(actions.size());
        // One delegate per action, placed where the action is listed last: a duplicate counted
        // again would be measured again.
        std::unordered_map<QObject *, int> lastPlace;
        lastPlace.reserve(actions.size());
        for (int i = 0; i < actions.size(); ++i) {
            lastPlace[actions.at(i)] = i;
        }
        // Every new delegate is made before any of their items, so that the delegates a pass
        // walks lie together in memory even when the items are made at once.
        QVector<std::pair<QPointer<ToolBarLayoutDelegate>, QPointer<QQmlComponent>>> made;
        for (int i = 0; i < actions.size(); ++i) {
            QObject *action = actions.at(i);
            if (!action || lastPlace[action] != i) {
                continue;
            }
            auto it = delegates.find(action);
            if (it != delegates.end()) {
                sortedDelegates.append(it->second.get());
            } else {
                QQmlComponent *fullComponent = nullptr;
                ToolBarLayoutDelegate *delegate = createDelegate(action, &fullComponent);
                made.append({delegate, fullComponent});
                sortedDelegates.append(delegate);
            }
        }
        // Items made at once run their QML, which may destroy actions, delegates or the layout.
        QPointer<ToolBarLayout> guard(q);
        for (const auto &entry : qAsConst(made)) {
            if (!guard) {
                return;
            }
            if (entry.first) {
                createItems(entry.first, entry.second);
            }
        }
    }
    if (!moreButtonInstance && !moreButtonIncubator) {
        createMoreButton();
    }
}

ToolBarLayoutDelegate *ToolBarLayout::Private::createDelegate(QObject *action, QQmlComponent **fullComponent)
{
    *fullComponent = qobject_cast<QQmlComponent *>(action->property("displayComponent").value<QObject *>());
    if (!*fullComponent) {
        *fullComponent = fullDelegate;
    }

    auto owned = std::make_unique<ToolBarLayoutDelegate>(q);
    ToolBarLayoutDelegate *delegate = owned.get();
    allReady = false;
    // In the table before creation starts: a creation that completes at once requests a pass
    // that must find this delegate.
    delegates[action] = std::move(owned);
    delegate->setAction(action);
    return delegate;
}

void ToolBarLayout::Private::createItems(ToolBarLayoutDelegate *delegate, QQmlComponent *fullComponent)
{
    QPointer<QObject> guardedAction(delegate->action());
    QPointer<ToolBarLayout> layout(q);
    delegate->createItems(fullComponent, iconDelegate, [layout, guardedAction](QQuickItem *item) {
        item->setParentItem(layout);
        if (auto attached = qobject_cast<ToolBarLayoutAttached *>(qmlAttachedPropertiesObject<ToolBarLayout>(item, true))) {
            attached->setAction(guardedAction);
        }
    });
}

void ToolBarLayout::Private::createMoreButton()
{
    moreButtonIncubator = new ToolBarDelegateIncubator(moreButton, qmlContext(moreButton));
    QPointer<ToolBarLayout> layout(q);
    moreButtonIncubator->setStateCallback([layout](QQuickItem *item) {
        item->setParentItem(layout);
    });
    moreButtonIncubator->setCompletedCallback([this](ToolBarDelegateIncubator *incubator) {
        moreButtonInstance = qobject_cast<QQuickItem *>(incubator->object());
        if (!moreButtonInstance) {
            qCWarning(LumoranaLog) << "Could not create delegate for ToolBarLayout";
            if (incubator->object()) {
                incubator->object()->deleteLater();
            }
            return;
        }
        moreButtonInstance->setVisible(false);
        QObject::connect(moreButtonInstance, &QQuickItem::visibleChanged, q, [this]() {
            if (moreButtonInstance) {
                moreButtonInstance->setVisible(shouldShowMoreButton);
            }
        });
        QObject::connect(moreButtonInstance, &QQuickItem::widthChanged, q, &ToolBarLayout::minimumWidthChanged);
        // Deleted elsewhere (for example by QML): forget it, the next pass makes a new one.
        QObject::connect(moreButtonInstance, &QObject::destroyed, q, [this](QObject *object) {
            if (moreButtonInstance == object) {
                moreButtonInstance = nullptr;
                q->relayout();
                Q_EMIT q->minimumWidthChanged();
            }
        });
        q->relayout();
        Q_EMIT q->minimumWidthChanged();
        // Never delete an incubator from inside its own status change.
        QTimer::singleShot(0, q, [this, incubator]() {
            if (moreButtonIncubator == incubator && incubator->isFinished()) {
                delete moreButtonIncubator;
                moreButtonIncubator = nullptr;
            }
        });
    });
    moreButtonIncubator->create();
}

void ToolBarLayout::Private::hideForLack(ToolBarLayoutDelegate *delegate)
{
    delegate->hide();
    hiddenActions.append(delegate->action());
}

void ToolBarLayout::Private::maybeHideDelegate(int index, qreal &shownWidth, qreal room)
{
    ToolBarLayoutDelegate *delegate = sortedDelegates.at(index);
    if (!delegate->isVisible()) {
        return;
    }
    // An exact fit counts as not fitting.
    if (shownWidth + delegate->width() < room && firstHiddenIndex < 0) {
        return;
    }
    if (!delegate->isKeepVisible()) {
        hideForLack(delegate);
        if (firstHiddenIndex < 0) {
            firstHiddenIndex = index;
        }
        return;
    }
    if (shownWidth + delegate->iconWidth() <= room) {
        delegate->showIcon();
        return;
    }

    // Chooses the largest form of the delegate that fits now; false when none does.
    auto fitsAfterMakingRoom = [&]() {
        if (shownWidth + delegate->fullWidth() <= room) {
            delegate->showFull();
            return true;
        }
        if (shownWidth + delegate->iconWidth() <= room) {
            delegate->showIcon();
            return true;
        }
        return false;
    };

    // Make room by hiding earlier actions that may go to the overflow, the latest first.
    while (!hideable.isEmpty()) {
        ToolBarLayoutDelegate *other = sortedDelegates.at(hideable.takeLast());
        const qreal width = other->width();
        hideForLack(other);
        shownWidth -= width + spacing;
        if (fitsAfterMakingRoom()) {
            break;
        }
    }
    if (shownWidth + delegate->width() <= room) {
        return;
    }

    // Make room by collapsing earlier actions that must stay to their icons, the latest first.
    // One already collapsed makes no room and leaves the list for good.
    while (!collapsible.isEmpty()) {
        ToolBarLayoutDelegate *other = sortedDelegates.at(collapsible.takeLast());
        const qreal width = other->width();
        other->showIcon();
        shownWidth -= width - other->iconWidth();
        if (fitsAfterMakingRoom()) {
            break;
        }
    }
    if (shownWidth + delegate->width() > room) {
        hideForLack(delegate);
    }
}

qreal ToolBarLayout::Private::layoutStart(qreal shownWidth) const
{
    const qreal width = q->width();
    qreal available = width;
    if (moreButtonInstance && moreButtonInstance->isVisible()) {
        available -= moreButtonWidth() + spacing;
    }
    const bool rightToLeft = layoutDirection == Qt::RightToLeft;
    if (alignment & Qt::AlignLeft) {
        return rightToLeft ? width : 0.0;
    }
    if (alignment & Qt::AlignHCenter) {
        return rightToLeft ? width * 0.5 + shownWidth * 0.5 : width * 0.5 - shownWidth * 0.5;
    }
    if (alignment & Qt::AlignRight) {
        const qreal x = available - shownWidth;
        return rightToLeft ? width - x : x;
    }
    return 0.0;
}

void ToolBarLayout::Private::performLayout()
{
    if (!fullDelegate || !iconDelegate || !moreButton) {
        qCWarning(LumoranaLog) << "ToolBarLayout: Unable to layout, required properties are not set";
        return;
    }
    if (actions.isEmpty()) {
        q->setImplicitSize(0, 0);
        // Nothing listed is nothing in the overflow: a button left over from the last list would
        // open a menu of actions the application has taken away.
        QPointer<ToolBarLayout> guard(q);
        shouldShowMoreButton = false;
        if (moreButtonInstance) {
            moreButtonInstance->setVisible(false);
        }
        if (!hiddenActions.isEmpty()) {
            hiddenActions.clear();
            Q_EMIT q->hiddenActionsChanged();
            if (!guard) {
                return;
            }
        }
        if (!qFuzzyIsNull(visibleWidth)) {
            visibleWidth = 0.0;
            Q_EMIT q->visibleWidthChanged();
            if (!guard) {
                return;
            }
        }
        // A list emptied by QML must still be announced, or bindings on it would keep the old count.
        if (actionsDirty) {
            actionsDirty = false;
            Q_EMIT q->actionsChanged();
        }
        return;
    }

    hiddenActions.clear();
    firstHiddenIndex = -1;

    // Delegates made at once run their QML, which may destroy the layout before the pass goes on.
    QPointer<ToolBarLayout> guard(q);
    createDelegates();
    // A list changed by the new delegates' QML may have lost delegates listed here; the change
    // asked for another pass.
    if (!guard || delegatesDirty) {
        return;
    }
    if (!laidOut && q->window() && q->window()->isVisible()) {
        // Finishing runs the buttons' QML, which may change the list or destroy the layout.
        QVector<QPointer<ToolBarLayoutDelegate>> waiting;
        for (ToolBarLayoutDelegate *delegate : qAsConst(sortedDelegates)) {
            waiting.append(delegate);
        }
        for (const QPointer<ToolBarLayoutDelegate> &delegate : qAsConst(waiting)) {
            if (!guard) {
                return;
            }
            if (delegate) {
                delegate->finishCreation();
            }
        }
        if (guard && moreButtonIncubator && moreButtonIncubator->isLoading()) {
            moreButtonIncubator->forceCompletion();
        }
        if (!guard || delegatesDirty) {
            return;
        }
    }
    if (!allReady) {
        for (const auto &entry : delegates) {
            if (!entry.second->isReady()) {
                return;
            }
        }
        allReady = true;
    }
    if (!moreButtonInstance) {
        return;
    }
    laidOut = true;

    const qreal width = q->width();
    qreal requiredWidth = 0.0;
    qreal rowHeight = 0.0;
    for (ToolBarLayoutDelegate *delegate : qAsConst(sortedDelegates)) {
        if (!delegate->isActionVisible()) {
            delegate->hide();
            continue;
        }
        if (delegate->isHidden()) {
            delegate->hide();
            hiddenActions.append(delegate->action());
            continue;
        }
        if (delegate->isIconOnly()) {
            delegate->showIcon();
        } else {
            delegate->showFull();
        }
        requiredWidth += delegate->width() + spacing;
        rowHeight = std::max(rowHeight, delegate->maxHeight());
    }

    if (q->heightValid() && q->height() > 0) {
        rowHeight = q->height();
    }
    if (!qFuzzyIsNull(requiredWidth)) {
        requiredWidth -= spacing;
    }

    const qreal moreWidth = moreButtonWidth();
    const qreal reserve = hiddenActions.isEmpty() ? 0.0 : moreWidth + spacing;
    qreal shownWidth = requiredWidth;
    if (requiredWidth > width - reserve) {
        qreal room = width - (moreWidth + spacing);
        if (alignment & Qt::AlignHCenter) {
            // A centred row keeps clear of the button on both sides.
            room -= moreWidth + spacing;
        }
        shownWidth = 0.0;
        hideable.clear();
        collapsible.clear();
        for (int i = 0; i < sortedDelegates.size(); ++i) {
            maybeHideDelegate(i, shownWidth, room);
            ToolBarLayoutDelegate *delegate = sortedDelegates.at(i);
            if (delegate->isVisible()) {
                shownWidth += delegate->width() + spacing;
                (delegate->isKeepVisible() ? collapsible : hideable).append(i);
            }
        }
        if (!qFuzzyIsNull(shownWidth)) {
            shownWidth -= spacing;
        }
    }

    if (!hiddenActions.isEmpty()) {
        moreButtonInstance->setX(layoutDirection == Qt::RightToLeft ? 0.0 : width - moreWidth);
        if (heightMode == ConstrainIfLarger) {
            moreButtonInstance->setHeight(constrainedHeight(moreButtonInstance->implicitHeight(), rowHeight));
        } else if (heightMode == AlwaysFill) {
            moreButtonInstance->setHeight(q->height());
        }
        moreButtonInstance->setY(qRound((rowHeight - moreButtonInstance->height()) * 0.5));
        shouldShowMoreButton = true;
    } else {
        shouldShowMoreButton = false;
    }
    moreButtonInstance->setVisible(shouldShowMoreButton);

    if (moreButtonInstance->isVisible() && !q->heightValid()) {
        rowHeight = std::max(rowHeight, moreButtonInstance->implicitHeight());
    }

    qreal x = layoutStart(shownWidth);
    for (ToolBarLayoutDelegate *delegate : qAsConst(sortedDelegates)) {
        if (!delegate->isVisible()) {
            continue;
        }
        if (heightMode == ConstrainIfLarger) {
            delegate->setHeight(constrainedHeight(delegate->implicitHeight(), rowHeight));
        } else if (heightMode == AlwaysFill) {
            delegate->setHeight(q->height());
        }
        const qreal y = qRound((rowHeight - delegate->height()) * 0.5);
        const qreal itemWidth = delegate->width();
        if (layoutDirection == Qt::RightToLeft) {
            delegate->setPosition(x - itemWidth, y);
            x -= itemWidth + spacing;
        } else {
            delegate->setPosition(x, y);
            x += itemWidth + spacing;
        }
        delegate->show();
    }

    q->setImplicitSize(requiredWidth, rowHeight);
    Q_EMIT q->hiddenActionsChanged();
    if (!guard) {
        return;
    }

    qreal newVisibleWidth = shownWidth;
    if (moreButtonInstance && moreButtonInstance->isVisible()) {
        newVisibleWidth += moreButtonInstance->width() + (shownWidth > 0 ? spacing : 0.0);
    }
    if (!qFuzzyCompare(newVisibleWidth, visibleWidth)) {
        visibleWidth = newVisibleWidth;
        Q_EMIT q->visibleWidthChanged();
        if (!guard) {
            return;
        }
    }
    if (actionsDirty) {
        actionsDirty = false;
        Q_EMIT q->actionsChanged();
        if (!guard) {
            return;
        }
    }
}

ToolBarLayout::ToolBarLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<Private>(this))
{
}

ToolBarLayout::~ToolBarLayout()
{
    // The items are children of the layout and owned by it; they go while it is still whole.
    d->removalTimer->stop();
    d->sortedDelegates.clear();
    d->delegates.clear();
    d->deleteMoreButtonIncubator();
    if (d->moreButtonInstance) {
        d->moreButtonInstance->disconnect(this);
        delete d->moreButtonInstance;
        d->moreButtonInstance = nullptr;
    }
}

QQmlListProperty<QObject> ToolBarLayout::actionsProperty() const
{
    return d->actionsProperty;
}

void ToolBarLayout::appendAction(QObject *action)
{
    if (!action) {
        return;
    }
    d->actions.append(action);
    d->actionsDirty = true;
    d->delegatesDirty = true;
    // Unique: an action cleared and appended again is still watched once.
    connect(action, &QObject::destroyed, this, &ToolBarLayout::onActionDestroyed, Qt::UniqueConnection);
    relayout();
}

void ToolBarLayout::clearActions()
{
    for (QObject *action : qAsConst(d->actions)) {
        auto it = d->delegates.find(action);
        if (it != d->delegates.end()) {
            it->second->hide();
        }
    }
    d->removedActions.append(d->actions);
    d->removalTimer->start();
    d->actions.clear();
    d->actionsDirty = true;
    d->delegatesDirty = true;
    relayout();
}

QList<QObject *> ToolBarLayout::hiddenActions() const
{
    return d->hiddenActions;
}

QQmlComponent *ToolBarLayout::fullDelegate() const
{
    return d->fullDelegate;
}

void ToolBarLayout::setFullDelegate(QQmlComponent *component)
{
    if (component == d->fullDelegate) {
        return;
    }
    d->fullDelegate = component;
    d->delegates.clear();
    d->delegatesDirty = true;
    relayout();
    Q_EMIT fullDelegateChanged();
}

QQmlComponent *ToolBarLayout::iconDelegate() const
{
    return d->iconDelegate;
}

void ToolBarLayout::setIconDelegate(QQmlComponent *component)
{
    if (component == d->iconDelegate) {
        return;
    }
    d->iconDelegate = component;
    d->delegates.clear();
    d->delegatesDirty = true;
    relayout();
    Q_EMIT iconDelegateChanged();
}

QQmlComponent *ToolBarLayout::moreButton() const
{
    return d->moreButton;
}

void ToolBarLayout::setMoreButton(QQmlComponent *component)
{
    if (component == d->moreButton) {
        return;
    }
    d->moreButton = component;
    if (d->moreButtonInstance) {
        QQuickItem *old = d->moreButtonInstance;
        d->moreButtonInstance = nullptr;
        old->disconnect(this);
        old->deleteLater();
    }
    // A button still being made from the old component would never be shown.
    d->deleteMoreButtonIncubator();
    relayout();
    Q_EMIT moreButtonChanged();
}

qreal ToolBarLayout::spacing() const
{
    return d->spacing;
}

void ToolBarLayout::setSpacing(qreal spacing)
{
    if (spacing == d->spacing) {
        return;
    }
    d->spacing = spacing;
    relayout();
    Q_EMIT spacingChanged();
}

Qt::Alignment ToolBarLayout::alignment() const
{
    return d->alignment;
}

void ToolBarLayout::setAlignment(Qt::Alignment alignment)
{
    if (alignment == d->alignment) {
        return;
    }
    d->alignment = alignment;
    relayout();
    Q_EMIT alignmentChanged();
}

qreal ToolBarLayout::visibleWidth() const
{
    return d->visibleWidth;
}

qreal ToolBarLayout::minimumWidth() const
{
    return d->moreButtonWidth();
}

Qt::LayoutDirection ToolBarLayout::layoutDirection() const
{
    return d->layoutDirection;
}

void ToolBarLayout::setLayoutDirection(Qt::LayoutDirection direction)
{
    if (direction == d->layoutDirection) {
        return;
    }
    d->layoutDirection = direction;
    relayout();
    Q_EMIT layoutDirectionChanged();
}

ToolBarLayout::HeightMode ToolBarLayout::heightMode() const
{
    return d->heightMode;
}

void ToolBarLayout::setHeightMode(HeightMode mode)
{
    if (mode != AlwaysCenter && mode != AlwaysFill && mode != ConstrainIfLarger) {
        qmlWarning(this) << "heightMode " << int(mode) << " is not a ToolBarLayout.HeightMode; keeping " << int(d->heightMode);
        return;
    }
    if (mode == d->heightMode) {
        return;
    }
    d->heightMode = mode;
    relayout();
    Q_EMIT heightModeChanged();
}

ToolBarLayoutAttached *ToolBarLayout::qmlAttachedProperties(QObject *object)
{
    return new ToolBarLayoutAttached(object);
}

void ToolBarLayout::relayout()
{
    if (d->completed) {
        polish();
    }
}

void ToolBarLayout::componentComplete()
{
    QQuickItem::componentComplete();
    d->completed = true;
    polish();
}

void ToolBarLayout::LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry != oldGeometry) {
        relayout();
    }
    QQuickItem::LUMORANA_GEOMETRY_CHANGE(newGeometry, oldGeometry);
}

void ToolBarLayout::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        relayout();
    }
    QQuickItem::itemChange(change, value);
}

void ToolBarLayout::updatePolish()
{
    d->performLayout();
}

void ToolBarLayout::onActionDestroyed(QObject *action)
{
    d->actionDestroyed(action);
}
