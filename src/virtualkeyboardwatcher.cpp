// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "virtualkeyboardwatcher.h"
#include "processwideinstance_p.h"

namespace Lumorana
{
// Keeps the virtual keyboard state as plain flags, all false at first, behind one lazily created
// shared watcher. The getters read the flags directly, while the two setters store a new value and
// then tell listeners.
class VirtualKeyboardWatcherPrivate
{
public:
    bool available = false;
    bool enabled = false;
    bool active = false;
    bool visible = false;
    bool willShowOnActive = false;
};

namespace
{
ProcessWideInstance<VirtualKeyboardWatcher> s_instance;
}

VirtualKeyboardWatcher::VirtualKeyboardWatcher(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<VirtualKeyboardWatcherPrivate>())
{
}

VirtualKeyboardWatcher::~VirtualKeyboardWatcher() = default;

VirtualKeyboardWatcher *VirtualKeyboardWatcher::self()
{
    return s_instance.get([] {
        // Created without a parent, so no other QObject deletes it.
        return new VirtualKeyboardWatcher;
    });
}

bool VirtualKeyboardWatcher::available() const
{
    return d->available;
}

bool VirtualKeyboardWatcher::enabled() const
{
    return d->enabled;
}

void VirtualKeyboardWatcher::setEnabled(bool enabled)
{
    // Setting the current value again emits nothing, which also stops two-way bindings from
    // looping.
    if (d->enabled == enabled) {
        return;
    }
    d->enabled = enabled;
    Q_EMIT enabledChanged();
}

bool VirtualKeyboardWatcher::active() const
{
    return d->active;
}

void VirtualKeyboardWatcher::setActive(bool active)
{
    if (d->active == active) {
        return;
    }
    // Stored before the signal, so a slot calling active() already sees the new value.
    d->active = active;
    Q_EMIT activeChanged();
}

bool VirtualKeyboardWatcher::visible() const
{
    return d->visible;
}

bool VirtualKeyboardWatcher::willShowOnActive() const
{
    return d->willShowOnActive;
}
}
