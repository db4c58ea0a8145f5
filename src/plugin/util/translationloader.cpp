// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "translationloader.h"
#include "languagechangeeventfilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QTranslator>

#include <utility>

namespace
{
const QLatin1String english("en");

// The catalogue of one language, loaded but not yet installed; null when it is missing or
// unreadable.
QTranslator *readCatalogue(const QString &language)
{
    const QString path = QStringLiteral("assets:/share/locale/") + language + QStringLiteral("/LC_MESSAGES/liblumorana2plugin_qt.qm");
    if (!QFile::exists(path)) {
        return nullptr;
    }
    auto translator = new QTranslator(QCoreApplication::instance());
    // Exactly this file: empty delimiters and suffix stop QTranslator from trying similar names.
    if (!translator->load(path, QString(), QStringLiteral(""), QStringLiteral(""))) {
        delete translator;
        return nullptr;
    }
    return translator;
}

// The module's installed catalogues and the system locale they were chosen for.
class LanguageChangeWatcher : public QObject
{
public:
    using QObject::QObject;

    void load();
    void languageChanged();

private:
    QString m_localeName;
    // "en" stays for every locale; below the locale's own catalogue it serves what that lacks.
    QPointer<QTranslator> m_english;
    // The locale's own catalogue and its language, replaced whenever the locale moves.
    QPointer<QTranslator> m_translator;
    QString m_language;
};

// The application's watcher, made by the first load.
QPointer<LanguageChangeWatcher> s_watcher;

void LanguageChangeWatcher::load()
{
    // Installing and removing catalogues sends language changes; with the name stored first they
    // find nothing to do.
    m_localeName = QLocale::system().name();

    if (!m_english) {
        m_english = readCatalogue(english);
        if (m_english) {
            QCoreApplication::installTranslator(m_english);
        }
    }

    const QLocale system = QLocale::system();
    const QString name = system.name();
    QStringList candidates;
    if (name != english) {
        candidates << name << system.bcp47Name();
        const int underscore = name.indexOf(QLatin1Char('_'));
        if (underscore >= 1) {
            candidates << name.left(underscore);
        }
    }

    // The first candidate that is in place already or loads wins.
    QString chosen;
    QTranslator *translator = nullptr;
    for (const QString &language : std::as_const(candidates)) {
        if ((m_translator && language == m_language) || (m_english && language == english)) {
            chosen = language;
            break;
        }
        translator = readCatalogue(language);
        if (translator) {
            chosen = language;
            break;
        }
    }
    // Another locale with the same catalogue (de_DE after de_AT) keeps the one in place.
    if (m_translator && chosen == m_language) {
        return;
    }

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = translator;
    m_language = translator ? chosen : QString();
    if (translator) {
        QCoreApplication::installTranslator(translator);
    }
}

void LanguageChangeWatcher::languageChanged()
{
    if (QLocale::system().name() != m_localeName) {
        load();
    }
}
}

namespace TranslationLoader
{
void loadTranslations(bool firstLoad)
{
    if (firstLoad && !s_watcher) {
        QCoreApplication *app = QCoreApplication::instance();
        s_watcher = new LanguageChangeWatcher(app);
        LanguageChangeEventFilter::instance();
    }
    if (s_watcher) {
        s_watcher->load();
    }
}

void languageChanged()
{
    if (s_watcher) {
        s_watcher->languageChanged();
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
    QMetaObject::invokeMethod(
        app,
        []() {
            TranslationLoader::loadTranslations(true);
        },
        Qt::QueuedConnection);
}
}

Q_COREAPP_STARTUP_FUNCTION(startUp)
