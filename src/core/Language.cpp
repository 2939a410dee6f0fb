/*
 * Installs the catalogues of the stored language and answers every later question from the index
 * read then. Storing another index leaves the running program as it is, because indexAtStart is
 * assigned only in installTranslators().
 */
#include "core/Language.h"

#include "core/SettingsStore.h"

#include <QTranslator>

namespace {

int indexAtStart = englishLanguageIndex;

void installCatalogue(const QString& path)
{
    // The application object owns the translator, which has to outlive this function for its texts
    // to stay translated.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(path))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void installTranslators()
{
    indexAtStart = SettingsStore("Language").value("locale", englishLanguageIndex).toInt();
    if (indexAtStart == russianLanguageIndex) {
        installCatalogue(":/qm/Rus.qm");
        installCatalogue(":/qm/qtbase_ru.qm");
    } else if (indexAtStart == spanishLanguageIndex) {
        installCatalogue(":/qm/Esp.qm");
        installCatalogue(":/qm/qtbase_es.qm");
    }
}

int languageIndex()
{
    return indexAtStart;
}

QString languageFolder()
{
    switch (indexAtStart) {
    case russianLanguageIndex:
        return "rus";
    case spanishLanguageIndex:
        return "esp";
    default:
        return "eng";
    }
}

void setLanguageIndex(int index)
{
    SettingsStore("Language").setValue("locale", index);
}
