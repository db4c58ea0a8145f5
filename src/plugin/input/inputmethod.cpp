// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "inputmethod.h"

#include <virtualkeyboardwatcher.h>

using Lumorana::VirtualKeyboardWatcher;

class InputMethod::Private
{
public:
    bool available = false;
    bool enabled = false;
    bool active = false;
    bool visible = false;
};

InputMethod::InputMethod(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();
    if (!watcher) {
        // The core library is going away; keep the all-false defaults.
        return;
    }

    // The watcher's value always wins, so its signal is relayed even when the copy already agreed.
    connect(watcher, &VirtualKeyboardWatcher::availableChanged, this, [this, watcher]() {
        d->available = watcher->available();
        Q_EMIT availableChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::enabledChanged, this, [this, watcher]() {
        d->enabled = watcher->enabled();
        Q_EMIT enabledChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::activeChanged, this, [this, watcher]() {
        d->active = watcher->active();
        Q_EMIT activeChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::visibleChanged, this, [this, watcher]() {
        d->visible = watcher->visible();
        Q_EMIT visibleChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::willShowOnActiveChanged, this, &InputMethod::willShowOnActiveChanged);

    d->available = watcher->available();
    d->enabled = watcher->enabled();
    d->active = watcher->active();
    d->visible = watcher->visible();
}

InputMethod::~InputMethod() = default;

bool InputMethod::available() const
{
    return d->available;
}

bool InputMethod::enabled() const
{
    return d->enabled;
}

void InputMethod::setEnabled(bool enabled)
{
    if (d->enabled == enabled) {
        return;
    }
    d->enabled = enabled;
    Q_EMIT enabledChanged();
}

bool InputMethod::active() const
{
    return d->active;
}

void InputMethod::setActive(bool active)
{
    if (d->active == active) {
        return;
    }
    d->active = active;
    Q_EMIT activeChanged();
}

bool InputMethod::visible() const
{
    return d->visible;
}

bool InputMethod::willShowOnActive() const
{
    VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();
    return watcher && watcher->willShowOnActive();
}
