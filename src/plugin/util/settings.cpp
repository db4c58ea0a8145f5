// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "settings.h"

#include <environmentflag_p.h>
#include <processwideinstance_p.h>
#include <tabletmodewatcher.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
// The native menu bar probe is only offered by the platform theme, which has no public API.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>

using Lumorana::TabletModeWatcher;

class Settings::Private
{
public:
    bool tabletModeAvailable = false;
    bool mobile = false;
    bool tabletMode = false;
    bool transientTouchInput = false;
    bool hasPlatformMenuBar = false;
    QString style;
    int scrollLines = 3;
};

namespace
{
Lumorana::ProcessWideInstance<Settings> s_instance;

bool probePlatformMenuBar()
{
    QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    if (!theme) {
        return false;
    }
    QPlatformMenuBar *menuBar = theme->createPlatformMenuBar();
    if (!menuBar) {
        return false;
    }
    menuBar->deleteLater();
    return true;
}

const int maximumScrollLines = 100;

// The user's wheel setting from the desktop-wide configuration: 3 lines unless it says otherwise.
int readScrollLines()
{
    const QString path = QStandardPaths::locate(QStandardPaths::ConfigLocation, QStringLiteral("zeqglobals"));
    if (path.isEmpty() || !QFile::exists(path)) {
        return 3;
    }
    QSettings globals(path, QSettings::IniFormat);
    globals.beginGroup(QStringLiteral("ZEQ"));
    const int lines = globals.value(QStringLiteral("WheelScrollLines"), 3).toInt();
    // More than a hundred lines a notch scrolls past any page; beyond that the value only
    // overflows the arithmetic of whoever multiplies it by a line height.
    return qBound(1, lines, maximumScrollLines);
}
}

Settings::Settings()
    : QObject(nullptr)
    , d(std::make_unique<Private>())
{
    TabletModeWatcher *watcher = TabletModeWatcher::self();
    if (watcher) {
        d->tabletModeAvailable = watcher->isTabletModeAvailable();
        connect(watcher, &TabletModeWatcher::tabletModeAvailableChanged, this, &Settings::setTabletModeAvailable);
        d->tabletMode = watcher->isTabletMode();
        connect(watcher, &TabletModeWatcher::tabletModeChanged, this, &Settings::setTabletMode);
    }
#ifdef Q_OS_ANDROID
    d->mobile = true;
#else
    d->mobile = false;
#endif
    const int forcedMobile = Lumorana::environmentFlag("LUMORANA_MOBILE");
    if (forcedMobile >= 0) {
        d->mobile = forcedMobile == 1;
    }
    // Off tablet mode a touch screen may still be used now and then: the application's input
    // tells when. Only a GUI application has such input.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    d->hasPlatformMenuBar = probePlatformMenuBar();
    d->scrollLines = readScrollLines();
}

Settings::~Settings() = default;

Settings *Settings::self()
{
    return s_instance.get([] {
        return new Settings;
    });
}

bool Settings::isTabletModeAvailable() const
{
    return d->tabletModeAvailable;
}

void Settings::setTabletModeAvailable(bool available)
{
    if (d->tabletModeAvailable == available) {
        return;
    }
    d->tabletModeAvailable = available;
    Q_EMIT tabletModeAvailableChanged();
}

bool Settings::isMobile() const
{
    return d->mobile;
}

void Settings::setIsMobile(bool mobile)
{
    if (d->mobile == mobile) {
        return;
    }
    d->mobile = mobile;
    Q_EMIT isMobileChanged();
}

bool Settings::tabletMode() const
{
    return d->tabletMode;
}

void Settings::setTabletMode(bool tablet)
{
    if (d->tabletMode == tablet) {
        return;
    }
    d->tabletMode = tablet;
    Q_EMIT tabletModeChanged();
    // Without transient touch input, hasTransientTouchInput is the tablet mode itself.
    if (!d->transientTouchInput) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::hasPlatformMenuBar() const
{
    return d->hasPlatformMenuBar;
}

bool Settings::hasTransientTouchInput() const
{
    return d->tabletMode || d->transientTouchInput;
}

void Settings::setTransientTouchInput(bool touch)
{
    if (d->transientTouchInput == touch) {
        return;
    }
    d->transientTouchInput = touch;
    // In tablet mode the property is true either way.
    if (!d->tabletMode) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::eventFilter(QObject *watched, QEvent *event)
{
    bool touch = d->transientTouchInput;
    switch (event->type()) {
    case QEvent::TouchBegin:
        touch = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        // Touch arrives as synthesized mouse events too; only a real mouse ends touch use.
        if (static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventNotSynthesized) {
            touch = false;
        }
        break;
    default:
        break;
    }
    // After the event: the form it switches may rebuild the very items the event is delivered to.
    if (touch != d->transientTouchInput) {
        QMetaObject::invokeMethod(
            this,
            [this, touch] {
                setTransientTouchInput(touch);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

QString Settings::style() const
{
    return d->style;
}

void Settings::setStyle(const QString &style)
{
    d->style = style;
}

int Settings::mouseWheelScrollLines() const
{
    return d->scrollLines;
}

QStringList Settings::information() const
{
    return {
        tr("Zeq Frameworks %1").arg(QStringLiteral(LUMORANA_VERSION_STRING)),
        tr("The %1 windowing system").arg(QGuiApplication::platformName()),
        tr("Qt %2 (built against %3)").arg(QString::fromLocal8Bit(qVersion()), QStringLiteral(QT_VERSION_STR)),
    };
}

QVariant Settings::applicationWindowIcon() const
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) {
        return QVariant();
    }
    return QVariant::fromValue(icon);
}
