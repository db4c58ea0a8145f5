// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "platformtheme.h"
#include "basictheme_p.h"
#include "loggingcategory_p.h"
#include "lumoranapluginfactory.h"
#include "platformtheme_p.h"
#include "platformthemedata.h"
#include "platformthemeevents.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QQmlInfo>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QVarLengthArray>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Only Qt 6 has the palette object of Qt Quick items, and only as private API.
#include <QtQuick/private/qquickpalette_p.h>
#endif

#include <algorithm>
#include <vector>

namespace Lumorana
{
using namespace PlatformThemeEvents;
using ColorRole = PlatformThemeData::ColorRole;

namespace
{
// Items inherit along the visual tree, and the window is the root of it: its root item inherits
// from the window's own theme. A popup's item lies in the window's overlay, but inherits from the
// popup, and the popup from the item it belongs to: its parent item, or, for a popup placed on
// the overlay itself (drawers), the object that declares it. Other objects inherit along the
// object tree.
QObject *themeParent(QObject *object)
{
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        if (QQuickItem *parentItem = item->parentItem()) {
            // Most items are the object children of their visual parent: no name to compare.
            // The owner may be in its destructor (deleting its children), so it is asked only by
            // name, and only for items on an overlay.
            QObject *owner = item->parent();
            if (owner && owner != parentItem && parentItem->inherits("QQuickOverlay") && !owner->inherits("QQuickItem")
                && owner->inherits("QQuickPopup")) {
                return owner;
            }
            return parentItem;
        }
        QQuickWindow *window = item->window();
        return window && window->contentItem() == item ? window : nullptr;
    }
    if (object->inherits("QQuickPopup")) {
        auto parentItem = object->property("parent").value<QQuickItem *>();
        if (parentItem && (!parentItem->inherits("QQuickOverlay") || !object->parent())) {
            return parentItem;
        }
    }
    return object->parent();
}

// The colours an application sets once for a tree: they reach the themes below that keep a
// record of their own, for their colour set or because they do not inherit.
bool isAccentRole(int role)
{
    return role == PlatformThemeData::HighlightColor || role == PlatformThemeData::HighlightedTextColor
        || role == PlatformThemeData::FocusColor || role == PlatformThemeData::HoverColor;
}

// How many accent colours QML set on live themes: while none is, resolving skips the walk up.
int s_accentOverrides = 0;

// A theme that goes takes its accent colours with it.
void forgetAccentOverrides(const std::unordered_map<int, QColor> *colors)
{
    if (!colors) {
        return;
    }
    for (const auto &entry : *colors) {
        if (isAccentRole(entry.first)) {
            --s_accentOverrides;
        }
    }
}

// The item signals that re-resolve a theme, as method indices for connecting by index.
struct ItemSignals {
    int windowChanged;
    int parentChanged;

    static const ItemSignals &get()
    {
        static const ItemSignals indices{QMetaMethod::fromSignal(&QQuickItem::windowChanged).methodIndex(),
                                         QMetaMethod::fromSignal(&QQuickItem::parentChanged).methodIndex()};
        return indices;
    }
};

/**
 * The deferred work of every theme of the GUI thread, in the order it was asked for, run from a
 * single queued call. A queued call per theme costs two allocations each, and a theme deleted
 * with a call still posted makes Qt search the whole posted-event queue: deleting a large tree
 * right after a change became quadratic.
 */
class DeferredThemeWork : public QObject
{
public:
    using Deferred = PlatformThemePrivate::Deferred;

    // The queue of the calling thread, or null where the themes must post their own calls: no
    // application yet, or a thread other than the application's.
    static DeferredThemeWork *forThread(bool create = true)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread()) {
            return nullptr;
        }
        // Owned by the application, so that a later application in the same process gets a new one.
        static QPointer<DeferredThemeWork> queue;
        if (!queue && create) {
            queue = new DeferredThemeWork(app);
        }
        return queue;
    }

    void add(PlatformTheme *theme, Deferred work)
    {
        // Each theme notes where its entry is, so that destroying it finds the entry at once.
        PlatformThemePrivate::get(theme)->deferredSlots[int(work)] = quint32(m_pending.entries.size());
        m_pending.entries.push_back({theme, work});
        if (!m_posted) {
            m_posted = true;
            QMetaObject::invokeMethod(this, [this]() { run(); }, Qt::QueuedConnection);
        }
    }

    // Drops the work of a theme being destroyed: the entry of each kind it still waits for, in the
    // batch to come or in one that runs while its handlers spin the event loop.
    void forget(const PlatformTheme *theme, Deferred work)
    {
        const size_t slot = PlatformThemePrivate::get(const_cast<PlatformTheme *>(theme))->deferredSlots[int(work)];
        if (m_pending.take(slot, theme, work)) {
            return;
        }
        for (Batch *batch : m_running) {
            if (slot >= batch->next && batch->take(slot, theme, work)) {
                return;
            }
        }
    }

private:
    struct Entry {
        PlatformTheme *theme; // null once the theme is destroyed
        Deferred work;
    };
    struct Batch {
        std::vector<Entry> entries;
        // The first entry not yet run.
        size_t next = 0;

        bool take(size_t slot, const PlatformTheme *theme, Deferred work)
        {
            if (slot >= entries.size() || entries[slot].theme != theme || entries[slot].work != work) {
                return false;
            }
            entries[slot].theme = nullptr;
            return true;
        }
    };

    explicit DeferredThemeWork(QObject *parent)
        : QObject(parent)
    {
    }

    void run()
    {
        // Work asked for while this runs waits for the next turn, as its own queued call would.
        m_posted = false;
        Batch batch;
        std::swap(batch, m_pending);
        // Handlers may spin the event loop, which runs the next batch before this one is done.
        m_running.push_back(&batch);
        constexpr size_t ahead = 8;
        const size_t count = batch.entries.size();
        for (; batch.next < count; ++batch.next) {
            const size_t i = batch.next;
            if (i + ahead < count && batch.entries[i + ahead].theme) {
                PlatformThemePrivate::prefetch(batch.entries[i + ahead].theme);
            }
            if (PlatformTheme *theme = batch.entries[i].theme) {
                PlatformThemePrivate::get(theme)->runDeferred(batch.entries[i].work);
            }
        }
        m_running.erase(std::find(m_running.begin(), m_running.end(), &batch));
    }

    Batch m_pending;
    std::vector<Batch *> m_running;
    bool m_posted = false;
};
}

PlatformThemePrivate::LocalGuard::LocalGuard(PlatformThemePrivate *d)
    : m_d(d)
    , m_outer(d->localGuards)
{
    d->localGuards = this;
}

PlatformThemePrivate::LocalGuard::~LocalGuard()
{
    // Gone with the theme: releaseLocalGuards already unlinked it.
    if (m_d) {
        m_d->localGuards = m_outer;
    }
}

QColor PlatformThemePrivate::color(ColorRole role) const
{
    if (!data) {
        return QColor();
    }
    if (customColors && data->owner != q) {
        auto it = customColors->find(role);
        if (it != customColors->end()) {
            return it->second;
        }
    }
    return data->colors[role];
}

void PlatformThemePrivate::setCustomColor(ColorRole role, const QColor &color)
{
    if (!customColors) {
        customColors = std::make_unique<std::unordered_map<int, QColor>>();
    }
    if (color.isValid()) {
        auto it = customColors->find(role);
        if (it != customColors->end() && it->second == color && data && data->owner != q) {
            return;
        }
        if (it == customColors->end() && isAccentRole(role)) {
            ++s_accentOverrides;
        }
        (*customColors)[role] = color;
    } else {
        auto it = customColors->find(role);
        if (it == customColors->end()) {
            return;
        }
        customColors->erase(it);
        if (isAccentRole(role)) {
            --s_accentOverrides;
        }
    }
    // The themes below with records of their own take the accent in their next resolution.
    if (isAccentRole(role) && !testFlag(RefreshPendingFlag)) {
        setFlag(RefreshPendingFlag, true);
        defer(Deferred::RefreshDescendants);
    }
    if (data) {
        // The record notifies its watchers, whose QML may destroy this theme before the signal is
        // scheduled. A reset hands on transparent: a style that wants its own colour back sets it
        // again when it sees this change.
        LocalGuard guard(this);
        data->setColor(q, role, color.isValid() ? color : QColor(Qt::transparent));
        if (!guard) {
            return;
        }
    }
    scheduleColorsChanged();
}

void PlatformThemePrivate::scheduleColorsChanged()
{
    if (testFlag(ColorsChangedPendingFlag)) {
        return;
    }
    setFlag(ColorsChangedPendingFlag, true);
    defer(Deferred::ColorSignals);
}

void PlatformThemePrivate::emitColorSignals()
{
    // Cleared first, so that a colour changed by a handler below gets its own signals.
    setFlag(ColorsChangedPendingFlag, false);
    if (data) {
        // A handler of the first signal may destroy the theme.
        LocalGuard guard(this);
        Q_EMIT q->paletteChanged(q->palette());
        if (!guard) {
            return;
        }
    }
    Q_EMIT q->colorsChanged();
}

void PlatformThemePrivate::defer(Deferred work)
{
    if (DeferredThemeWork *queue = DeferredThemeWork::forThread(); queue && q->thread() == queue->thread()) {
        queue->add(q, work);
        return;
    }
    QMetaObject::invokeMethod(
        q,
        [this, work]() {
            runDeferred(work);
        },
        Qt::QueuedConnection);
}

void PlatformThemePrivate::runDeferred(Deferred work)
{
    switch (work) {
    case Deferred::RefreshDescendants:
        refreshDescendants();
        break;
    case Deferred::ColorSignals:
        emitColorSignals();
        break;
    }
}

void PlatformThemePrivate::resolveData()
{
    if (!testFlag(RefreshPendingFlag)) {
        setFlag(RefreshPendingFlag, true);
        defer(Deferred::RefreshDescendants);
    }

    const std::shared_ptr<PlatformThemeData> oldData = data;
    QObject *attachee = q->parent();

    // One walk up: the unthemed items below the first themed ancestor are watched, and the first
    // ancestor theme that owns its record is the one to share.
    QVarLengthArray<QQuickItem *, 4> unthemed;
    PlatformTheme *owner = nullptr;
    if (testFlag(InheritFlag) && attachee) {
        bool themedSeen = false;
        for (QObject *candidate = themeParent(attachee); candidate; candidate = themeParent(candidate)) {
            PlatformTheme *parentTheme = PlatformTheme::findAttached(candidate);
            if (!parentTheme) {
                auto item = themedSeen ? nullptr : qobject_cast<QQuickItem *>(candidate);
                if (item) {
                    unthemed.append(item);
                }
                continue;
            }
            themedSeen = true;
            // A window shares its record with what is in its own colour set; an item that asks
            // for another one (pages are in the View set) keeps a record of its own, and takes
            // only the window's accents (resolveInheritedColors).
            if (qobject_cast<QQuickWindow *>(candidate) && parentTheme->colorSet() != field(ColorSetShift)) {
                break;
            }
            if (parentTheme->d->ownsData()) {
                owner = parentTheme;
                break;
            }
        }
    }
    watchUnthemedAncestors(unthemed);

    if (owner) {
        // The owner's record holds the accents from above already.
        inheritedColors.reset();
        if (data == owner->d->data) {
            return;
        }
        data = owner->d->data;
        adoptData(oldData);
        return;
    }

    // No owning ancestor (any more), or not inheriting: a record borrowed before is let go, so
    // the theme stops following a tree it no longer belongs to.
    if (data && data->owner != q) {
        data.reset();
    }

    if (!data) {
        data = std::make_shared<PlatformThemeData>();
        data->owner = q;
        data->setColorSet(q, PlatformTheme::ColorSet(field(ColorSetShift)));
        const auto group = PlatformTheme::ColorGroup(field(ColorGroupShift));
        data->setColorGroup(q, group);
    }

    // Each colour notifies the watchers, whose QML may destroy this theme between two colours.
    LocalGuard guard(this);
    resolveInheritedColors();
    if (!guard) {
        return;
    }
    if (customColors) {
        // Copied: a handler reached through the events may change the custom colours.
        const auto custom = *customColors;
        for (const auto &entry : custom) {
            data->setColor(q, ColorRole(entry.first), entry.second);
            if (!guard) {
                return;
            }
        }
    }
    adoptData(oldData);
}

void PlatformThemePrivate::resolveInheritedColors()
{
    // Nearest first: the themes up to and including the first one that owns its record, whose
    // own inherited colours stand for everything above it.
    std::unordered_map<int, QColor> inherited;
    QObject *attachee = q->parent();
    if (s_accentOverrides > 0 && attachee) {
        auto take = [&inherited](const std::unordered_map<int, QColor> *colors) {
            if (!colors) {
                return;
            }
            for (const auto &entry : *colors) {
                if (isAccentRole(entry.first)) {
                    inherited.emplace(entry.first, entry.second);
                }
            }
        };
        for (QObject *candidate = themeParent(attachee); candidate; candidate = themeParent(candidate)) {
            PlatformTheme *theme = PlatformTheme::findAttached(candidate);
            if (!theme) {
                continue;
            }
            take(theme->d->customColors.get());
            if (theme->d->ownsData()) {
                take(theme->d->inheritedColors.get());
                break;
            }
        }
    }
    const std::unique_ptr<std::unordered_map<int, QColor>> previous = std::move(inheritedColors);
    if (!inherited.empty()) {
        inheritedColors = std::make_unique<std::unordered_map<int, QColor>>(inherited);
    }
    LocalGuard guard(this);
    for (const auto &entry : inherited) {
        if (!(customColors && customColors->count(entry.first))) {
            data->setColor(q, ColorRole(entry.first), entry.second);
            if (!guard) {
                return;
            }
        }
    }
    // An accent no longer set above: transparent hands the role back to the style, as a reset does.
    if (previous) {
        for (const auto &entry : *previous) {
            if (!inherited.count(entry.first) && !(customColors && customColors->count(entry.first))) {
                data->setColor(q, ColorRole(entry.first), QColor(Qt::transparent));
                if (!guard) {
                    return;
                }
            }
        }
    }
}

void PlatformThemePrivate::watchUnthemedAncestors(const QVarLengthArray<QQuickItem *, 4> &chain)
{
    // A themed ancestor watches its own parent and refreshes its descendants when it moves.
    // The same chain, as when a container leaves the tree or the tree is taken down: the watches
    // stay. A destroyed container never lingers here, as it takes its child off first, and that
    // child's parent change resolves this theme again.
    if (chain.size() == ancestorWatches.size()
        && std::equal(chain.cbegin(), chain.cend(), ancestorWatches.cbegin(), [](QQuickItem *item, const AncestorWatch &watch) {
               return item == watch.item;
           })) {
        return;
    }
    for (const AncestorWatch &watch : ancestorWatches) {
        QObject::disconnect(watch.connection);
    }
    ancestorWatches.clear();
    for (QQuickItem *item : chain) {
        ancestorWatches.append({item, connectToResolve(item, ItemSignals::get().parentChanged)});
    }
}

QMetaObject::Connection PlatformThemePrivate::connectToResolve(QQuickItem *item, int signalIndex)
{
    // By index to a slot: a connection to a lambda costs a slot object of its own, and every
    // themed item makes two or three.
    static const int slot = PlatformTheme::staticMetaObject.indexOfSlot("_k_resolveData()");
    return QMetaObject::connect(item, signalIndex, q, slot);
}

void PlatformThemePrivate::adoptData(const std::shared_ptr<PlatformThemeData> &oldData)
{
    DataChangedEvent event(q, oldData, data);
    QCoreApplication::sendEvent(q, &event);
}

void PlatformThemePrivate::refreshDescendants()
{
    setFlag(RefreshPendingFlag, false);
    if (QObject *attachee = q->parent()) {
        refreshBelow(attachee);
    }
}

void PlatformThemePrivate::refreshBelow(QObject *object)
{
    QVarLengthArray<QObject *, 8> children;
    for (QObject *child : object->children()) {
        if (!qobject_cast<PlatformTheme *>(child)) {
            children.append(child);
        }
    }
    // Resolving a theme runs handlers that may delete objects of this tree, so the children after
    // the first one with work to do are visited through guards. Before that nothing can have gone,
    // and most themed items have no children but their theme and attached objects.
    std::vector<QPointer<QObject>> guarded;
    int firstGuarded = children.size();
    for (int i = 0; i < children.size(); ++i) {
        QObject *child = i < firstGuarded ? children[i] : guarded[i - firstGuarded].data();
        if (!child) {
            continue;
        }
        PlatformTheme *theme = PlatformTheme::findAttached(child);
        if (!theme && child->children().isEmpty()) {
            continue;
        }
        if (firstGuarded == children.size()) {
            firstGuarded = i + 1;
            guarded.assign(children.cbegin() + firstGuarded, children.cend());
        }
        if (theme) {
            theme->d->resolveData();
        } else {
            refreshBelow(child);
        }
    }
}

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PlatformThemePrivate>(this))
{
    noteThemeCreated(this);
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        d->connectToResolve(item, ItemSignals::get().windowChanged);
        d->connectToResolve(item, ItemSignals::get().parentChanged);
    }
    d->resolveData();
}

PlatformTheme::~PlatformTheme()
{
    noteThemeDestroyed(this);
    d->releaseLocalGuards();
    forgetAccentOverrides(d->customColors.get());
    const bool colorsPending = d->testFlag(PlatformThemePrivate::ColorsChangedPendingFlag);
    const bool refreshPending = d->testFlag(PlatformThemePrivate::RefreshPendingFlag);
    if (colorsPending || refreshPending) {
        if (DeferredThemeWork *queue = DeferredThemeWork::forThread(false)) {
            if (colorsPending) {
                queue->forget(this, PlatformThemePrivate::Deferred::ColorSignals);
            }
            if (refreshPending) {
                queue->forget(this, PlatformThemePrivate::Deferred::RefreshDescendants);
            }
        }
    }
    if (d->data) {
        d->data->removeWatcher(this);
    }
}

void PlatformTheme::_k_resolveData()
{
    d->resolveData();
}

QColor PlatformTheme::textColor() const
{
    return d->color(PlatformThemeData::TextColor);
}

void PlatformTheme::setTextColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::TextColor, color);
}

void PlatformTheme::setCustomTextColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::TextColor, color);
}

QColor PlatformTheme::disabledTextColor() const
{
    return d->color(PlatformThemeData::DisabledTextColor);
}

void PlatformTheme::setDisabledTextColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::DisabledTextColor, color);
}

void PlatformTheme::setCustomDisabledTextColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::DisabledTextColor, color);
}

QColor PlatformTheme::highlightedTextColor() const
{
    return d->color(PlatformThemeData::HighlightedTextColor);
}

void PlatformTheme::setHighlightedTextColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::HighlightedTextColor, color);
}

void PlatformTheme::setCustomHighlightedTextColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::HighlightedTextColor, color);
}

QColor PlatformTheme::activeTextColor() const
{
    return d->color(PlatformThemeData::ActiveTextColor);
}

void PlatformTheme::setActiveTextColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::ActiveTextColor, color);
}

void PlatformTheme::setCustomActiveTextColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::ActiveTextColor, color);
}

QColor PlatformTheme::linkColor() const
{
    return d->color(PlatformThemeData::LinkColor);
}

void PlatformTheme::setLinkColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::LinkColor, color);
}

void PlatformTheme::setCustomLinkColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::LinkColor, color);
}

QColor PlatformTheme::visitedLinkColor() const
{
    return d->color(PlatformThemeData::VisitedLinkColor);
}

void PlatformTheme::setVisitedLinkColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::VisitedLinkColor, color);
}

void PlatformTheme::setCustomVisitedLinkColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::VisitedLinkColor, color);
}

QColor PlatformTheme::negativeTextColor() const
{
    return d->color(PlatformThemeData::NegativeTextColor);
}

void PlatformTheme::setNegativeTextColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::NegativeTextColor, color);
}

void PlatformTheme::setCustomNegativeTextColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::NegativeTextColor, color);
}

QColor PlatformTheme::neutralTextColor() const
{
    return d->color(PlatformThemeData::NeutralTextColor);
}

void PlatformTheme::setNeutralTextColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::NeutralTextColor, color);
}

void PlatformTheme::setCustomNeutralTextColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::NeutralTextColor, color);
}

QColor PlatformTheme::positiveTextColor() const
{
    return d->color(PlatformThemeData::PositiveTextColor);
}

void PlatformTheme::setPositiveTextColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::PositiveTextColor, color);
}

void PlatformTheme::setCustomPositiveTextColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::PositiveTextColor, color);
}

QColor PlatformTheme::backgroundColor() const
{
    return d->color(PlatformThemeData::BackgroundColor);
}

void PlatformTheme::setBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::BackgroundColor, color);
}

void PlatformTheme::setCustomBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::BackgroundColor, color);
}

QColor PlatformTheme::alternateBackgroundColor() const
{
    return d->color(PlatformThemeData::AlternateBackgroundColor);
}

void PlatformTheme::setAlternateBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::AlternateBackgroundColor, color);
}

void PlatformTheme::setCustomAlternateBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::AlternateBackgroundColor, color);
}

QColor PlatformTheme::highlightColor() const
{
    return d->color(PlatformThemeData::HighlightColor);
}

void PlatformTheme::setHighlightColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::HighlightColor, color);
}

void PlatformTheme::setCustomHighlightColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::HighlightColor, color);
}

QColor PlatformTheme::activeBackgroundColor() const
{
    return d->color(PlatformThemeData::ActiveBackgroundColor);
}

void PlatformTheme::setActiveBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::ActiveBackgroundColor, color);
}

void PlatformTheme::setCustomActiveBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::ActiveBackgroundColor, color);
}

QColor PlatformTheme::linkBackgroundColor() const
{
    return d->color(PlatformThemeData::LinkBackgroundColor);
}

void PlatformTheme::setLinkBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::LinkBackgroundColor, color);
}

void PlatformTheme::setCustomLinkBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::LinkBackgroundColor, color);
}

QColor PlatformTheme::visitedLinkBackgroundColor() const
{
    return d->color(PlatformThemeData::VisitedLinkBackgroundColor);
}

void PlatformTheme::setVisitedLinkBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::VisitedLinkBackgroundColor, color);
}

void PlatformTheme::setCustomVisitedLinkBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::VisitedLinkBackgroundColor, color);
}

QColor PlatformTheme::negativeBackgroundColor() const
{
    return d->color(PlatformThemeData::NegativeBackgroundColor);
}

void PlatformTheme::setNegativeBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::NegativeBackgroundColor, color);
}

void PlatformTheme::setCustomNegativeBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::NegativeBackgroundColor, color);
}

QColor PlatformTheme::neutralBackgroundColor() const
{
    return d->color(PlatformThemeData::NeutralBackgroundColor);
}

void PlatformTheme::setNeutralBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::NeutralBackgroundColor, color);
}

void PlatformTheme::setCustomNeutralBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::NeutralBackgroundColor, color);
}

QColor PlatformTheme::positiveBackgroundColor() const
{
    return d->color(PlatformThemeData::PositiveBackgroundColor);
}

void PlatformTheme::setPositiveBackgroundColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::PositiveBackgroundColor, color);
}

void PlatformTheme::setCustomPositiveBackgroundColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::PositiveBackgroundColor, color);
}

QColor PlatformTheme::focusColor() const
{
    return d->color(PlatformThemeData::FocusColor);
}

void PlatformTheme::setFocusColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::FocusColor, color);
}

void PlatformTheme::setCustomFocusColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::FocusColor, color);
}

QColor PlatformTheme::hoverColor() const
{
    return d->color(PlatformThemeData::HoverColor);
}

void PlatformTheme::setHoverColor(const QColor &color)
{
    d->setStyleColor(PlatformThemeData::HoverColor, color);
}

void PlatformTheme::setCustomHoverColor(const QColor &color)
{
    d->setCustomColor(PlatformThemeData::HoverColor, color);
}

namespace
{
// A wrong value from QML is reported with the file and line of the item the theme belongs to.
QQmlInfo warnMisuse(const PlatformTheme *theme)
{
    return qmlWarning(theme->parent() ? theme->parent() : theme);
}
}

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    return d->data ? ColorSet(d->data->colorSet) : Window;
}

void PlatformTheme::setColorSet(ColorSet colorSet)
{
    if (colorSet < View || colorSet >= ColorSetCount) {
        warnMisuse(this) << QStringLiteral("Ignoring invalid colour set %1").arg(int(colorSet));
        return;
    }
    d->setField(PlatformThemePrivate::ColorSetShift, colorSet);
    if (d->ownsData()) {
        d->data->setColorSet(this, colorSet);
    }
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->data ? ColorGroup(d->data->colorGroup) : Normal;
}

void PlatformTheme::setColorGroup(ColorGroup colorGroup)
{
    if (colorGroup < 0 || int(colorGroup) >= int(QPalette::NColorGroups)) {
        warnMisuse(this) << QStringLiteral("Ignoring invalid colour group %1").arg(int(colorGroup));
        return;
    }
    d->setField(PlatformThemePrivate::ColorGroupShift, colorGroup);
    if (d->ownsData()) {
        d->data->setColorGroup(this, colorGroup);
    }
}

bool PlatformTheme::inherit() const
{
    return d->testFlag(PlatformThemePrivate::InheritFlag);
}

void PlatformTheme::setInherit(bool inherit)
{
    if (inherit == this->inherit()) {
        return;
    }
    d->setFlag(PlatformThemePrivate::InheritFlag, inherit);
    d->resolveData();
    Q_EMIT inheritChanged(inherit);
}

QFont PlatformTheme::defaultFont() const
{
    return d->data ? d->data->defaultFont : QFont();
}

void PlatformTheme::setDefaultFont(const QFont &font)
{
    if (d->data) {
        d->data->setDefaultFont(this, font);
    }
}

QFont PlatformTheme::smallFont() const
{
    return d->data ? d->data->smallFont : QFont();
}

void PlatformTheme::setSmallFont(const QFont &font)
{
    if (d->data) {
        d->data->setSmallFont(this, font);
    }
}

QPalette PlatformTheme::palette() const
{
    if (!d->data) {
        return QPalette();
    }
    QPalette palette = d->data->palette;
    if (d->customColors) {
        for (const auto &entry : *d->customColors) {
            PlatformThemeData::applyToPalette(palette, ColorRole(entry.first), entry.second);
        }
    }
    return palette;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QQuickPalette *PlatformTheme::quickPalette() const
{
    auto palette = findChild<QQuickPalette *>(QString(), Qt::FindDirectChildrenOnly);
    if (!palette) {
        palette = new QQuickPalette(const_cast<PlatformTheme *>(this));
    }
    palette->fromQPalette(this->palette());
    return palette;
}
#endif

void PlatformTheme::setPalette(const QPalette &palette)
{
    Q_UNUSED(palette);
}

QIcon PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    Q_UNUSED(customColor);
    return QIcon::fromTheme(name);
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->testFlag(PlatformThemePrivate::SupportsIconColoringFlag);
}

void PlatformTheme::setSupportsIconColoring(bool supports)
{
    d->setFlag(PlatformThemePrivate::SupportsIconColoringFlag, supports);
}

std::shared_ptr<PlatformThemeData> PlatformTheme::data() const
{
    return d->data;
}

PlatformTheme *PlatformTheme::findAttached(const QObject *object)
{
    if (!object) {
        return nullptr;
    }
    // Known only once the QML module has registered the type; looked up until then.
    static QQmlAttachedPropertiesFunc attachedFunction = nullptr;
    if (!attachedFunction) {
        attachedFunction = qmlAttachedPropertiesFunction(nullptr, &PlatformTheme::staticMetaObject);
        if (!attachedFunction) {
            return nullptr;
        }
    }
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject(const_cast<QObject *>(object), attachedFunction, false));
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    if (LumoranaPluginFactory *factory = LumoranaPluginFactory::findPlugin()) {
        if (PlatformTheme *theme = factory->createThemeObject(object)) {
            return theme;
        }
    }
    return new BasicTheme(object);
}

bool PlatformTheme::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == DataChangedEvent::type) {
        auto changed = static_cast<DataChangedEvent *>(event);
        if (changed->sender != this) {
            return false;
        }
        if (changed->oldValue) {
            changed->oldValue->removeWatcher(this);
        }
        if (const std::shared_ptr<PlatformThemeData> data = changed->newValue) {
            data->addWatcher(this);
            // Scheduled first, so that only signals follow the state.
            d->scheduleColorsChanged();
            // A handler may destroy this theme; the signals after it are then not sent.
            PlatformThemePrivate::LocalGuard guard(d.get());
            Q_EMIT colorSetChanged(ColorSet(data->colorSet));
            if (guard) {
                Q_EMIT colorGroupChanged(ColorGroup(data->colorGroup));
            }
            if (guard) {
                Q_EMIT defaultFontChanged(data->defaultFont);
            }
            if (guard) {
                Q_EMIT smallFontChanged(data->smallFont);
            }
        }
        return true;
    }
    if (type == ColorSetChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorSetChanged(ColorSet(d->data->colorSet));
        }
        return true;
    }
    if (type == ColorGroupChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorGroupChanged(ColorGroup(d->data->colorGroup));
        }
        return true;
    }
    if (type == ColorChangedEvent::type) {
        d->scheduleColorsChanged();
        return true;
    }
    if (type == FontChangedEvent::type) {
        if (const std::shared_ptr<PlatformThemeData> data = d->data) {
            PlatformThemePrivate::LocalGuard guard(d.get());
            Q_EMIT defaultFontChanged(data->defaultFont);
            if (guard) {
                Q_EMIT smallFontChanged(data->smallFont);
            }
        }
        return true;
    }
    return QObject::event(event);
}
}
