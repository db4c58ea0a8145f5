// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef INPUTMETHOD_H
#define INPUTMETHOD_H

#include <QObject>
#include <memory>

// What QML learns about the virtual keyboard: a per-engine copy of the process-wide watcher.
// Writes to enabled and active stay in this copy; the watcher's next change overwrites them.
class InputMethod : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged FINAL)

public:
    explicit InputMethod(QObject *parent = nullptr);
    ~InputMethod() override;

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
    class Private;
    std::unique_ptr<Private> d;
};

#endif
