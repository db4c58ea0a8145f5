#include "translationloader.h"
#include "languagechangewatcher.h"
#include "loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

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
        auto watcher = new LanguageChangeWatcher(app);
        watcher->setLocaleName(QLocale::system().name());
        app->installEventFilter(watcher);
    }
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
    auto loader = new Loader;
    loader->moveToThread(app->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}
}

Q_COREAPP_STARTUP_FUNCTION(startUp)
