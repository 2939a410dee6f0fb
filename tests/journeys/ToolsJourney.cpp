/*
 * Walks an operator through the tools of the session menu while a simulated instrument answers.
 * Each test first calls connectInstrument() and then moves by pressing buttons, so screen() and
 * screenName() refer to whichever screen is current at that moment. Dialogs are expected on user
 * before the press that opens them, and user.isDone() then tells that they came. What a screen
 * leaves behind is checked outside it, in Hubs::instance(), in lastElectrodeTestResistances(), in
 * the tasks sent and in the saved session file.
 */
#include "InstrumentJourney.h"
#include "core/Hubs.h"
#include "link/ui/SSessionMenuCentralWidget.h"
#include "models/Instrument.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "session/data/eri/SEriData.h"
#include "session/tools/SHiddenMenuCentralWidget.h"
#include "simulator/SimulatedInstrument.h"
#include "widgets/FrameWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

namespace {

/// Starts the electrode test and waits until every checked electrode has its resistance.
void testElectrodes(QWidget& screen)
{
    // A failed ASSERT in this helper returns from the helper alone, so the calling test runs on
    // and has to check the results itself.
    click(screen, "m_startPushButton");
    const auto& progress = child<QProgressBar>(screen, "m_progressBar");
    // The start button is away while the test runs, so its return marks the end. Reading the
    // progress before that would compare a half-filled bar.
    ASSERT_TRUE(waitUntil([&] { return child(screen, "m_startPushButton").isVisible(); }));
    EXPECT_EQ(progress.value(), progress.maximum());
}

// The name passed on is all that sets this fixture apart from BovraJourney.
class ElvorJourney : public InstrumentJourney
{
protected:
    ElvorJourney()
        : InstrumentJourney("Elvor")
    {
    }
};

class BovraJourney : public InstrumentJourney
{
protected:
    BovraJourney()
        : InstrumentJourney("Bovra")
    {
    }
};

} // namespace

// Counts the frames of the electrode test screen before and after the change, then measures, so
// that both the display and the tasks sent are shown to follow the new hub count.
TEST_F(ElvorJourney, RaisingTheHubCountMakesHub2Measurable)
{
    connectInstrument();
    openTool("m_testElectrodesPushButton", "STestElectrodesCentralWidget");
    EXPECT_EQ(screen().findChildren<FrameWidget*>().size(), 1)
        << "only the main unit before the hubs are set";
    // The screen is left here and opened anew after the change, so the second count of frames
    // comes from a screen built with two hubs.
    goBack();

    openTool("m_hubsPushButton", "SHubsCentralWidget");
    choose(screen(), "m_hubsComboBox", "2");
    press("m_applyPushButton");
    const auto& state = child<QLabel>(screen(), "m_stateLabel");
    // Hubs is read only after the label confirms the change. Read straight after the press, it
    // could still hold the old count.
    ASSERT_TRUE(waitUntil([&] { return state.text() == "Hubs in use: 2"; }));
    EXPECT_EQ(Hubs::instance()->count(), 2);
    screenshot(screen());
    goBack();

    openTool("m_testElectrodesPushButton", "STestElectrodesCentralWidget");
    ASSERT_EQ(screen().findChildren<FrameWidget*>().size(), 2);
    testElectrodes(screen());
    screenshot(screen());
    goBack();
    ASSERT_EQ(screenName(), "SSessionMenuCentralWidget");

    // The results are read after the screen was left, so they must outlive it.
    const HubsElectrodesResistances& results = lastElectrodeTestResistances();
    // Hubs are keyed from 0: a count of 2 gives the keys 0 and 1, and key 1 is the hub shown as 2.
    ASSERT_EQ(results.keys(), (QList<quint8>{0, 1}));
    const int electrodes = simulator->instrument().model().electrodes().size();
    EXPECT_EQ(results[1].size(), electrodes);
    // One electrode of the second hub is compared with the simulator's own figure, which shows
    // that its value was stored under the right hub and number.
    EXPECT_EQ(results[1].value(7), SimulatedInstrument::contactResistance(Electrode(1, 7)));
    // One task goes out for each electrode of each hub. With 24 electrodes on the model that makes
    // 48, and a repeated or skipped measurement would change the count.
    EXPECT_EQ(tasks.count(MessageType::Resistance), 2 * electrodes);
}

// The electrode test comes first because its stored results are what the session start looks at
// and what the saved file must contain.
TEST_F(BovraJourney, AfterAnElectrodeTestTheEriStartAsksNothingAndTheSessionKeepsTheResistances)
{
    connectInstrument();
    openTool("m_testElectrodesPushButton", "STestElectrodesCentralWidget");
    testElectrodes(screen());
    goBack();
    // Guards the comparison at the end: two empty sets of resistances would be equal and prove
    // nothing.
    ASSERT_FALSE(lastElectrodeTestResistances().isEmpty());

    // Any question about the electrode test would be an unexpected dialog.
    showTab("m_sessionTab");
    press("m_startEriSessionPushButton");
    ASSERT_EQ(screenName(), "SEriSessionWizardCentralWidget");
    ASSERT_TRUE(user.isDone());
    child<QListWidget>(screen(), "m_listWidget").setCurrentRow(0);
    // Both dialogs open during the press below, so they are queued beforehand, the electrodes
    // first and the settings second.
    user.expectClick<SEnabledElectrodesDialog>();
    user.expectClick<SSettingsDialog>();
    press("m_okPushButton");
    ASSERT_TRUE(reaches("SEriSessionCentralWidget"));
    ASSERT_TRUE(user.isDone());

    // Leaving an unsaved session asks three things in a row: whether to save, under which name,
    // and a confirmation. The name given here decides the file read below.
    user.expectMessage("Save current session?", QMessageBox::Yes);
    user.expectSave("Tested");
    user.expectMessage("File saved");
    goBack();
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    ASSERT_TRUE(user.isDone());

    SEriData saved;
    ASSERT_TRUE(readEriSession("sessions/Tested.erises", saved));
    const HubsElectrodesResistances& resistances = saved.eriDataInfo().hubsElectrodesResistances();
    EXPECT_EQ(resistances, lastElectrodeTestResistances());
    // The equality above would also hold if both sides were wrong in the same way, so one value is
    // checked against the simulator as well.
    EXPECT_EQ(resistances.value(0).value(3), SimulatedInstrument::contactResistance(Electrode(0, 3)));
}

using ToolsJourney = InstrumentJourney;

TEST_F(ToolsJourney, EachToolOpensFromTheMenuAndGoesBackToIt)
{
    connectInstrument();
    // Pairs the button in the menu with the class name of the screen it must open.
    const std::pair<const char*, const char*> tools[] = {
        {"m_hubsPushButton", "SHubsCentralWidget"},
        {"m_systemToolsPushButton", "SSystemToolsCentralWidget"},
        {"m_testElectrodesPushButton", "STestElectrodesCentralWidget"},
        {"m_gpsPushButton", "SGpsCentralWidget"},
        {"m_devicesListPushButton", "SDevicesListCentralWidget"},
        {"m_testSettingsPushButton", "STestSettingsCentralWidget"},
    };
    // The name screenName hides the method of the fixture inside the loop, which is why the method
    // is called through this.
    for (const auto& [button, screenName] : tools) {
        SCOPED_TRACE(screenName);
        // This tool asks for the settings before its screen opens. The names are compared as
        // QString, since comparing two const char* would compare addresses.
        if (QString(screenName) == "STestSettingsCentralWidget")
            user.expectClick<SSettingsDialog>();
        openTool(button, screenName);
        ASSERT_TRUE(user.isDone());
        screenshot(screen());
        goBack();
        // The next round presses a button of the menu, so a tool that does not return to it must
        // stop the test here.
        ASSERT_EQ(this->screenName(), "SSessionMenuCentralWidget");
    }

    // Without the settings accepted, the test settings screen does not open.
    user.expect<SSettingsDialog>([](SSettingsDialog& dialog) { dialog.reject(); });
    press("m_testSettingsPushButton");
    EXPECT_EQ(screenName(), "SSessionMenuCentralWidget");
    // An unchanged screen alone would also fit a button that does nothing. This shows that the
    // dialog did open and was rejected.
    EXPECT_TRUE(user.isDone());
}

TEST_F(ToolsJourney, TheServiceMenuLeadsToItsTestsAndEndsTheInstrumentBranch)
{
    // The signal below goes through a cast of the current screen, which gives null for any other
    // class, so the session menu must be current after connecting.
    connectInstrument();
    // What the menu does by itself in service mode.
    emit qobject_cast<SSessionMenuCentralWidget*>(&screen())->s_hidden();
    ASSERT_EQ(screenName(), "SHiddenMenuCentralWidget");
    const std::pair<const char*, const char*> tests[] = {
        {"m_insulationPushButton", "SInsulationCentralWidget"},
        {"m_connectorsPushButton", "SConnectorsCentralWidget"},
        {"m_outputsPushButton", "SOutputsCentralWidget"},
    };
    for (const auto& [button, screenName] : tests) {
        press(button);
        ASSERT_EQ(this->screenName(), screenName);
        screenshot(screen());
        goBack();
        ASSERT_EQ(this->screenName(), "SHiddenMenuCentralWidget");
    }
    // A kind of test that the menu does not know opens nothing.
    emit qobject_cast<SHiddenMenuCentralWidget*>(&screen())->s_hiddenSettings(SHiddenSettings(4));
    // Gives a screen that opens late the time to appear, since an immediate check could pass too
    // early.
    settle();
    EXPECT_EQ(screenName(), "SHiddenMenuCentralWidget");

    // Taken just before leaving, so the comparison at the end covers the tasks sent while the
    // branch closes.
    const int sent = tasks.size();
    goBack();
    // One step back from the service menu leads past the session menu straight to the welcome
    // screen.
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
    settle();
    EXPECT_EQ(window.openScreen<SSessionMenuCentralWidget>(), nullptr) << "the whole branch is closed";
    EXPECT_EQ(tasks.size(), sent) << "the service screens send nothing";
}
