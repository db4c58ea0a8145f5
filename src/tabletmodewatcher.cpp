/*
 * Keeps the process-wide tablet state and announces changes in two ways: Qt signals for connected
 * objects and a custom event for registered watchers. The instance is built on the first call to
 * self(), which also registers the event type.
 */
#include "tabletmodewatcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVector>

namespace Lumorana
{
QEvent::Type TabletModeChangedEvent::type = QEvent::None;

// Copies the static type at construction, so the watcher must exist first; before that the type is
// still QEvent::None.
TabletModeChangedEvent::TabletModeChangedEvent(bool tablet)
    : QEvent(TabletModeChangedEvent::type)
    , tablet(tablet)
{
}

TabletModeChangedEvent::~TabletModeChangedEvent() = default;

class TabletModeWatcherPrivate
{
public:
    bool tabletModeAvailable = true;
    bool tabletMode = true;
    QVector<QObject *> watchers;
};

namespace
{
// Owns the instance until the library is unloaded; null afterwards.
struct TabletModeWatcherHolder {
    ~TabletModeWatcherHolder()
    {
        delete instance;
        instance = nullptr;
        // Stops self() from building a new instance during static destruction; callers get null
        // instead.
        destroyed = true;
    }
    TabletModeWatcher *instance = nullptr;
    bool destroyed = false;
};
TabletModeWatcherHolder s_holder;
}

TabletModeWatcher::TabletModeWatcher()
    : QObject(nullptr)
    , d(std::make_unique<TabletModeWatcherPrivate>())
{
    TabletModeChangedEvent::type = static_cast<QEvent::Type>(QEvent::registerEventType());
}

TabletModeWatcher::~TabletModeWatcher() = default;

TabletModeWatcher *TabletModeWatcher::self()
{
    if (!s_holder.instance && !s_holder.destroyed) {
        s_holder.instance = new TabletModeWatcher;
    }
    return s_holder.instance;
}

bool TabletModeWatcher::isTabletModeAvailable() const
{
    return d->tabletModeAvailable;
}

bool TabletModeWatcher::isTabletMode() const
{
    return d->tabletMode;
}

void TabletModeWatcher::addWatcher(QObject *watcher)
{
    // Stores a bare pointer without ownership, so an object must be removed before it is
    // destroyed.
    d->watchers.append(watcher);
}

void TabletModeWatcher::removeWatcher(QObject *watcher)
{
    d->watchers.removeAll(watcher);
}

void TabletModeWatcher::setTabletModeAvailable(bool available)
{
    if (d->tabletModeAvailable == available) {
        return;
    }
    d->tabletModeAvailable = available;
    Q_EMIT tabletModeAvailableChanged(available);
}

void TabletModeWatcher::setTabletMode(bool tablet)
{
    if (d->tabletMode == tablet) {
        return;
    }
    // Stored before notifying, so handlers read the new state and setting the same value again
    // returns early.
    d->tabletMode = tablet;
    // The watcher lives for the whole process: no handler can take it away.
    Q_EMIT tabletModeChanged(tablet);
    // A watcher may unregister itself while handling the event: walk a copy.
    const QVector<QObject *> watchers = d->watchers;
    for (QObject *watcher : watchers) {
        // Skips watchers removed by an earlier handler, which may already be deleted.
        if (!d->watchers.contains(watcher)) {
            continue;
        }
        // sendEvent delivers synchronously and takes no ownership, so a stack event is enough.
        TabletModeChangedEvent event(tablet);
        QCoreApplication::sendEvent(watcher, &event);
    }
}
}
