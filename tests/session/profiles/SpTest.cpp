/*
 * Tests self-potential measuring from the single pass up to the whole session. SSpProgressDialog
 * sends its units one by one and ends accepted or rejected; SSpWidget runs such a dialog per pass,
 * appends the outcome of a completed one and arms the repeat timer if its box is checked. The
 * session screen and the wizard add saving, leaving and reopening. Dialogs here block, so the
 * replies of the simulated user must be queued before the call that opens them.
 */
#include "ProfilesFixtures.h"
#include "core/Constants.h"
#include "core/NoValue.h"
#include "core/Paths.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "session/profiles/SSpProgressDialog.h"
#include "session/profiles/SSpSessionCentralWidget.h"
#include "session/profiles/SSpSessionWizardCentralWidget.h"
#include "session/profiles/SSpWidget.h"
#include "session/profiles/STimeoutWidget.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>

#include <cfloat>

namespace {

/// Three steps over pairs of a Bovra's cable.
SSpData spSession()
{
    SSpData data;
    // Three units with four channels between them: the first has two channels, the others one
    // each.
    data.setInputSpData({spUnit({{0, {1, 2}}, {1, {3, 4}}}), spUnit({{0, {5, 6}}}), spUnit({{0, {7, 8}}})});
    SSpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(defaultSettings("Bovra"));
    data.setSpDataInfo(info);
    return data;
}

// The place where a session of this name is stored, for writing a file ahead of a test or reading
// one back after it.
QString sessionPath(const QString& name)
{
    return filePath(dataRootDirectory, sessionsDirectory, name, spSessionExtension);
}

/// Runs a progress dialog over the units as the measuring screen does; the result of exec().
int runPass(SSpProgressDialog& dialog)
{
    return dialog.exec();
}

} // namespace

TEST(SSpProgressDialog, MeasuresTheUnitsOneAfterTheOther)
{
    SimulatedLink link("Bovra");
    SSpProgressDialog dialog(spSession().inputSpData());
    EXPECT_EQ(runPass(dialog), QDialog::Accepted);
    EXPECT_FALSE(dialog.hasError());
    // There is one request per unit, not per channel, hence 3 for the four channels.
    EXPECT_EQ(link.receivedCount(MessageType::Sp), 3);
    ASSERT_EQ(dialog.spDataUnits().size(), 3);
    for (const SSpDataUnit& unit : dialog.spDataUnits()) {
        ASSERT_TRUE(unit.isOutput());
        EXPECT_TRUE(unit.outputSpDataUnit().timeStamp().isValid());
        const auto& channels = unit.outputSpDataUnit().channelsOutputSpDataSubUnits();
        // The output must have exactly the channels asked for, so that each value can be matched
        // to its electrode pair.
        EXPECT_EQ(channels.keys(), unit.inputSpDataUnit().cgmnx().keys());
        for (const SOutputSpDataSubUnit& channel : channels) {
            ASSERT_FALSE(channel.inputVoltageSamples().isEmpty());
            float sum = 0;
            // The average is worked out again from the stored samples, which ties the two together
            // without knowing the simulated voltages.
            for (const float sample : channel.inputVoltageSamples())
                sum += sample;
            EXPECT_FLOAT_EQ(channel.averageInputVoltage(), sum / float(channel.inputVoltageSamples().size()));
            EXPECT_EQ(channel.localFocus(), -1);
        }
    }
}

TEST(SSpProgressDialog, StoresAChannelMissingFromTheReplyAsNotMeasured)
{
    SimulatedLink link("Bovra");
    link.simulator().orderFailure(Failure::MissingChannel, MessageType::Sp);
    // Only the first unit is kept, because it has two channels and can lose one while the other is
    // still measured.
    SSpProgressDialog dialog(spSession().inputSpData().mid(0, 1));
    EXPECT_EQ(runPass(dialog), QDialog::Accepted);
    ASSERT_EQ(dialog.spDataUnits().size(), 1);
    const auto& channels = dialog.spDataUnits().first().outputSpDataUnit().channelsOutputSpDataSubUnits();
    ASSERT_EQ(channels.keys(), (QList<quint8>{0, 1})) << "the channel asked for keeps its place";
    EXPECT_FALSE(isNoValue(channels[0].averageInputVoltage()));
    EXPECT_TRUE(channels[1].inputVoltageSamples().isEmpty());
    // FLT_MAX marks the missing value. A zero would pass for a real reading.
    EXPECT_EQ(channels[1].averageInputVoltage(), FLT_MAX) << "not measured, not 0 mV";
}

TEST(SSpProgressDialog, MeasuresEachPairTheWayRoundItIsStored)
{
    // The compiler may turn a pair round; the value kept under it must then be of the turned pair.
    SimulatorOptions options = SimulatedLink::fastOptions("Bovra");
    // Without noise the two units can be compared closely, as only the drift remains between them.
    options.noise = 0;
    SimulatedLink link(options);
    SSpProgressDialog dialog({spUnit({{0, {2, 0}}}), spUnit({{0, {0, 2}}})});
    ASSERT_EQ(runPass(dialog), QDialog::Accepted);
    auto average = [&](int unit) {
        return dialog.spDataUnits()[unit]
            .outputSpDataUnit()
            .channelsOutputSpDataSubUnits()[0]
            .averageInputVoltage();
    };
    // This guards the next check: two averages of 0 would also count as opposites.
    EXPECT_GT(average(0), 1.0f);
    // Both carry the same slow drift of the simulated ground, so they differ from opposites by a little.
    EXPECT_NEAR(average(1), -average(0), 0.1f);
}

TEST(SSpProgressDialog, EndsAtOnceWhenTheErrorComesBeforeItRuns)
{
    // No link at all: the error is reported while the first task is handed over.
    SSpProgressDialog dialog(spSession().inputSpData());
    EXPECT_EQ(runPass(dialog), QDialog::Rejected);
    EXPECT_TRUE(dialog.hasError());
    EXPECT_EQ(dialog.errorReport().text(), "No connection");

    // With no units there is nothing to accept, yet that is no error either, so a caller has to
    // ask hasError() besides the result.
    SSpProgressDialog none({});
    EXPECT_EQ(none.exec(), QDialog::Rejected);
    EXPECT_FALSE(none.hasError());
}

TEST(SSpProgressDialog, KeepsTheErrorOfTheSecondUnit)
{
    SimulatedLink link("Bovra");
    presentErrorsInDialog();
    Operator user;
    user.expect<SSpProgressDialog>([](SSpProgressDialog&) {}); // it ends by itself
    user.expectClick<SErrorDialog>();
    // The failure is ordered on the first reply, when unit one has been answered and unit two has
    // not. Ordered at the start, it would hit unit one.
    int replied = 0;
    QObject::connect(&link.simulator(), &Simulator::s_replied, [&](MessageType type, int) {
        if (type == MessageType::Sp && ++replied == 1)
            link.simulator().orderFailure(Failure::ErrorReport, MessageType::Sp);
    });
    SSpProgressDialog dialog(spSession().inputSpData());
    EXPECT_EQ(runPass(dialog), QDialog::Rejected);
    ASSERT_TRUE(dialog.hasError());
    EXPECT_EQ(dialog.errorReport().text(), Simulator::orderedErrorText);
    EXPECT_FALSE(dialog.errorReport().records().isEmpty());
    // The unit measured before the error keeps its output, and the one that failed stays without.
    EXPECT_TRUE(dialog.spDataUnits()[0].isOutput());
    EXPECT_FALSE(dialog.spDataUnits()[1].isOutput());
    EXPECT_TRUE(user.isDone());
}

TEST(SSpWidget, AddsEveryCompletedPassAndNothingOfACancelledOne)
{
    SimulatedLink link("Bovra");
    SSpWidget widget(spSession());
    widget.show();
    QSignalSpy updated(&widget, &SSpWidget::s_updated);
    widget.start();
    widget.start();
    // start() blocks until the pass is done, so both updates have arrived here without any wait.
    EXPECT_EQ(updated.size(), 2);
    const QList<SSpDataUnit>& measured = widget.spData().outputSpData();
    // Two passes of three units are appended one after the other, so index 2 ends the first pass
    // and index 3 begins the second.
    ASSERT_EQ(measured.size(), 6);
    EXPECT_EQ(widget.spData().inputSpData().size(), 3) << "the schedule is never used up";
    EXPECT_LE(measured[2].outputSpDataUnit().timeStamp(), measured[3].outputSpDataUnit().timeStamp());

    // Cancel at the second unit: its pass leaves no trace but the autosave request.
    Operator user;
    user.expect<SSpProgressDialog>([](SSpProgressDialog& dialog) {
        // The click is put off to the next turn of the event loop, when the dialog is running and
        // can react to it.
        QTimer::singleShot(0, &dialog, [&dialog] { click(dialog, "m_cancelPushButton"); });
    });
    widget.start();
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(widget.spData().outputSpData().size(), 6);
    // The third update came with the cancelled pass although the data stayed at six units, so a
    // listener must not take the signal as proof of new data.
    EXPECT_EQ(updated.size(), 3);
    EXPECT_FALSE(widget.timeoutWidget()->isWaiting());
}

TEST(SSpWidget, AFailedPassBecomesAnErrorRecordAndIsNotRepeated)
{
    SimulatedLink link("Bovra");
    presentErrorsInDialog();
    SSpWidget widget(spSession());
    widget.show();
    // The repeat is switched on, so that its absence after the failure is due to the failure and
    // not to an unchecked box.
    child<QCheckBox>(widget, "m_checkBox").click();
    QSignalSpy updated(&widget, &SSpWidget::s_updated);
    // The spy can record an argument only if its type is known to the meta-object system, so this
    // comes before the spy.
    qRegisterMetaType<QList<ErrorRecord>>();
    QSignalSpy records(&widget, &SSpWidget::s_errorRecords);
    Operator user;
    user.expect<SSpProgressDialog>([](SSpProgressDialog&) {});
    user.expectClick<SErrorDialog>();
    link.simulator().orderFailure(Failure::ErrorReport, MessageType::Sp);
    widget.start();
    EXPECT_TRUE(user.isDone());
    // A failed pass reports through s_errorRecords alone, unlike a cancelled one, which still
    // emits s_updated.
    EXPECT_EQ(updated.size(), 0);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(widget.spData().spDataInfo().errorRecords().size(), 1);
    EXPECT_TRUE(widget.spData().outputSpData().isEmpty());
    EXPECT_FALSE(widget.timeoutWidget()->isWaiting());

    // The ordered failure was used up by the first pass, so this one completes.
    user.expect<SSpProgressDialog>([](SSpProgressDialog&) {});
    widget.start();
    EXPECT_TRUE(widget.timeoutWidget()->isWaiting()) << "a completed pass arms the repeat";
}

TEST(SpSession, NoRepeatStartsWhileTheLeavingQuestionIsUp)
{
    SimulatedLink link("Bovra");
    SSpSessionCentralWidget screen({}, spSession());
    screen.show();
    auto* widget = screen.findChild<SSpWidget*>();
    child<QCheckBox>(screen, "m_checkBox").click();
    widget->start();
    ASSERT_TRUE(widget->timeoutWidget()->isWaiting());

    Operator user;
    // The check runs inside the handler because the timer is held only as long as the question is
    // open.
    user.expect<MsgBox>([&](MsgBox& box) {
        EXPECT_FALSE(widget->timeoutWidget()->isWaiting()) << "held while asking";
        // Cancel keeps the screen open, which is the case where the held repeat has to be resumed.
        box.done(QMessageBox::Cancel);
    });
    screen.close();
    EXPECT_TRUE(user.isDone());
    EXPECT_TRUE(widget->timeoutWidget()->isWaiting()) << "the screen stays, and so does the repeat";

    user.expectMessage("Save current session?", QMessageBox::No);
    screen.close();
    EXPECT_FALSE(widget->timeoutWidget()->isWaiting());
    SSpData saved;
    ASSERT_TRUE(readSpSession(sessionPath("AutoSave"), saved));
    // Answering No still leaves the three measured units in the autosave file.
    EXPECT_EQ(saved.outputSpData().size(), 3);
}

TEST(SpSession, TheWizardRefusesASessionWithoutUnitsAndKeepsStoredResistances)
{
    SimulatedLink link("Bovra");
    SSpData empty = spSession();
    empty.setInputSpData({});
    ASSERT_TRUE(writeSpSession(sessionPath("Empty"), empty));
    SSpData tested = spSession();
    SSpDataInfo info = tested.spDataInfo();
    // Hub 0 holds one electrode, number 1, with the value 250; the last check looks up the same
    // two keys.
    info.setHubsElectrodesResistances({{0, {{1, 250.0f}}}});
    tested.setSpDataInfo(info);
    ASSERT_TRUE(writeSpSession(sessionPath("Tested"), tested));

    SSpSessionWizardCentralWidget wizard(SessionWizardCentralWidget::Continue);
    QSignalSpy opened(&wizard, &SSpSessionWizardCentralWidget::s_fileNameSpData);
    wizard.show();
    Operator user;
    // No row is chosen before this click, so the wizard takes the first one, which is Empty.
    user.expectMessage("File \"Empty.spses\" is corrupted");
    click(wizard, "m_okPushButton");
    EXPECT_EQ(opened.size(), 0);

    // This is the condition for the last check: with results from a test in this run, the stored
    // ones would not be the only candidates.
    ASSERT_TRUE(lastElectrodeTestResistances().isEmpty());
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {});
    child<QListWidget>(wizard, "m_listWidget").setCurrentRow(1);
    click(wizard, "m_okPushButton");
    // The session is handed over only after the settings dialog has gone, so the signal is waited
    // for.
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().first().toString(), "Tested");
    const SSpData continued = opened.first().at(1).value<SSpData>();
    EXPECT_EQ(continued.spDataInfo().hubsElectrodesResistances().value(0).value(1), 250.0f)
        << "no test in this run: the saved ones stay";
}
