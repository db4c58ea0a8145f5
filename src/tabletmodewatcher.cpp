// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "tabletmodewatcher.h"
#include "environmentflag_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QVector>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QInputDevice>
#else
#include <QTouchDevice>
#endif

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
// A touch screen (not a touch pad) is what could put the machine in tablet use.
bool hasTouchScreen()
{
    // Without a GUI application there is no platform to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return false;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const auto devices = QInputDevice::devices();
    for (const QInputDevice *device : devices) {
        if (device->type() == QInputDevice::DeviceType::TouchScreen) {
            return true;
        }
    }
#else
    const auto devices = QTouchDevice::devices();
    for (const QTouchDevice *device : devices) {
        if (device->type() == QTouchDevice::TouchScreen) {
            return true;
        }
    }
#endif
    return false;
}
}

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
#ifndef Q_OS_ANDROID
    // A desktop session is not in tablet use unless its platform says so, and no desktop
    // platform Qt runs on reports it: the form stays the desktop's until an integration (or
    // the user, through LUMORANA_TABLET_MODE) switches it.
    d->tabletModeAvailable = hasTouchScreen();
    d->tabletMode = false;
#endif
    const int forced = environmentFlag("LUMORANA_TABLET_MODE");
    if (forced >= 0) {
        d->tabletMode = forced == 1;
        d->tabletModeAvailable = d->tabletModeAvailable || d->tabletMode;
    }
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
