// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// A stand-in for the desktop portal's settings on a private session bus: it answers the
// colour-scheme setting, and each number written to its standard input becomes the new value,
// announced with SettingChanged as the real portal does. With --without-read-one it offers only
// the older Read call.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

namespace
{
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
}

// The calls both kinds of portal know.
class OldSettings : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint value = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (!known(group, key)) {
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }

Q_SIGNALS:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

protected:
    bool known(const QString &group, const QString &key)
    {
        if (group == appearanceNamespace && key == colorSchemeKey) {
            return true;
        }
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
        return false;
    }
};

class Settings : public OldSettings
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        if (!known(group, key)) {
            return {};
        }
        return QDBusVariant(value);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Qt 6 relays a signal's variant argument only of a registered type.
    qRegisterMetaType<QDBusVariant>();
    const bool withoutReadOne = app.arguments().contains(QStringLiteral("--without-read-one"));
    OldSettings *settings = withoutReadOne ? new OldSettings : new Settings;
    settings->setParent(&app);
    const int initial = app.arguments().indexOf(QStringLiteral("--value"));
    if (initial > 0 && initial + 1 < app.arguments().size()) {
        settings->value = app.arguments().at(initial + 1).toUInt();
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), settings,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        QTextStream(stderr) << "fakeportal: cannot register on the session bus\n";
        return 1;
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof(buffer) - 1);
        if (length <= 0) {
            app.quit();
            return;
        }
        buffer[length] = 0;
        settings->value = QByteArray(buffer).trimmed().toUInt();
        Q_EMIT settings->SettingChanged(appearanceNamespace, colorSchemeKey, QDBusVariant(settings->value));
    });
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}

#include "fakeportal.moc"
