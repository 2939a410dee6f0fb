/*
 * Covers what the main window does apart from an instrument: going back and closing, settings,
 * language, help and the clean-up at the end. Most tests use the window of the Journey fixture and
 * press its buttons. The two plain tests build their own MainWindow in an inner block instead,
 * because its destruction is the event they check, and they look at stored values and process-wide
 * objects only after that block.
 */
#include "core/Hubs.h"
#include "core/Language.h"
#include "core/SGps.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "link/protocol/STaskManager.h"
#include "processing/data/POptions.h"
#include "processing/ui/PGarlandWidget.h"
#include "support/Journey.h"
#include "widgets/NotificationSound.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

using ShellJourney = Journey;

TEST_F(ShellJourney, TheCloseButtonGoesBackAndEndsTheProgramOnTheSecondPress)
{
    press("m_versionPushButton");
    EXPECT_EQ(window.windowTitle(), "Version");
    const QPointer<QWidget> version = &screen();
    goBack();
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
    EXPECT_TRUE(version.isNull());

    // The welcome screen stays current from here on, so this reference holds through the presses
    // that follow.
    const auto& hint = child<QLabel>(screen(), "m_exitLabel");
    goBack();
    EXPECT_TRUE(hint.isVisible());
    // Once the hint has gone, the count starts again: the next press only shows it anew, and the
    // one after that, made while it still counts, hides the window.
    ASSERT_TRUE(waitUntil([&] { return hint.isHidden(); }));
    goBack();
    EXPECT_TRUE(window.isVisible()) << "the first press has expired";
    goBack();
    EXPECT_TRUE(waitUntil([&] { return window.isHidden(); }));
}

TEST_F(ShellJourney, SettingsApplyOnOkAlone)
{
    press("m_settingsPushButton");
    choose(screen(), "m_fontSizeComboBox", "14");
    // Leaving by the close button drops the choice of 14, so the font keeps its starting size of
    // 10.
    goBack();
    EXPECT_EQ(QApplication::font().pointSize(), 10);

    press("m_settingsPushButton");
    choose(screen(), "m_fontSizeComboBox", "14");
    // One press flips the box, so the false expected below also relies on GPS being on at the
    // start.
    press("m_gpsCheckBox");
    press("m_okPushButton");
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
    EXPECT_EQ(child(screen(), "m_helpPushButton").font().pointSize(), 14);
    EXPECT_FALSE(Settings::instance()->gps());

    // With 20 missing from the list, the combo box has no entry for the current size. Pressing OK
    // without choosing must not replace it with one that is listed.
    Settings::instance()->setFontSize(20);
    press("m_settingsPushButton");
    press("m_okPushButton");
    EXPECT_EQ(Settings::instance()->fontSize(), 20) << "a size that the list lacks stays";
}

TEST_F(ShellJourney, ALanguageTakesEffectAtTheNextStart)
{
    user.expectMessage("Restart the application");
    press("m_rusPushButton");
    // The choice is already stored, while the running program still reads its texts from the
    // English folder.
    EXPECT_EQ(SettingsStore("Language").value("locale").toInt(), 1);
    EXPECT_EQ(languageFolder(), "eng");
}

TEST(Shell, WritesTheSettingsAndTheProcessingOptionsWhenTheWindowGoes)
{
    {
        MainWindow window;
        Settings::instance()->setGps(false);
        POptions::instance()->setColors(2);
        EXPECT_FALSE(SettingsStore("POptions").contains("m_colors")) << "not before the end";
    }
    // The default passed is true, so a key that was never written would fail this check too.
    EXPECT_FALSE(SettingsStore("Settings").value("m_gps", true).toBool());
    EXPECT_EQ(SettingsStore("POptions").value("m_colors").toInt(), 2);
}

TEST(Shell, ReleasesEveryProcessWideObjectWhenTheWindowGoes)
{
    // Declared outside the block so that they outlive the window and can show whether the objects
    // were destroyed.
    QPointer<QObject> gps;
    QPointer<QWidget> garland;
    {
        MainWindow window;
        Hubs::instance()->setCount(4);
        // These calls make sure that the objects exist before the window goes; without them the
        // exists() checks could pass with nothing released.
        gps = SGps::instance();
        garland = PGarlandWidget::instance();
        NotificationSound::instance();
        STaskManager::instance();
        POptions::instance();
        Settings::instance();
    }
    EXPECT_FALSE(Hubs::exists());
    EXPECT_FALSE(POptions::exists());
    EXPECT_FALSE(Settings::exists());
    EXPECT_FALSE(SGps::exists());
    EXPECT_FALSE(NotificationSound::exists());
    EXPECT_FALSE(STaskManager::exists());
    EXPECT_TRUE(gps.isNull()) << "deleted, not only forgotten";
    EXPECT_TRUE(garland.isNull());
    // This call creates a new object, so it has to follow the exists() checks. A count of 1 rather
    // than 4 shows that nothing was carried over.
    EXPECT_EQ(Hubs::instance()->count(), 1) << "a later user starts afresh";
    // No window is left to release the object just created.
    Hubs::release();
}

TEST_F(ShellJourney, TheWelcomeScreenOffersTwoLanguagesItsVersionAndTwoWaysIntoHelp)
{
    EXPECT_EQ(child<QPushButton>(screen(), "m_versionPushButton").text(), "Version: 7.3");
    EXPECT_TRUE(child(screen(), "m_engPushButton").isVisible());
    EXPECT_TRUE(child(screen(), "m_rusPushButton").isVisible());
    EXPECT_TRUE(child(screen(), "m_espPushButton").isHidden());

    // The page name is captured by value because the handler runs after this lambda has returned.
    const auto expectPage = [this](const QString& page) {
        user.expect<HelpDialog>([page](HelpDialog& dialog) {
            QFile file(":/html/eng/" + page + ".html");
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QTextDocument document;
            // The page goes through a QTextDocument so that both sides are compared as plain text,
            // free of HTML markup.
            document.setHtml(QString::fromUtf8(file.readAll()));
            EXPECT_EQ(child<QTextBrowser>(dialog).toPlainText(), document.toPlainText()) << qPrintable(page);
            dialog.reject();
        });
    };
    expectPage("WelcomeCentralWidget");
    press("m_helpToolButton");
    expectPage("Help");
    press("m_helpPushButton");
    // Checked without waiting: both dialogs must have been handled by the time the presses return.
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
}
