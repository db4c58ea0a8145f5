#include "translationloader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTranslator>

namespace
{
// Loads the catalogues again when a language change comes with a new system locale.
class LocaleWatcher : public QObject
{
public:
    explicit LocaleWatcher(QObject *parent)
        : QObject(parent)
        , m_localeName(QLocale::system().name())
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            const QString name = QLocale::system().name();
            // Installing a catalogue sends another language change; the name is stored first so
            // that one finds nothing to do.
            if (name != m_localeName) {
                m_localeName = name;
                TranslationLoader::loadTranslations(false);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The system locale the installed catalogues were chosen for.
    QString m_localeName;
};

// Reports the application's language changes; never consumes the event.
class LanguageChangeRelay : public QObject
{
public:
    explicit LanguageChangeRelay(std::function<void()> callback)
        : m_callback(std::move(callback))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
            m_callback();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_callback;
};
}

namespace TranslationLoader
{
bool loadLanguage(const QString &language)
{
    const QString path = QStringLiteral("assets:/share/locale/") + language + QStringLiteral("/LC_MESSAGES/liblumorana2plugin_qt.qm");
    if (!QFile::exists(path)) {
        return false;
    }
    auto translator = new QTranslator(QCoreApplication::instance());
    // Exactly this file: empty delimiters and suffix stop QTranslator from trying similar names.
    if (!translator->load(path, QString(), QStringLiteral(""), QStringLiteral(""))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void loadTranslations(bool firstLoad)
{
    loadLanguage(QStringLiteral("en"));

    const QLocale system = QLocale::system();
    const QString name = system.name();
    if (name != QLatin1String("en")) {
        const int underscore = name.indexOf(QLatin1Char('_'));
        if (!loadLanguage(name) && !loadLanguage(system.bcp47Name()) && underscore >= 1) {
            loadLanguage(name.left(underscore));
        }
    }

    if (firstLoad) {
        QCoreApplication *app = QCoreApplication::instance();
        app->installEventFilter(new LocaleWatcher(app));
    }
}

void watchLanguageChanges(std::function<void()> callback)
{
    QCoreApplication *app = QCoreApplication::instance();
    // On the application thread, so that the callback runs there.
    auto relay = new LanguageChangeRelay(std::move(callback));
    relay->moveToThread(app->thread());
    relay->setParent(app);
    app->installEventFilter(relay);
}
}

namespace
{
// The library may be loaded on a QML loader thread; translators belong to the application thread.
void startUp()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread()) {
        TranslationLoader::loadTranslations(true);
        return;
    }
    QMetaObject::invokeMethod(
        app,
        []() {
            TranslationLoader::loadTranslations(true);
        },
        Qt::QueuedConnection);
}
}

Q_COREAPP_STARTUP_FUNCTION(startUp)
