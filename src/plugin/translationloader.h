#ifndef TRANSLATIONLOADER_H
#define TRANSLATIONLOADER_H

#include <functional>

// The module's own catalogues, "liblumorana2plugin_qt.qm" per language inside the application
// package. Loading starts by itself when the application object starts, and runs again when a
// language change comes with a new system locale: the catalogue of the old locale then makes way
// for the new one's, so that no text stays in the old language.
namespace TranslationLoader
{
// Installs "en" and the best catalogue for the system locale. The first load also starts
// watching for locale changes.
void loadTranslations(bool firstLoad);

// Calls back on the application thread for every language change the application object
// receives, for as long as the application object lives; the event itself passes on.
void watchLanguageChanges(std::function<void()> callback);
}

#endif
