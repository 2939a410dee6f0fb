/*
 * Exercises towed-array resistivity measuring against a simulated instrument, from the measuring
 * widget up to the session screen and the wizard that opens stored sessions. Most tests put up a
 * simulated link, show a widget or screen, feed it a position, click start and count results with
 * signal spies. Results wait for a later position before they join the session data, so a test
 * that reads placed units sends a second fix first. Dialogs are answered by an operator object
 * whose expectations must be queued before the action that opens them. The last tests need no
 * positions: they hand a reply straight to the widget or start from stored results.
 */
#include "ProfilesFixtures.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "core/Paths.h"
#include "core/SGps.h"
#include "core/SettingsStore.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/tasks/EriTask.h"
#include "link/protocol/tasks/SettingsTask.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/SFailureDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/profiles/SCrpConfigurationPlotDialog.h"
#include "session/profiles/SCrpPlotWidget.h"
#include "session/profiles/SCrpRasterColumn.h"
#include "session/profiles/SCrpSessionCentralWidget.h"
#include "session/profiles/SCrpSessionWizardCentralWidget.h"
#include "session/profiles/SCrpWidget.h"
#include "simulator/SimulatedInstrument.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <gmock/gmock.h>

namespace {

// Fixes are dated from this instant, so a unit's time stamp can be turned back into milliseconds
// along the simulated track.
const QDateTime start(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

/// A fix `msecs` after the start, `metres` north-east of the first.
QGeoPositionInfo fix(qint64 msecs, double metres)
{
    // The azimuth is fixed at 45 degrees, so fixes differing only in metres lie on one straight
    // line and the distance between two of them is the difference of their metres.
    const QGeoCoordinate origin(47.3769, 170.5417);
    return QGeoPositionInfo(origin.atDistanceAndAzimuth(metres, 45), start.addMSecs(msecs));
}

void receive(const QGeoPositionInfo& position)
{
    // Emitting the singleton's own signal delivers the position to whatever is connected to it,
    // with no receiver needed. The widget has to exist already, as a signal is not kept for later
    // listeners.
    emit SGps::instance()->s_geoPosition(position);
}

/// Bovra's cable, hub 0: A and B at 0 and 2 m, three channels behind them.
SCrpData profile()
{
    SCrpData data;
    SCrpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(defaultSettings("Bovra"));
    // Each channel's pair is 2 m wide, and the farthest electrode sits at 14 m, the value a new
    // line's first location is checked against.
    info.setCrpConfiguration(towedArray({0, 2}, {{4, 6}, {8, 10}, {12, 14}}));
    data.setCrpDataInfo(info);
    return data;
}

QString sessionPath(const QString& name)
{
    return filePath(dataRootDirectory, sessionsDirectory, name, crpSessionExtension);
}

bool isIdle(const QWidget& widget)
{
    // Visibility is tested rather than the enabled state, because losing the position disables the
    // button without ending a run. A widget that was not shown reports false here, so show it
    // before calling this.
    return child<QWidget>(widget, "m_startPushButton").isVisible();
}

} // namespace

TEST(SCrpWidget, MeasuresAlongTheLineBetweenFixes)
{
    // Declared before the widget so that it is destroyed after it, and the widget has a link for
    // its whole life.
    SimulatedLink link("Bovra");
    SCrpWidget widget(profile());
    widget.show();
    EXPECT_FALSE(child<QWidget>(widget, "m_startPushButton").isEnabled()) << "no place without a fix";
    receive(fix(0, 0));
    EXPECT_TRUE(child<QWidget>(widget, "m_startPushButton").isEnabled());

    QSignalSpy replies(&link.simulator(), &Simulator::s_replied);
    QSignalSpy results(&widget, &SCrpWidget::s_eriResult);
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return results.size() >= 5; }));
    EXPECT_FALSE(isIdle(widget)) << "running between steps";
    EXPECT_TRUE(widget.crpData().eriData().isEmpty()) << "placed only at the next fix";
    // The track covers 1000 m in 1000 ms, so one millisecond equals one metre. Results stamped
    // between the two fixes are now given their places and move into the session data.
    receive(fix(1000, 1000));
    // This is a copy, so the references taken from it further down stay valid whatever the widget
    // does to its own list while stopping.
    const QList<SEriDataUnit> units = widget.crpData().eriData();
    ASSERT_GE(units.size(), 5);
    // A default-constructed position is invalid. It disables start for the next run, while the
    // present run goes on.
    receive(QGeoPositionInfo());
    EXPECT_FALSE(child<QWidget>(widget, "m_startPushButton").isEnabled());
    EXPECT_FALSE(isIdle(widget)) << "an invalid fix does not stop the loop";

    click(widget, "m_cancelPushButton");
    // Cancelling is not taken as immediate; the test waits until the start button is back before
    // it goes on.
    ASSERT_TRUE(waitUntil([&] { return isIdle(widget); }));

    const SOutputEriDataUnit& first = units.first().outputEriDataUnit();
    const SOutputEriDataUnit& last = units.last().outputEriDataUnit();
    EXPECT_EQ(first.location(), 14) << "the array's largest offset";
    // Turns the time stamp into the place passed at that moment: a unit stamped 250 ms after the
    // start gives 1000 * 250 / 1000 = 250 m along the track.
    const QGeoCoordinate from = fix(0, 0).coordinate().atDistanceAndAzimuth(
        1000.0 * double(start.msecsTo(first.timeStamp())) / 1000, 45);
    const QGeoCoordinate to = fix(0, 0).coordinate().atDistanceAndAzimuth(
        1000.0 * double(start.msecsTo(last.timeStamp())) / 1000, 45);
    // Summed over the coordinates as placed, not as rounded for storing: a straight line keeps its length.
    EXPECT_NEAR(last.location() - first.location(), from.distanceTo(to), 0.05);
    // Equal neighbours are allowed, since two results may carry the same place; only a step
    // backwards fails.
    for (int i = 1; i < units.size(); ++i)
        EXPECT_GE(units[i].outputEriDataUnit().location(), units[i - 1].outputEriDataUnit().location());
    const auto& channels = first.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
    EXPECT_EQ(channels.keys(), (QList<quint8>{0, 1, 2}));
    const QList<QLineEdit*> cells = widget.findChildren<QLineEdit*>();
    EXPECT_EQ(cells[0]->text(), "0.0") << "A's offset in the output table";
    EXPECT_EQ(widget.findChild<SCrpPlotWidget*>()->columns().size(), units.size());
}

TEST(SCrpWidget, ReadsATowedArrayOfTheCablesSpacingAsTheGroundGivesIt)
{
    // A dipole-dipole of 2 m dipoles on three channels, over an instrument whose cable has that spacing.
    const Ground ground = Ground::twoLayers(50, 4, 500);
    // The simulated electrodes must stand where the schedule puts them. With 2 m spacing electrode
    // 3 is at (3 - 1) * 2 = 4 m, as in the first channel row below, so the readings can be
    // compared with the ground model.
    SimulatorOptions options = SimulatedLink::fastOptions("Elvor");
    options.spacing = 2;
    options.ground = ground;
    SimulatedLink link(options);
    const QString schedule = filePath(dataRootDirectory, schedulesDirectory, "Tow", crpScheduleExtension);
    QFile file(schedule);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0.0 1  2.0 2\n"
               "1   4.0 3   6.0 4\n"
               "2   6.0 4   8.0 5\n"
               "3   8.0 5  10.0 6\n");
    // Closing flushes the buffered text to disk; the compiler opens the schedule by its path and
    // would otherwise risk reading an incomplete file.
    file.close();
    SCrpData data;
    QString error;
    ASSERT_EQ(Compile::compileCrp(schedule, *InstrumentCompiler::create("Elvor"), &error, &data),
              CompileResult::Success)
        << qPrintable(error);
    // The compiled data supplies the array. The instrument name and settings are added on a copy
    // of the info, which has to be set back to take effect.
    SCrpDataInfo info = data.crpDataInfo();
    info.setInstrumentName("Elvor");
    info.setEriSettings(defaultSettings("Elvor"));
    data.setCrpDataInfo(info);

    SCrpWidget widget(data);
    widget.show();
    receive(fix(0, 0));
    QSignalSpy results(&widget, &SCrpWidget::s_eriResult);
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return results.size() >= 2; }));
    click(widget, "m_cancelPushButton");
    ASSERT_TRUE(waitUntil([&] { return isIdle(widget); }));
    // Sent after the loop has stopped: results still waiting are placed by this fix all the same.
    receive(fix(1000, 1));
    ASSERT_GE(widget.crpData().eriData().size(), 2);

    // Indexed by channel key, which counts from 0 while the schedule counts from 1: entry 0 is the
    // pair at 4 and 6 m, seen from the current dipole at 0 and 2 m.
    const double expected[] = {ground.apparentResistivity(0, 2, 4, 6), ground.apparentResistivity(0, 2, 6, 8),
                               ground.apparentResistivity(0, 2, 8, 10)};
    for (const SEriDataUnit& unit : widget.crpData().eriData()) {
        const auto& channels =
            unit.outputEriDataUnit().calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
        // Fatal on purpose, because the loop below looks up these three keys and a lookup of an
        // absent one would compare a default value.
        ASSERT_EQ(channels.keys(), (QList<quint8>{0, 1, 2}));
        for (quint8 channel = 0; channel < 3; ++channel) {
            EXPECT_GT(channels[channel].resistivity(), 0) << int(channel);
            EXPECT_NEAR(channels[channel].resistivity(), expected[channel], 0.05 * expected[channel])
                << int(channel);
        }
    }
}

TEST(SCrpWidget, AfterAFailureRetriesOrStopsWithTheErrorKept)
{
    SimulatedLink link("Bovra");
    presentErrorsInDialog();
    SCrpWidget widget(profile());
    widget.show();
    receive(fix(0, 0));
    QSignalSpy results(&widget, &SCrpWidget::s_eriResult);
    // The expected order is error, retry, error, stop: each ordered failure shows the error first
    // and then asks what to do.
    Operator user;
    user.expectClick<SErrorDialog>();
    user.expectClick<SFailureDialog>("m_retryPushButton");
    user.expectClick<SErrorDialog>();
    user.expectClick<SFailureDialog>("m_stopPushButton");
    link.simulator().orderFailure(Failure::ErrorReport, MessageType::Eri);
    link.simulator().orderFailure(Failure::ErrorReport, MessageType::Eri);
    click(widget, "m_startPushButton");
    // Both conditions are needed: the last dialog may be answered before the widget has returned
    // to idle.
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && isIdle(widget); }));
    EXPECT_EQ(results.size(), 0);
    // Retrying does not clear the first error, so both stay in the record. The instrument likewise
    // received two measuring tasks, the first try and the retry.
    EXPECT_EQ(widget.crpData().crpDataInfo().errorRecords().size(), 2);
    EXPECT_EQ(link.receivedCount(MessageType::Eri), 2);
}

TEST(CrpSession, NothingNewIsSentWhileTheLeavingQuestionIsUpAndNothingMeasuredIsLost)
{
    SimulatedLink link("Bovra");
    SCrpSessionCentralWidget screen({}, profile());
    screen.show();
    receive(fix(0, 0));
    QSignalSpy results(screen.findChild<SCrpWidget*>(), &SCrpWidget::s_eriResult);
    QSignalSpy replies(&link.simulator(), &Simulator::s_replied);
    click(screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return results.size() >= 2; }));

    Operator user;
    // Set inside the dialog handler and read after closing returns, so it must outlive the
    // handler, which captures it by reference.
    int heldAt = 0;
    user.expect<MsgBox>([&](MsgBox& box) {
        heldAt = link.receivedCount(MessageType::Eri);
        // What was under way comes in, and then nothing more goes out.
        EXPECT_TRUE(waitUntil([&] { return results.size() == heldAt; }));
        // Gives a wrongly sent further task time to arrive; without the pause the unchanged count
        // would prove little.
        settle();
        EXPECT_EQ(link.receivedCount(MessageType::Eri), heldAt);
        box.done(QMessageBox::Cancel);
    });
    screen.close();
    EXPECT_TRUE(user.isDone());
    ASSERT_TRUE(waitUntil([&] { return link.receivedCount(MessageType::Eri) > heldAt; })) << "it goes on";

    QSignalSpy closed(&screen, &CentralWidget::s_centralWidgetClosed);
    // Declining to save still leaves the automatic session file, which is read back below.
    user.expectMessage("Save current session?", QMessageBox::No);
    screen.close();
    ASSERT_EQ(closed.size(), 1);
    SCrpData saved;
    ASSERT_TRUE(readCrpSession(sessionPath("AutoSave"), saved));
    EXPECT_EQ(saved.eriData().size(), results.size()) << "those waiting for a fix too";
    // No second fix came, so the waiting results were saved at the only position known. The
    // expected latitude is narrowed to float because that is how the unit holds it.
    EXPECT_EQ(saved.eriData().last().outputEriDataUnit().latitude(),
              float(fix(0, 0).coordinate().latitude()));
}

TEST(CrpSession, AReplyThatComesWhileTheQuestionIsUpIsSaved)
{
    SimulatedLink link("Bovra");
    SCrpSessionCentralWidget screen({}, profile());
    screen.show();
    receive(fix(0, 0));
    QSignalSpy results(screen.findChild<SCrpWidget*>(), &SCrpWidget::s_eriResult);
    click(screen, "m_startPushButton");
    // Holds until a task is out whose result is not yet in. With 0 results and 1 task, 1 > 1 is
    // false; with 1 result and 2 tasks, 2 > 1 is true, so at least one step came before.
    ASSERT_TRUE(waitUntil([&] { return link.receivedCount(MessageType::Eri) > qMax(1, results.size()); }));

    Operator user;
    user.expect<MsgBox>([&](MsgBox& box) {
        // The step under way is answered while the operator reads the question, and no fix follows.
        const int sent = link.receivedCount(MessageType::Eri);
        EXPECT_TRUE(waitUntil([&] { return results.size() == sent; }));
        // The answer is given only after the late result has come in, so that result must be part
        // of what closing writes.
        box.done(QMessageBox::No);
    });
    screen.close();
    ASSERT_TRUE(user.isDone());
    SCrpData saved;
    ASSERT_TRUE(readCrpSession(sessionPath("AutoSave"), saved));
    EXPECT_EQ(saved.eriData().size(), results.size());
}

TEST(CrpSession, AContinuedSessionGoesOnFromItsLastUnit)
{
    SimulatedLink link("Bovra");
    SCrpData data = profile();
    // Both stored units get the same coordinates, so the continued line starts from location 24 at
    // the first fix's place.
    for (const float location : {14.0f, 24.0f}) {
        SEriDataUnit unit = crpResult(location, {{0, {100, 1}}, {1, {120, 2}}, {2, {140, 3}}});
        SOutputEriDataUnit output = unit.outputEriDataUnit();
        output.setLatitude(float(fix(0, 0).coordinate().latitude()));
        output.setLongitude(float(fix(0, 0).coordinate().longitude()));
        unit.setOutputEriDataUnit(output);
        data.appendEriDataUnit(unit);
    }
    SCrpSessionCentralWidget screen("Line", data);
    screen.show();
    EXPECT_EQ(screen.findChild<SCrpPlotWidget*>()->columns().size(), 2);
    receive(fix(0, 100));
    QSignalSpy results(screen.findChild<SCrpWidget*>(), &SCrpWidget::s_eriResult);
    click(screen, "m_startPushButton");
    ASSERT_TRUE(results.wait(10000));
    click(screen, "m_cancelPushButton");
    ASSERT_TRUE(waitUntil([&] { return isIdle(screen); }));
    // Only a millisecond later and at the same spot, so it adds no distance of its own.
    receive(fix(1, 100)); // The fix places what was measured at it.
    const QList<SEriDataUnit>& units = screen.crpData().eriData();
    ASSERT_GE(units.size(), 3);
    // The last stored location is 24 and the new position lies 100 m away, giving 124. The stored
    // coordinates are floats, whose step near longitude 170 is roughly a metre on the ground here,
    // hence a wider tolerance than for a line measured in one go.
    EXPECT_NEAR(units[2].outputEriDataUnit().location(), 124, 0.5) << "with the jump from the last position";
}

TEST(CrpSession, TheWizardRefusesAnArrayWithoutChannelsAndRemembersPlot)
{
    SimulatedLink link("Bovra");
    SCrpData noChannel = profile();
    SCrpDataInfo info = noChannel.crpDataInfo();
    info.setCrpConfiguration(towedArray({0, 2}, {}));
    noChannel.setCrpDataInfo(info);
    // Writing accepts an array with no channels; it is the wizard that refuses it on opening. This
    // name sorts before the other, so it is the row selected at first and the good session is row
    // 1.
    ASSERT_TRUE(writeCrpSession(sessionPath("Bare"), noChannel));
    ASSERT_TRUE(writeCrpSession(sessionPath("Line"), profile()));
    Operator user;
    {
        SCrpSessionWizardCentralWidget wizard(SessionWizardCentralWidget::Continue);
        QSignalSpy opened(&wizard, &SCrpSessionWizardCentralWidget::s_fileNameCrpData);
        wizard.show();
        user.expectMessage("File \"Bare.crpses\" is corrupted");
        click(wizard, "m_okPushButton");
        EXPECT_EQ(opened.size(), 0);

        auto& plot = child<QCheckBox>(wizard, "m_plotCheckBox");
        EXPECT_TRUE(plot.isChecked());
        user.expect<SCrpConfigurationPlotDialog>([](SCrpConfigurationPlotDialog& dialog) {
            const QList<QwtPlotItem*> curves =
                dialog.findChild<QwtPlot*>()->itemList(QwtPlotItem::Rtti_PlotCurve);
            EXPECT_EQ(curves.size(), 4) << "A-B and three channels";
            // Rejecting the layout dialog cancels the opening, so no session is announced.
            dialog.reject();
        });
        child<QListWidget>(wizard, "m_listWidget").setCurrentRow(1);
        click(wizard, "m_okPushButton");
        EXPECT_EQ(opened.size(), 0) << "declining the layout stops";

        // Unticks the box, so the next click on OK goes to the quick settings without showing the
        // layout.
        plot.click();
        user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {});
        click(wizard, "m_okPushButton");
        ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; }));
        EXPECT_EQ(opened.first().first().toString(), "Line");
    }
    EXPECT_TRUE(user.isDone());
    // Read once the wizard is destroyed at the end of the block, so the choice has to have reached
    // the settings store by then.
    EXPECT_FALSE(SettingsStore("SCrpSessionWizardCentralWidget").value("m_plotCheckBox").toBool());
}

TEST(SCrpWidget, ShowsOnlyTheChannelsThatTheReplyAndTheArrayBothHave)
{
    // More channels than the table has rows, one of them missing from the reply, one the array lacks.
    SCrpData data = profile();
    SCrpDataInfo info = data.crpDataInfo();
    QMap<quint8, SCrpConfigurationPair> cmn;
    // Channels 0 to 21 all reuse the first channel's pair; only their numbers matter here.
    for (quint8 channel = 0; channel < 22; ++channel)
        cmn.insert(channel, info.crpConfiguration().cmn().value(0));
    SCrpConfiguration configuration = info.crpConfiguration();
    configuration.setCmn(cmn);
    info.setCrpConfiguration(configuration);
    data.setCrpDataInfo(info);

    SimulatorOptions options;
    options.model = "Bovra";
    const std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
    EriTask task;
    task.setAb({Electrode(0, 1), Electrode(0, 2)});
    task.setCmn({{0, {Electrode(0, 3), Electrode(0, 4)}}});
    std::unique_ptr<Report> answer = instrument->answer(task).report;
    // The cast is unchecked and relies on a measuring task being answered with a measuring report.
    // The reference points into the owned answer, which must stay alive until the widget has
    // processed it.
    auto& report = static_cast<EriReport&>(*answer);
    ChannelSampleStacks pulses = report.channelsInputVoltagePulseSamples();
    ChannelSampleStacks pauses = report.channelsInputVoltagePauseSamples();
    // Key 1 is left out and key 25 is outside the array. Keys 0 and 2 to 21 are then in both, 21
    // channels, of which 20 are expected on screen.
    for (const quint8 channel :
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25}) {
        pulses.insert(channel, pulses.value(0));
        pauses.insert(channel, pauses.value(0));
    }
    report.setChannelsInputVoltagePulseSamples(pulses);
    report.setChannelsInputVoltagePauseSamples(pauses);

    SCrpWidget widget(data);
    widget.show();
    widget.processReply(report);
    QStringList shownChannels;
    const QList<QLineEdit*> cells = widget.findChildren<QLineEdit*>();
    // Six cells precede the channel rows and each row has seven, with the channel number third:
    // indexes 8, 15, 22 and so on. Rows not in use are hidden, hence the visibility check.
    for (int i = 6 + 2; i < cells.size(); i += 7) {
        if (cells[i]->isVisible())
            shownChannels << cells[i]->text();
    }
    QStringList expected{"1"};
    for (int channel = 3; channel <= 21; ++channel)
        expected << QString::number(channel);
    EXPECT_EQ(shownChannels, expected)
        << "channel 2 missing from the reply, 26 not in the array, 22 past the table";
}

TEST(SCrpWidget, LeavesTheCellOfAValueThatWasNotMeasuredEmpty)
{
    // The reply of the simulated instrument, measured with so many pause samples; without pause samples the
    // instrument may also name the channels with no pause block at all.
    const auto reply = [](quint16 pauseSamples, bool emptyPauseChannels) {
        SimulatorOptions options;
        options.model = "Bovra";
        options.noise = 0;
        const std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
        SettingsTask settings = instrument->settings();
        settings.setPauseSamples(pauseSamples);
        // The instrument has to take the settings before the measuring task, or the reply would be
        // measured with the previous number of pause samples.
        instrument->answer(settings);
        EriTask task;
        task.setAb({Electrode(0, 1), Electrode(0, 2)});
        task.setCmn({{0, {Electrode(0, 3), Electrode(0, 4)}}});
        std::unique_ptr<Report> answer = instrument->answer(task).report;
        // A copy, not a reference: the owned answer is destroyed when the lambda returns.
        auto report = static_cast<EriReport&>(*answer);
        // The map then holds key 0 with an empty list, which differs from a map without that key;
        // both must lead to an empty chargeability cell.
        if (emptyPauseChannels)
            report.setChannelsInputVoltagePauseSamples({{0, {}}});
        return report;
    };
    struct Case
    {
        const char* what;
        EriReport report;
        bool chargeabilityShown;
    };
    const Case cases[] = {{"no pause samples", reply(0, false), false},
                          {"channels without pause blocks", reply(0, true), false},
                          {"four pause samples", reply(4, false), true}};
    for (const Case& test : cases) {
        SCrpWidget widget(profile());
        widget.show();
        widget.processReply(test.report);
        // The first channel's row: M, N, channel, voltage, resistivity, chargeability, CV.
        const QList<QLineEdit*> cells = widget.findChildren<QLineEdit*>();
        QStringList row;
        for (int i = 6; i < 6 + 7; ++i)
            row << cells[i]->text();
        EXPECT_EQ(row.mid(0, 3), (QStringList{"4.0", "6.0", "1"})) << test.what;
        EXPECT_THAT(row[3].toStdString(), testing::MatchesRegex("-?[0-9]+\\.[0-9]{3}")) << test.what;
        EXPECT_THAT(row[4].toStdString(), testing::MatchesRegex("[0-9]+\\.[0-9]{3}")) << test.what;
        // The pattern must match the whole text, so it accepts 10.000 to 19.999.
        if (test.chargeabilityShown)
            EXPECT_THAT(row[5].toStdString(), testing::MatchesRegex("1[0-9]\\.[0-9]{3}")) << test.what;
        else
            EXPECT_EQ(row[5], "") << test.what;
    }
}

TEST(SCrpWidget, AContinuedLongLineFeedsThePlotOnlyItsLast500Metres)
{
    // Locations run from 0 to 999 m. Those within 500 m of the last are 499 to 999, both ends
    // included, which makes 501 columns.
    SCrpData data = profile();
    for (int metres = 0; metres < 1000; ++metres)
        data.appendEriDataUnit(crpResult(float(metres), {{0, {100, 1}}, {1, {120, 2}}, {2, {140, 3}}}));
    SCrpWidget widget(data);
    const QList<SCrpRasterColumn*>& columns = widget.findChild<SCrpPlotWidget*>()->columns();
    ASSERT_EQ(columns.size(), 501);
    EXPECT_EQ(columns.first()->location(), 499);
    EXPECT_EQ(widget.crpData().eriData().size(), 1000) << "the session keeps every result";
}
