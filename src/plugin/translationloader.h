#ifndef TRANSLATIONLOADER_H
#define TRANSLATIONLOADER_H

#include <QString>

// The module's own catalogues, "liblumorana2plugin_qt.qm" per language inside the application
// package. Loading starts by itself when the application object starts.
namespace TranslationLoader
{
// Installs the catalogue of one language; false when it is missing or unreadable.
bool loadLanguage(const QString &language);

// Installs "en" and then the best catalogue for the system locale. The first load also starts
// watching for locale changes.
void loadTranslations(bool firstLoad);
}

#endif
