#pragma once

#include <QString>

// Values of the stored language. Any other value reads as English but is kept, and sent to the instrument.
constexpr int englishLanguageIndex = 0;
constexpr int russianLanguageIndex = 1;
constexpr int spanishLanguageIndex = 2;

/// Reads the stored language and installs its catalogues. Called once, before any screen exists.
void installTranslators();

/// The language read at start.
int languageIndex();

/// The folder of the help pages in that language.
QString languageFolder();

/// Stores the language for the next start.
void setLanguageIndex(int index);
