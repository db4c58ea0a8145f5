// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef TRANSLATIONLOADER_H
#define TRANSLATIONLOADER_H

// The module's own catalogues, "liblumorana2plugin_qt.qm" per language inside the application
// package. Loading starts by itself when the application object starts, and runs again when a
// language change comes with a new system locale: the catalogue of the old locale then makes way
// for the new one's, so that no text stays in the old language.
namespace TranslationLoader
{
// Installs "en" and the best catalogue for the system locale. The first load also starts
// watching for locale changes.
void loadTranslations(bool firstLoad);

// A language change reached the application: loads again when the system locale has moved since
// the last load. Does nothing before the first load.
void languageChanged();
}

#endif
