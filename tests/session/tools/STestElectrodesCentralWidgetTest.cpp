/*
 * Runs the electrode test screen against a simulated instrument with 34 electrodes and checks the
 * requests sent, the text of the check boxes and the results kept. SetUp() opens the screen on a
 * running link; runTest() starts a test and takes the return of the start button as its end.
 * Results first live in the screen and reach the shared store when it closes, so the tests on
 * closing read that store afterwards. Other tests restart the instrument, cancel, or change the
 * choice through the configure dialog.
 */
#include "session/tools/STestElectrodesCentralWidget.h"

#include "core/Hubs.h"
#include "session/SimulatorLink.h"
#include "session/common/electrodes/SConfigureDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "simulator/SimulatedInstrument.h"
#include "support/Operator.h"

#include <QCheckBox>
#include <QProgressBar>

namespace {

class ElectrodeTest : public SimulatorLink
{
protected:
    void SetUp() override
    {
        start("Anvik"); // 32 electrodes and the two remote ones
        screen = std::make_unique<STestElectrodesCentralWidget>();
        screen->show();
    }

    QCheckBox& box(int number) const
    {
        // A box reads " 7" before a test and " 7", a tab and the resistance after it. Cutting at
        // the first tab and trimming gives "7" in both cases, so boxes can be found at any stage.
        for (QCheckBox* box : screen->findChildren<QCheckBox*>()) {
            if (box->text().section('\t', 0, 0).trimmed() == QString::number(number))
                return *box;
        }
        // qFatal ends the program, so no reference has to be returned for an unknown number.
        qFatal("no box for electrode %d", number);
    }

    void runTest()
    {
        click(*screen, "m_startPushButton");
        // The start button is hidden while a test runs. A failed assertion here leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return child(*screen, "m_startPushButton").isVisible(); }));
    }

    Operator user;
    std::unique_ptr<STestElectrodesCentralWidget> screen;
};

} // namespace

TEST_F(ElectrodeTest, MeasuresTheCheckedElectrodesAndShowsThemInKiloohms)
{
    const auto& progress = child<QProgressBar>(*screen, "m_progressBar");
    EXPECT_EQ(progress.text(), "") << "no count before the test has started";
    box(5).setChecked(false);
    runTest();
    // One of the 34 boxes was cleared, which leaves 33 requests.
    EXPECT_EQ(tasks().count(MessageType::Resistance), 33);
    EXPECT_EQ(progress.value(), 33);
    EXPECT_EQ(progress.text(), "33 / 33");

    const float ohms = SimulatedInstrument::contactResistance(Electrode(0, 7));
    // Ohms are shown as kiloohms with three decimals, padded to ten characters: 1500 ohms would
    // read five spaces and then "1.500".
    EXPECT_EQ(box(7).text(), QString(" 7\t%1 kOhm").arg(double(ohms / 1000), 10, 'f', 3));
    EXPECT_EQ(box(5).text(), " 5") << "not measured";
    EXPECT_TRUE(lastElectrodeTestResistances().isEmpty()) << "the results count once the screen closes";
}

// The instrument restarted with its defaults: the test after it waits for the initialisation and the
// settings chosen before.
TEST_F(ElectrodeTest, AfterARestartedInstrumentTheSettingsGoOutBeforeTheFirstElectrode)
{
    SettingsTask settings = link().settings();
    settings.setOutputVoltage(50000); // mV; the default is 100 V
    ASSERT_TRUE(link().sendSettings(settings));
    runTest();
    ASSERT_NO_FATAL_FAILURE(restartInstrument());
    runTest(); // finds the link gone, and makes it anew
    runTest();

    const QList<MessageType> sent = link().receivedOnLastConnection();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.mid(0, 2), (QList<MessageType>{MessageType::Initialize, MessageType::Settings}));
    EXPECT_EQ(sent.count(MessageType::Settings), 1);
    // Exactly 34 means that one whole run went over the new connection.
    EXPECT_EQ(sent.count(MessageType::Resistance), 34) << "the 32 electrodes of the cable and the remote two";
    EXPECT_EQ(link().settings().outputVoltage(), 50000);
}

TEST_F(ElectrodeTest, ClosingKeepsTheResultsOfTheCheckedElectrodesOnly)
{
    runTest();
    box(9).setChecked(false); // measured, then taken out
    screen->close();
    const HubsElectrodesResistances& results = STestElectrodesCentralWidget::hubsElectrodesResistances();
    ASSERT_EQ(results.keys(), QList<quint8>{0});
    // All 34 electrodes were measured, and the box cleared afterwards takes one result away.
    EXPECT_EQ(results[0].size(), 33);
    EXPECT_FALSE(results[0].contains(9));
    EXPECT_EQ(results[0].value(1), SimulatedInstrument::contactResistance(Electrode(0, 1)));
}

TEST_F(ElectrodeTest, ClosingWithoutAnAnswerLeavesTheLastResultsAlone)
{
    // A known result, 1500 ohms at electrode 3 of hub 0, stands in the store so that an overwrite
    // by an empty test would show.
    lastElectrodeTestResistances() = {{0, {{3, 1500.0F}}}};
    screen->close();
    EXPECT_EQ(lastElectrodeTestResistances(), (HubsElectrodesResistances{{0, {{3, 1500.0F}}}}));
}

TEST_F(ElectrodeTest, ConfigureSetsWholeCablesAtOnce)
{
    user.expect<SConfigureDialog>([](SConfigureDialog& dialog) {
        child<QCheckBox>(dialog, "m_c2CheckBox").setChecked(false);
        child<QCheckBox>(dialog, "m_xyCheckBox").setChecked(false);
        EXPECT_FALSE(child(dialog, "m_resistanceCheckBox").isVisible()) << "no limit before a test";
        click(dialog, "m_okPushButton");
    });
    click(*screen, "m_configurePushButton");
    ASSERT_TRUE(user.isDone());
    EXPECT_TRUE(box(1).isChecked() && box(16).isChecked());
    // The second cable holds electrodes 17 to 32, and the remote pair here is 0 and 33. Clearing
    // both leaves 34 - 16 - 2 = 16 electrodes to measure.
    EXPECT_FALSE(box(17).isChecked() || box(32).isChecked());
    EXPECT_FALSE(box(0).isChecked() || box(33).isChecked());
    runTest();
    EXPECT_EQ(tasks().count(MessageType::Resistance), 16);
}

TEST_F(ElectrodeTest, CancelStopsTheTestAndKeepsWhatWasMeasured)
{
    simulator->orderFailure(Failure::NoReply, MessageType::Resistance);
    click(*screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return tasks().contains(MessageType::Resistance); }));
    click(*screen, "m_cancelPushButton");
    ASSERT_TRUE(waitUntil([&] { return child(*screen, "m_startPushButton").isVisible(); }));
    // A single resistance request before the cancel shows that the electrodes still waiting were
    // not sent.
    EXPECT_EQ(tasks(), (QList<MessageType>{MessageType::Resistance, MessageType::Cancel}));
}
