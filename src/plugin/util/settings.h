// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SETTINGS_H
#define SETTINGS_H

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <memory>

// Tells QML what kind of device and environment the application runs on. One instance per
// process, shared by every engine.
class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY isMobileChanged FINAL)
    Q_PROPERTY(bool tabletMode READ tabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool hasPlatformMenuBar READ hasPlatformMenuBar CONSTANT FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(QString style READ style CONSTANT FINAL)
    Q_PROPERTY(int mouseWheelScrollLines READ mouseWheelScrollLines CONSTANT FINAL)
    Q_PROPERTY(QStringList information READ information CONSTANT FINAL)
    Q_PROPERTY(QVariant applicationWindowIcon READ applicationWindowIcon CONSTANT FINAL)

public:
    ~Settings() override;

    // The process-wide instance, created on first use; null once the plugin is being unloaded.
    static Settings *self();

    bool isTabletModeAvailable() const;
    void setTabletModeAvailable(bool available);
    bool isMobile() const;
    void setIsMobile(bool mobile);
    bool tabletMode() const;
    void setTabletMode(bool tablet);
    bool hasPlatformMenuBar() const;
    bool hasTransientTouchInput() const;
    // For platform integrations that see a touch screen used now and then.
    void setTransientTouchInput(bool touch);
    QString style() const;
    void setStyle(const QString &style);
    int mouseWheelScrollLines() const;
    QStringList information() const;
    QVariant applicationWindowIcon() const;

protected:
    // Watches the application's input for hasTransientTouchInput.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void tabletModeAvailableChanged();
    void tabletModeChanged();
    void isMobileChanged();
    void hasTransientTouchInputChanged();

private:
    Settings();

    class Private;
    std::unique_ptr<Private> d;
};

#endif
