#include "languagechangewatcher.h"
#include "translationloader.h"

#include <QEvent>
#include <QLocale>

QString LanguageChangeWatcher::localeName() const
{
    return m_localeName;
}

void LanguageChangeWatcher::setLocaleName(const QString &name)
{
    m_localeName = name;
}

bool LanguageChangeWatcher::eventFilter(QObject *watched, QEvent *event)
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
