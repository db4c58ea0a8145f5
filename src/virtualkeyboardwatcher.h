// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_VIRTUALKEYBOARDWATCHER_H
#define LUMORANA_VIRTUALKEYBOARDWATCHER_H

#include "lumorana_export.h"

#include <QObject>
#include <memory>

namespace Lumorana
{
class VirtualKeyboardWatcherPrivate;

/**
 * The process-wide state of the virtual keyboard: whether one exists, is enabled, active and
 * visible, and whether it will show when an input field becomes active.
 */
class LUMORANA_EXPORT VirtualKeyboardWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged FINAL)

public:
    explicit VirtualKeyboardWatcher(QObject *parent = nullptr);
    ~VirtualKeyboardWatcher() override;

    // The single instance, created on first use; null once the library is being unloaded.
    static VirtualKeyboardWatcher *self();

    bool available() const;
    bool enabled() const;
    void setEnabled(bool enabled);
    bool active() const;
    void setActive(bool active);
    bool visible() const;
    bool willShowOnActive() const;

Q_SIGNALS:
    void availableChanged();
    void enabledChanged();
    void activeChanged();
    void visibleChanged();
    void willShowOnActiveChanged();

private:
    std::unique_ptr<VirtualKeyboardWatcherPrivate> d;
};
}

#endif
