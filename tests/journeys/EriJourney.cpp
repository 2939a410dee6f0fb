/*
 * Runs ERI sessions against a simulated instrument, from the search screen to the saved file or
 * the processing window. Each test creates its own simulator and has it listen on the loopback
 * address before the window searches for it. Answers to dialogs are queued on `user` before the
 * click that leads to them, and steps that depend on the instrument are waited for with `reaches`
 * or `waitUntil`. The results are then checked on the screen, in the session data and in the files
 * written.
 */
#include "processing/ui/project/PDataThreadDialog.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/data/eri/SEriData.h"
#include "session/eri/SEriWidget.h"
#include "support/Journey.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"
#include "widgets/DataTableWidget.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Compared as a whole with the text of the box, so it has to match the program's wording exactly.
const QString completion = "Session completed. Open data in processing window?";

/// The resistivities shown in the input table of the measuring screen.
QList<float> shownResistivities(const QWidget& screen)
{
    QList<float> values;
    for (const DataTableWidget* table : screen.findChildren<DataTableWidget*>()) {
        // The first caption tells the input table from the others on the screen; a table without
        // captions would break `first()`.
        if (table->captions().first() != "M - N")
            continue;
        const QStringList cells = table->values();
        // The cells come as one flat list, row after row, and the resistivity is the fourth of its
        // row. With five columns, for example, the loop reads cells 3, 8 and 13.
        for (int i = 3; i < cells.size(); i += table->columnCount()) {
            // An empty cell would turn into 0 and look like a measured resistivity.
            if (!cells[i].isEmpty())
                values.append(cells[i].toFloat());
        }
    }
    return values;
}

} // namespace

class EriJourney : public Journey
{
protected:
    /// From the welcome screen to the menu of the simulated instrument.
    void connectToTheInstrument()
    {
        press("m_sessionPushButton");
        ASSERT_EQ(screenName(), "SSearchCentralWidget");
        // The simulator listens on this same address, so it must be listening before this helper
        // is called.
        enter(screen(), "m_ipAddressLineEdit", loopbackAddress());
        press("m_searchPushButton");
        // Waits, because the next screen depends on an answer over the connection; the search
        // screen above is there as soon as the button is pressed.
        ASSERT_TRUE(reaches("SConnectCentralWidget"));
        press("m_connectPushButton");
        ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
        showTab("m_sessionTab");
    }

    // Read when a test creates its simulator, so a test that wants other options must change them
    // before that.
    SimulatorOptions options = SimulatedLink::fastOptions("Bovra");
};

TEST_F(EriJourney, MeasuresCancelsSavesContinuesAndFinishes)
{
    auto simulator = Simulator::create(options);
    ASSERT_TRUE(simulator->listen(QHostAddress(loopbackAddress())));
    connectToTheInstrument();

    user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
    press("m_startEriSessionPushButton");
    ASSERT_EQ(screenName(), "SEriSessionWizardCentralWidget");
    user.expectClick<SEnabledElectrodesDialog>();
    user.expectClick<SSettingsDialog>();
    press("m_okPushButton");
    ASSERT_TRUE(reaches("SEriSessionCentralWidget"));
    EXPECT_TRUE(user.isDone());

    // The operator stops after the first measurement.
    auto* measuring = screen().findChild<SEriWidget*>();
    ASSERT_TRUE(measuring);
    // Taken before measuring, when all steps are pending. The later checks build on it: one step
    // done and `steps - 1` pending after the cancel, then `steps` done and none pending at the
    // end.
    const int steps = measuring->eriData().inputEriData().size();
    bool cancelled = false;
    // Cancels from within the result signal, so the stop comes right after the first result. The
    // flag keeps a further result from clicking again.
    QObject::connect(measuring, &SEriWidget::s_eriResult, measuring, [&] {
        if (!cancelled) {
            cancelled = true;
            click(screen(), "m_cancelPushButton");
        }
    });
    press("m_startPushButton");
    // The click on cancel alone does not show that measuring has stopped; the start button coming
    // back does. `isHidden` reports the button's own state, even if a parent is not visible.
    ASSERT_TRUE(waitUntil([&] { return cancelled && !child(screen(), "m_startPushButton").isHidden(); }));
    settle();
    screenshot(screen());
    EXPECT_EQ(measuring->eriData().outputEriData().size(), 1);
    const QList<float> resistivities = shownResistivities(screen());
    // An empty list would let the loop below pass without checking a single value.
    ASSERT_FALSE(resistivities.isEmpty());
    for (float resistivity : resistivities) {
        EXPECT_GT(resistivity, 4) << "the simulated ground lies between 4 and 500 ohm-metres";
        EXPECT_LT(resistivity, 500);
    }
    showTab("m_signalsTab");
    for (const char* tab : {"m_tablesTab", "m_statisticsTab", "m_settingsTab", "m_electrodesTab",
                            "m_instrumentStatusTab", "m_miscTab", "m_mainTab"})
        showTab(tab);

    user.expectMessage("Save current session?", QMessageBox::Yes);
    user.expectSave("Line1");
    user.expectMessage("File saved");
    goBack();
    ASSERT_EQ(screenName(), "SSessionMenuCentralWidget");
    SEriData saved;
    ASSERT_TRUE(readEriSession("sessions/Line1.erises", saved));
    EXPECT_EQ(saved.outputEriData().size(), 1);
    EXPECT_EQ(saved.inputEriData().size(), steps - 1);

    showTab("m_generalTab");
    press("m_instrumentStatusPushButton");
    ASSERT_EQ(screenName(), "SInstrumentStatusCentralWidget");
    // The text is filled in after the screen opens, so it has to be waited for.
    EXPECT_TRUE(waitUntil([&] { return !child<QPushButton>(screen()).text().isEmpty(); }))
        << "the charge state";
    goBack();
    ASSERT_EQ(screenName(), "SSessionMenuCentralWidget");

    showTab("m_sessionTab");
    user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
    press("m_continueEriSessionPushButton");
    ASSERT_EQ(screenName(), "SEriSessionWizardCentralWidget");
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {}); // closes by itself
    press("m_okPushButton");
    ASSERT_TRUE(reaches("SEriSessionCentralWidget"));
    // The step measured before the save must be listed again before the session goes on.
    EXPECT_EQ(child<QListWidget>(screen(), "m_listWidget").count(), 1);

    user.expectMessage(completion, QMessageBox::No);
    // The dialog must offer the name under which the session was saved. Accepting it unchanged is
    // what leads to the overwrite question queued next.
    user.expect<SaveDialog>([](SaveDialog& dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), "Line1");
        click(dialog, "m_okPushButton");
    });
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File saved");
    press("m_startPushButton");
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    ASSERT_TRUE(readEriSession("sessions/Line1.erises", saved));
    EXPECT_EQ(saved.outputEriData().size(), steps);
    EXPECT_TRUE(saved.inputEriData().isEmpty());
    // Covers the step measured before the save and those measured after it: each must hold samples
    // for exactly the channels that its input names.
    for (const SEriDataUnit& unit : saved.outputEriData()) {
        EXPECT_EQ(unit.outputEriDataUnit().rawOutputEriDataUnit().channelsInputVoltagePulseSamples().keys(),
                  unit.inputEriDataUnit().cgmnx().keys());
    }
}

TEST_F(EriJourney, AMeasuredStepOpensInTheProcessingWindowAndTheSessionStays)
{
    auto simulator = Simulator::create(options);
    ASSERT_TRUE(simulator->listen(QHostAddress(loopbackAddress())));
    connectToTheInstrument();

    user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
    press("m_startEriSessionPushButton");
    user.expectClick<SEnabledElectrodesDialog>();
    user.expectClick<SSettingsDialog>();
    press("m_okPushButton");
    ASSERT_TRUE(reaches("SEriSessionCentralWidget"));
    auto* measuring = screen().findChild<SEriWidget*>();
    bool cancelled = false;
    QObject::connect(measuring, &SEriWidget::s_eriResult, measuring, [&] {
        if (!cancelled) {
            cancelled = true;
            click(screen(), "m_cancelPushButton");
        }
    });
    press("m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return cancelled && !child(screen(), "m_startPushButton").isHidden(); }));
    settle();
    // A `QPointer` turns null when its widget is destroyed, so the comparison after the return
    // proves that the same screen came back and not a new one at the old address.
    QPointer<QWidget> session = &screen();

    // The recomputation closes by itself when it is done.
    user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
    press("m_processingPushButton");
    ASSERT_TRUE(reaches("PMainWindowCentralWidget"));
    EXPECT_TRUE(user.isDone());
    goBack();
    ASSERT_TRUE(reaches("SEriSessionCentralWidget"));
    EXPECT_EQ(&screen(), session.data());
    EXPECT_EQ(measuring->eriData().outputEriData().size(), 1);
    // Opening the step in the processing window must not leave a temporary project file behind.
    EXPECT_FALSE(QFileInfo::exists("projects/Temp.eripro"));
}

TEST_F(EriJourney, ASessionThatEndsUnderTheSettingsDialogIsSavedWithWhatTheInstrumentTook)
{
    auto simulator = Simulator::create(options);
    ASSERT_TRUE(simulator->listen(QHostAddress(loopbackAddress())));
    connectToTheInstrument();
    user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
    press("m_startEriSessionPushButton");
    user.expectClick<SEnabledElectrodesDialog>();
    user.expectClick<SSettingsDialog>();
    press("m_okPushButton");
    ASSERT_TRUE(reaches("SEriSessionCentralWidget"));

    bool ended = false;
    // Runs while the settings dialog is open and keeps it open until the session has ended. The
    // completion box queued next is answered during this wait, and its handler sets `ended`.
    user.expect<SSettingsDialog>([&](SSettingsDialog& dialog) {
        EXPECT_TRUE(waitUntil([&] { return ended; }));
        settle();
        // If the session screen has gone, its widgets can no longer take the change; rejecting the
        // dialog closes it, so the test can go on and report.
        if (screenName() != "SEriSessionCentralWidget") {
            ADD_FAILURE() << "the session screen left under the open dialog";
            dialog.reject();
            return;
        }
        // Chosen after the last step was measured, so the 4 checked at the end comes from a change
        // accepted when the session was already over.
        choose(dialog, "m_minimumStackingsComboBox", "4");
        click(dialog, "m_okPushButton");
    });
    user.expect<MsgBox>([&](MsgBox& box) {
        EXPECT_EQ(box.text(), completion);
        ended = true;
        box.button(QMessageBox::No)->click();
    });
    user.expectSave("Line1");
    user.expectMessage("File saved");
    // Measuring, and the settings changed meanwhile.
    click(screen(), "m_startPushButton");
    child<QTabWidget>(screen(), "m_tabWidget").setCurrentWidget(&child(screen(), "m_settingsTab"));
    click(screen(), "m_changePushButton");
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    EXPECT_TRUE(user.isDone());
    SEriData saved;
    ASSERT_TRUE(readEriSession("sessions/Line1.erises", saved));
    EXPECT_TRUE(saved.inputEriData().isEmpty());
    // The late change must reach both places: the saved session and the instrument itself.
    EXPECT_EQ(saved.eriDataInfo().eriSettings().minimumStackings(), 4);
    EXPECT_EQ(simulator->instrument().settings().minimumStackings(), 4);
}
