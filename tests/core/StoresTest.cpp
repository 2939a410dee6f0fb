/*
 * Checks state that outlives a single call: stored settings, the chosen language, marker files and
 * the last file name. Much of it is held in memory once loaded, so the order of the steps within a
 * test is part of what is tested.
 */
#include "core/FileNamePrediction.h"
#include "core/Language.h"
#include "core/MarkerFiles.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "support/Bytes.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

TEST(Settings, AreWrittenOnlyAtRelease)
{
    Settings::instance()->setGps(false);
    EXPECT_FALSE(SettingsStore("Settings").contains("m_gps"));
    Settings::release();
    // Release writes members that were never set as well, here the font family with its default.
    EXPECT_EQ(SettingsStore("Settings").value("m_fontFamily"), "Consolas");

    // The next instance() loads the store anew. "large" is not a number, so the font size falls
    // back to 10.
    SettingsStore("Settings").setValue("m_fontSize", "large");
    EXPECT_FALSE(Settings::instance()->gps());
    EXPECT_EQ(Settings::instance()->fontSize(), 10);
}

TEST(Language, InstallsBothCataloguesAndKeepsAnUnknownIndex)
{
    setLanguageIndex(7);
    installTranslators();
    // The unknown index is kept as it is, and only the folder falls back to English.
    EXPECT_EQ(languageIndex(), 7);
    EXPECT_EQ(languageFolder(), "eng");

    setLanguageIndex(russianLanguageIndex);
    installTranslators();
    EXPECT_EQ(QCoreApplication::translate("SaveFlow", "File saved"), "Файл сохранён");
    // This text belongs to Qt and not to the program, so it needs the second catalogue.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");

    setLanguageIndex(spanishLanguageIndex);
    installTranslators();
    EXPECT_EQ(QCoreApplication::translate("SaveFlow", "File saved"), "Archivo guardado");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
}

TEST(MarkerFiles, AnUnusableGarlandValueIsOne)
{
    // Each value is judged alone: 4 is kept, while the negative number and the letter become 1.
    makeFile("garland.txt", "4 -10 x");
    EXPECT_TRUE(loadGarland());
    EXPECT_EQ(garlandCellCount(), 4);
    EXPECT_EQ(garlandCellWidth(), 1);
    EXPECT_EQ(garlandCellLength(), 1);
}

TEST(MarkerFiles, AreLookedForOnceAndMayBeDirectories)
{
    ASSERT_TRUE(QDir().mkdir("hidden"));
    EXPECT_TRUE(isHiddenMode());
    // This first call settles the answer, so the file made next comes too late.
    EXPECT_FALSE(isToolBoardMode());
    makeFile("toolboard", "");
    EXPECT_FALSE(isToolBoardMode()) << "until the next start";
}

TEST(FileNamePrediction, CountsOnOrFallsBackToTheTime)
{
    const auto after = [](const QString& last) {
        // Stored with folder and extension, while the prediction has neither.
        storeFileName(".erises", "./sessions/" + last + ".erises");
        return predictFileName(".erises");
    };
    const auto isTime = [](const QString& name) {
        return QDateTime::fromString(name, "dd.MM.yyyy_hh.mm.ss").isValid();
    };
    // Prediction is still off here, so even a name ending in a number gives the time.
    EXPECT_TRUE(isTime(after("Line5")));

    Settings::instance()->setFileNamePrediction(true);
    EXPECT_TRUE(isTime(after("Profile")));
    // The digits at the end count up and keep their leading zeros, growing from 99 to 100 where
    // needed. 2147483647 passes the int range, and twelve nines start again at 1 in the same
    // width.
    const QPair<QString, QString> cases[] = {{"Line007", "Line008"},
                                             {"Line99", "Line100"},
                                             {"Line1.09", "Line1.10"},
                                             {"2147483647", "2147483648"},
                                             {"a999999999999", "a000000000001"}};
    for (const auto& [last, next] : cases)
        EXPECT_EQ(after(last), next);
}
