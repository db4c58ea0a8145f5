// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_TABLETMODEWATCHER_H
#define LUMORANA_TABLETMODEWATCHER_H

#include "lumorana_export.h"

#include <QEvent>
#include <QObject>
#include <memory>

namespace Lumorana
{
class TabletModeWatcherPrivate;

/**
 * Sent to registered watchers when the tablet mode changes.
 */
class LUMORANA_EXPORT TabletModeChangedEvent : public QEvent
{
public:
    explicit TabletModeChangedEvent(bool tablet);
    ~TabletModeChangedEvent() override;

    bool tablet;

    static QEvent::Type type;
};

/**
 * The process-wide answer to whether the device can switch to tablet use and whether it is in it.
 */
class LUMORANA_EXPORT TabletModeWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged FINAL)
    Q_PROPERTY(bool tabletMode READ isTabletMode NOTIFY tabletModeChanged FINAL)

public:
    ~TabletModeWatcher() override;
    static TabletModeWatcher *self();

    bool isTabletModeAvailable() const;
    bool isTabletMode() const;

    // Registers an object to receive a TabletModeChangedEvent on every change; duplicates allowed.
    void addWatcher(QObject *watcher);
    // Removes every registration of watcher.
    void removeWatcher(QObject *watcher);

    // For platform integrations that learn the state from the system. The default is tablet use on
    // Android and the desktop form elsewhere; LUMORANA_TABLET_MODE=0|1 forces either.
    void setTabletModeAvailable(bool available);
    void setTabletMode(bool tablet);

Q_SIGNALS:
    void tabletModeAvailableChanged(bool tabletModeAvailable);
    void tabletModeChanged(bool tabletMode);

private:
    TabletModeWatcher();
    std::unique_ptr<TabletModeWatcherPrivate> d;
};
}

#endif
