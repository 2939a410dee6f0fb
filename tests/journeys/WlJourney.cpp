/*
 * Follows one session from its configuration through measuring, saving and continuing to the
 * export as a table. The stages are tied together by the file sessions/Well.wlses: the first part
 * writes it, the continued session reads and overwrites it, and the export reads the completed
 * one. The steps therefore cannot be reordered or run apart.
 */
#include "InstrumentJourney.h"
#include "processing/ui/sessions/PSessionExportWizards.h"
#include "session/common/SessionCentralWidget.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/data/wl/SWlData.h"

#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

namespace {

using WlJourney = InstrumentJourney;

/// Picks the file of that name in a file list.
void pick(QWidget& screen, const QString& fileName)
{
    // The match is on the end of the text, so callers pass the name with its slash: "/Well.wlses"
    // leaves out a file such as "OldWell.wlses". Exactly one match is required before first() is
    // used.
    auto& list = child<QListWidget>(screen, "m_listWidget");
    const QList<QListWidgetItem*> items = list.findItems(fileName, Qt::MatchEndsWith);
    ASSERT_EQ(items.size(), 1);
    list.setCurrentItem(items.first());
}

/// Measures the depth shown and waits until it can be accepted.
void measureDepth(QWidget& screen)
{
    click(screen, "m_measurePushButton");
    // Relies on the accept button being disabled while a measurement runs. It is looked up afresh
    // in each poll, so no reference is held over the wait.
    ASSERT_TRUE(waitUntil([&] { return child<QPushButton>(screen, "m_acceptPushButton").isEnabled(); }));
}

} // namespace

TEST_F(WlJourney, ASessionIsConfiguredMeasuredSavedContinuedAndExported)
{
    connectInstrument();
    showTab("m_sessionTab");
    press("m_startWlSessionPushButton");
    ASSERT_EQ(screenName(), "SWlConfiguration1CentralWidget");
    // The session starts at this depth, which the saved file must show as 30.0 for its first
    // result.
    child<QSpinBox>(screen(), "m_depthSpinBox").setValue(30);
    press("m_nextPushButton");
    ASSERT_EQ(screenName(), "SWlConfiguration2CentralWidget");
    // Adds the second kind of measurement, without which the export would have no "[MN=1]," rows
    // to count.
    child<QGroupBox>(screen(), "m_spGroupBox").setChecked(true);
    user.expectClick<SEnabledElectrodesDialog>();
    user.expectClick<SSettingsDialog>();
    press("m_startPushButton");
    ASSERT_TRUE(reaches("SWlSessionCentralWidget"));
    ASSERT_TRUE(user.isDone());

    // 24 electrodes 0.5 m apart, probes two spacings long: the cable moves up by 11 m.
    measureDepth(screen());
    screenshot(screen());
    // A probe two spacings long has 24 - 2 = 22 places on the cable, and 22 times 0.5 m is 11 m:
    // the next depth begins where this one ended.
    user.expectMessage("Pull the cable up by 11.000 m");
    press("m_acceptPushButton");
    ASSERT_TRUE(user.isDone());
    // The autosave is written in the background: the file is there once the writer is done.
    auto* session = qobject_cast<SessionCentralWidget*>(&screen());
    // The cast gives null if another screen is current, so it is checked before the writer is
    // used.
    ASSERT_NE(session, nullptr);
    session->autoSaveWriter().finish();
    SWlData autoSaved;
    ASSERT_TRUE(readWlSession("sessions/AutoSave.wlses", autoSaved)) << "an accepted depth is autosaved";
    EXPECT_EQ(autoSaved.outputWlData().size(), 1);
    measureDepth(screen()); // not accepted: it is not in the file

    user.expectMessage("Save current session?", QMessageBox::Yes);
    user.expectSave("Well");
    user.expectMessage("File saved");
    goBack();
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    ASSERT_TRUE(user.isDone());
    SWlData saved;
    ASSERT_TRUE(readWlSession("sessions/Well.wlses", saved));
    ASSERT_EQ(saved.outputWlData().size(), 1);
    EXPECT_EQ(saved.outputWlData().first().depth(), 30.0F);
    // The number of depths still to measure, kept because it sets both the rounds of the continued
    // session and the final number of results.
    const int pending = saved.inputWlData().size();
    // Without a pending depth, first() below would read from an empty list and there would be
    // nothing to continue.
    ASSERT_GE(pending, 1);
    EXPECT_FALSE(saved.inputWlData().first().isOutput());

    press("m_continueWlSessionPushButton");
    ASSERT_EQ(screenName(), "SWlSessionWizardCentralWidget");
    pick(screen(), "/Well.wlses");
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {}); // it sends the settings by itself
    press("m_okPushButton");
    ASSERT_TRUE(reaches("SWlSessionCentralWidget"));
    // The continued session counts the depth accepted before the save, so it starts at 1 and not
    // at 0.
    EXPECT_EQ(child<QProgressBar>(screen(), "m_progressBar").value(), 1);

    // Starts from 1 to leave out the last depth, whose acceptance ends the session instead of
    // asking for the cable. With 3 pending depths the loop accepts 2.
    for (int depth = 1; depth < pending; ++depth) {
        measureDepth(screen());
        user.expectMessage("Pull the cable up by 11.000 m");
        press("m_acceptPushButton");
    }
    measureDepth(screen());
    user.expectMessage("Session completed");
    // The same name as before is given on purpose, and it brings up the question about overwriting
    // that follows.
    user.expectSave("Well");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File saved");
    press("m_acceptPushButton");
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    ASSERT_TRUE(user.isDone());

    SWlData done;
    ASSERT_TRUE(readWlSession("sessions/Well.wlses", done));
    EXPECT_TRUE(done.inputWlData().isEmpty());
    // One result from before the save and one for each depth that was pending.
    ASSERT_EQ(done.outputWlData().size(), pending + 1);
    // The export screen, as the processing menu opens it.
    PWlSessionWizardCentralWidget exportScreen;
    // This widget stands alone outside the main window, so the steps below address it directly and
    // not through screen().
    exportScreen.show();
    pick(exportScreen, "/Well.wlses");
    user.expectSave("Well");
    user.expectMessage("File saved");
    click(exportScreen, "m_okPushButton");
    ASSERT_TRUE(user.isDone());
    const QString table = QString::fromUtf8(fileContent("exports/Well.csv"));
    const QStringList lines = table.split('\n');
    // Rows are told apart by how they begin. The two prefixes cannot fit the same line, so each
    // kind of row must be present on its own.
    const int ripRows = int(std::count_if(
        lines.cbegin(), lines.cend(), [](const QString& line) { return line.startsWith("[AM=1;MN=1],"); }));
    const int spRows = int(std::count_if(lines.cbegin(), lines.cend(),
                                         [](const QString& line) { return line.startsWith("[MN=1],"); }));
    EXPECT_GT(ripRows, 0);
    EXPECT_GT(spRows, 0);
    EXPECT_FALSE(table.contains("nan")) << qPrintable(table);
}
