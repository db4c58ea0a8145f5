// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "appearance.h"
#include "processwideinstance_p.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

#ifdef LUMORANA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace Lumorana
{
namespace
{
ProcessWideInstance<Appearance> s_instance;

#ifdef LUMORANA_HAVE_DBUS
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// The portal answers at once or not at all; a missing one must not hold up the first window.
const int portalTimeout = 1000;

// Read wraps the value in one variant more than ReadOne does; either way, the innermost value.
QVariant unwrap(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}
#endif

// The portal's colour-scheme values.
enum PortalScheme {
    NoPreference = 0,
    PreferDark = 1,
    PreferLight = 2,
};
}

class AppearancePrivate : public QObject
{
    Q_OBJECT

public:
    explicit AppearancePrivate(Appearance *q)
        : q(q)
    {
    }

    // The portal's colour-scheme setting, or -1 when no portal answers.
    int readPortal();

public Q_SLOTS:
#ifdef LUMORANA_HAVE_DBUS
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        if (group == appearanceNamespace && key == colorSchemeKey) {
            portalScheme = unwrap(value.variant()).toInt();
            q->updateDark();
        }
    }
#endif

public:
    Appearance *const q;
    Appearance::ColorScheme scheme = Appearance::System;
    QColor accent;
    int portalScheme = -1;
    bool dark = false;
};

int AppearancePrivate::readPortal()
{
#ifdef LUMORANA_HAVE_DBUS
    // A desktop session announces its bus; without one, asking would start a bus of its own
    // (D-Bus autolaunch) only to find no portal on it.
    const QString runtimeBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !QFileInfo::exists(runtimeBus)) {
        return -1;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return -1;
    }
    // Followed live from here on, whichever of the calls below answers. Qt 6 relays a variant
    // argument only of a registered type.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    // ReadOne is the current call; portals older than it only know Read.
    for (const QString &method : {QStringLiteral("ReadOne"), QStringLiteral("Read")}) {
        QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, method);
        call << appearanceNamespace << colorSchemeKey;
        const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeout);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            return unwrap(reply.arguments().constFirst()).toInt();
        }
        // Only an unknown method is worth the older call; a missing portal or setting is final.
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            break;
        }
    }
#endif
    return -1;
}

Appearance::Appearance()
    : QObject(nullptr)
    , d(std::make_unique<AppearancePrivate>(this))
{
    d->portalScheme = d->readPortal();
    // Without a portal the palette stands for the desktop's preference, and may change with it.
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    d->dark = systemPrefersDark();
}

Appearance::~Appearance() = default;

Appearance *Appearance::self()
{
    return s_instance.get([] {
        return new Appearance;
    });
}

Appearance::ColorScheme Appearance::colorScheme() const
{
    return d->scheme;
}

void Appearance::setColorScheme(ColorScheme scheme)
{
    if (d->scheme == scheme) {
        return;
    }
    d->scheme = scheme;
    Q_EMIT colorSchemeChanged();
    updateDark();
}

bool Appearance::isDark() const
{
    return d->dark;
}

QColor Appearance::accentColor() const
{
    return d->accent;
}

void Appearance::setAccentColor(const QColor &color)
{
    // Every invalid colour means the same: the scheme's own accent.
    if (d->accent == color || (!d->accent.isValid() && !color.isValid())) {
        return;
    }
    d->accent = color.isValid() ? color : QColor();
    Q_EMIT accentColorChanged();
}

void Appearance::resetAccentColor()
{
    setAccentColor(QColor());
}

bool Appearance::systemPrefersDark() const
{
    if (d->portalScheme == PreferDark || d->portalScheme == PreferLight) {
        return d->portalScheme == PreferDark;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return false;
    }
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

void Appearance::updateDark()
{
    const bool dark = d->scheme == System ? systemPrefersDark() : d->scheme == Dark;
    if (d->dark == dark) {
        return;
    }
    d->dark = dark;
    Q_EMIT darkChanged();
}

bool Appearance::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance()) {
        updateDark();
    }
    return QObject::eventFilter(watched, event);
}
}

#include "appearance.moc"
