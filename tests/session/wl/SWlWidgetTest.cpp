/*
 * Measures a small well session with SWlWidget on a simulated instrument and follows the data from
 * plan to accepted result. SetUp() compiles a configuration into a list of planned depths and
 * gives it to the widget, while the fixture keeps its own copy to compare with. Measuring moves
 * the units of the first depth from the input to the output lists of a working unit; accepting
 * moves that depth into the session. The tests also cover repeated, failed, cancelled and held
 * measurements, a restarted instrument, saving on a full disk, and the layout on a small screen.
 */
#include "session/wl/SWlWidget.h"

#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "link/ui/SErrorDialog.h"
#include "session/SimulatorLink.h"
#include "session/common/settings/SettingsTransfer.h"
#include "session/wl/SWlSessionCentralWidget.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "widgets/DataTableWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

/// A session on Dunel with one probe of each technique: 24 electrodes 0.5 m apart, electrode 1 at 30 m.
class WlMeasuring : public SimulatorLink
{
protected:
    void SetUp() override
    {
        presentErrorsInDialog();
        start("Dunel");
        SWlConfiguration configuration;
        configuration.setElectrodes(24);
        configuration.setElectrodesSpacing(0.5F);
        configuration.setDepth(30);
        SWlRipConfiguration rip;
        rip.setEnabled(true);
        rip.setNames({"[AM=1;MN=1]"});
        rip.setAElectrodes({1});
        // B is the remote electrode 65; the other three lie next to each other at the start of the
        // cable.
        rip.setBElectrodes({65});
        rip.setMElectrodes({2});
        rip.setNElectrodes({3});
        configuration.setWlRipConfiguration(rip);
        SWlSpConfiguration sp;
        sp.setEnabled(true);
        sp.setNames({"[MN=1]"});
        sp.setMElectrodes({1});
        sp.setNElectrodes({2});
        configuration.setWlSpConfiguration(sp);
        SWlDataInfo info;
        info.setInstrumentName("Dunel");
        info.setEriSettings(toEriSettings(simulator->instrument().settings()));
        info.setWlConfiguration(configuration);
        const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create("Dunel");
        QString error;
        // Compiling fills data with the depths to measure. A failure ends SetUp() before the
        // widget exists, and the compiler's own text is printed.
        ASSERT_EQ(Compile::compileWl(info, *compiler, &error, &data), CompileResult::Success)
            << qPrintable(error);
        // At least two depths are needed, so that one is still left to move the cable to after the
        // first is accepted.
        ASSERT_GE(data.inputWlData().size(), 2);
        widget = std::make_unique<SWlWidget>(data);
        widget->show();
    }

    void TearDown() override
    {
        SReportListener::setErrorPresenter({});
        SimulatorLink::TearDown();
    }

    // The accept button becomes enabled once the depth can be kept, which the tests use as the
    // sign that measuring has ended.
    bool acceptable() const { return child<QPushButton>(*widget, "m_acceptPushButton").isEnabled(); }

    void measure()
    {
        click(*widget, "m_measurePushButton");
        ASSERT_TRUE(waitUntil([&] { return acceptable(); }));
    }

    // Counts the measurements planned for the first depth, both techniques together. The plan is
    // read from the fixture's copy, so the number stays the same while the widget empties its own
    // lists.
    int planned() const
    {
        const SWlDataUnit& first = data.inputWlData().first();
        return first.inputEriData().size() + first.inputSpData().size();
    }

    SWlData data;
    Operator user;
    std::unique_ptr<SWlWidget> widget;
};

} // namespace

TEST_F(WlMeasuring, ADepthIsMeasuredWholeAndReachesTheSessionOnlyWhenAccepted)
{
    QSignalSpy updated(widget.get(), &SWlWidget::s_updated);
    measure();
    const SWlDataUnit& working = widget->workingUnit();
    EXPECT_EQ(tasks().size(), planned()) << "one task per planned measurement";
    // Measured units leave the input lists, so a depth that is complete has nothing left there.
    EXPECT_TRUE(working.inputEriData().isEmpty() && working.inputSpData().isEmpty());
    EXPECT_EQ(working.outputEriData().size(), data.inputWlData().first().inputEriData().size());
    EXPECT_EQ(tasks().first(), MessageType::Eri) << "resistivity first, self potential after it";
    EXPECT_EQ(tasks().last(), MessageType::Sp);
    const auto& spResults = working.outputSpData().first().outputSpDataUnit().channelsOutputSpDataSubUnits();
    ASSERT_FALSE(spResults.isEmpty());
    EXPECT_GE(spResults.first().localFocus(), 0.0F);
    // One unit can carry readings from several channels, so rows are compared with the sum over
    // the channels and not with the number of units.
    int readings = 0;
    for (const SEriDataUnit& unit : working.outputEriData())
        readings += unit.outputEriDataUnit()
                        .calculatedOutputEriDataUnit()
                        .channelsCalculatedOutputEriDataSubUnits()
                        .size();
    ASSERT_GT(readings, 1);
    const DataTableWidget* table = widget->findChildren<DataTableWidget*>().first();
    QStringList probes;
    // The values come as one flat list, row after row. With 5 columns, row 2 would start at index
    // 10, which is the column with the probe's name.
    for (int row = 0; row < table->rowCount(); ++row)
        probes << table->values().at(row * table->columnCount());
    EXPECT_EQ(probes.count("[AM=1;MN=1]"), readings) << "every reading of the depth has its row";
    EXPECT_TRUE(widget->wlData().outputWlData().isEmpty()) << "not before it is accepted";
    EXPECT_TRUE(updated.isEmpty());

    // The 11 m are 22 steps of 0.5 m. A probe on electrodes 1 to 3 also fits in 22 places on a
    // cable of 24 electrodes.
    user.expectMessage("Pull the cable up by 11.000 m");
    click(*widget, "m_acceptPushButton");
    ASSERT_TRUE(user.isDone());
    ASSERT_EQ(widget->wlData().outputWlData().size(), 1);
    EXPECT_EQ(widget->wlData().outputWlData().first().depth(), 30.0F);
    // Accepting takes the depth off the plan as well as adding it to the results, and the working
    // unit is emptied for the next one.
    EXPECT_EQ(widget->wlData().inputWlData().size(), data.inputWlData().size() - 1);
    EXPECT_FALSE(widget->workingUnit().isOutput());
    EXPECT_FALSE(acceptable());
    EXPECT_EQ(updated.size(), 1) << "an accepted depth is autosaved";
}

TEST_F(WlMeasuring, MeasuringAgainAsksAndThenStartsTheDepthAfresh)
{
    measure();
    const int measured = widget->workingUnit().outputEriData().size();
    // The answer No has to leave both the instrument and the earlier results untouched.
    user.expectMessage("Measure this depth again?", QMessageBox::No);
    click(*widget, "m_measurePushButton");
    ASSERT_TRUE(user.isDone());
    EXPECT_EQ(tasks().size(), planned()) << "No sends nothing";

    user.expectMessage("Measure this depth again?", QMessageBox::Yes);
    click(*widget, "m_measurePushButton");
    // acceptable() already held before this click, so it proves nothing alone; the doubled task
    // count shows that a second full run went out.
    ASSERT_TRUE(waitUntil([&] { return tasks().size() == 2 * planned() && acceptable(); }));
    EXPECT_EQ(widget->workingUnit().outputEriData().size(), measured) << "the earlier results are dropped";
}

TEST_F(WlMeasuring, AnErrorIsRecordedAndTheDepthKeepsWhatWasMeasured)
{
    int shown = 0;
    // The signal carries the whole list of records, so a size of 1 means that a single error has
    // been recorded.
    QObject::connect(widget.get(), &SWlWidget::s_errorRecords,
                     [&](const QList<ErrorRecord>& records) { shown = records.size(); });
    // Resistivity goes first, so its results are already there when the first self potential task
    // fails.
    simulator->orderFailure(Failure::ErrorReport, MessageType::Sp);
    user.expectClick<SErrorDialog>();
    click(*widget, "m_measurePushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && shown == 1; }));
    const QList<ErrorRecord>& errors = widget->wlData().wlDataInfo().errorRecords();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().first, Simulator::orderedErrorText);
    EXPECT_FALSE(errors.first().second.isEmpty()) << "with the report's records";
    EXPECT_FALSE(widget->workingUnit().outputEriData().isEmpty());
    // The failed unit stays in the input list together with those behind it, so none of the
    // planned self potential units is lost.
    EXPECT_EQ(widget->workingUnit().inputSpData().size(), data.inputWlData().first().inputSpData().size());
    EXPECT_TRUE(acceptable()) << "a depth with a bad electrode can still be kept";
}

// A restarted instrument comes back with its defaults; the depth measured after it is under the session's
// settings all the same, which reach the instrument before its first task.
TEST_F(WlMeasuring, ADepthAfterARestartedInstrumentIsMeasuredUnderTheSessionsSettings)
{
    SWlDataInfo info = data.wlDataInfo();
    SEriSettings settings = info.eriSettings();
    // The value 12 is looked for again in the results, where it shows which settings a measurement
    // was made under.
    settings.setPulseSamples(12);
    settings.setSelfPotentialSamples(12);
    info.setEriSettings(settings);
    data.setWlDataInfo(info);
    // The widget made in SetUp() was given the earlier settings, so a new one is built from the
    // changed data.
    widget = std::make_unique<SWlWidget>(data);
    widget->show();
    // The instrument gets the same settings as the session, so the first depth is already measured
    // under them. The restart then takes them away.
    ASSERT_TRUE(link().sendSettings(toSettingsTask(settings)));
    measure();
    ASSERT_NO_FATAL_FAILURE(restartInstrument());

    // The first try after the restart asks about the depth already measured and then reports the
    // broken link. The visible measure button shows that this try is over.
    user.expectMessage("Measure this depth again?", QMessageBox::Yes);
    user.expectClick<SErrorDialog>();
    click(*widget, "m_measurePushButton");
    ASSERT_TRUE(
        waitUntil([&] { return user.isDone() && child(*widget, "m_measurePushButton").isVisible(); }));
    // The question comes up only if the broken try left results in the working unit, so it is
    // expected only in that case.
    if (widget->workingUnit().isOutput())
        user.expectMessage("Measure this depth again?", QMessageBox::Yes);
    measure();

    const SWlDataUnit& working = widget->workingUnit();
    ASSERT_EQ(working.outputEriData().size(), data.inputWlData().first().inputEriData().size());
    for (const SEriDataUnit& unit : working.outputEriData())
        EXPECT_EQ(unit.outputEriDataUnit().rawOutputEriDataUnit().pulseSamples(), 12);
    ASSERT_FALSE(working.outputSpData().isEmpty());
    for (const SSpDataUnit& unit : working.outputSpData()) {
        for (const SOutputSpDataSubUnit& channel : unit.outputSpDataUnit().channelsOutputSpDataSubUnits())
            EXPECT_EQ(channel.inputVoltageSamples().size(), 12);
    }
    const QList<MessageType> sent = link().receivedOnLastConnection();
    // The new connection carries the initialisation, the settings and then one task per planned
    // measurement, with nothing left over from the broken try.
    ASSERT_EQ(sent.size(), 2 + planned());
    EXPECT_EQ(sent.mid(0, 2), (QList<MessageType>{MessageType::Initialize, MessageType::Settings}));
    EXPECT_EQ(sent.count(MessageType::Settings), 1);
    EXPECT_EQ(link().connections(), 2);
}

TEST_F(WlMeasuring, CancelStopsTheDepthAndAHeldWidgetSendsNothingNew)
{
    // The first task gets no answer and stays open, so the cancel arrives while the depth is still
    // being measured.
    simulator->orderFailure(Failure::NoReply, MessageType::Eri);
    click(*widget, "m_measurePushButton");
    ASSERT_TRUE(waitUntil([&] { return tasks().size() == 1; }));
    click(*widget, "m_cancelPushButton");
    ASSERT_TRUE(waitUntil([&] { return child(*widget, "m_measurePushButton").isVisible(); }));
    EXPECT_EQ(tasks(), (QList<MessageType>{MessageType::Eri, MessageType::Cancel}));

    widget->setHeld(true);
    click(*widget, "m_measurePushButton");
    settle();
    EXPECT_EQ(tasks().size(), 2) << "held while the questions on leaving are open";
    // No second click follows. The click made while the widget was held takes effect on release
    // and measures the whole depth, which adds the planned tasks to the two sent before.
    widget->setHeld(false);
    ASSERT_TRUE(waitUntil([&] { return acceptable(); }));
    EXPECT_EQ(tasks().size(), 2 + planned());
}

TEST_F(WlMeasuring, LeavingOnAFullDiskSaysWhyAndKeepsTheScreenAndTheOldFiles)
{
    // The session screen takes over from the fixture's widget here. measure() and acceptable()
    // must not be called after this, as both use that widget.
    widget.reset();
    // Saved, or left with the autosave as the only copy: either way a file that cannot be written is told.
    const std::pair<QMessageBox::StandardButton, QString> answers[] = {
        {QMessageBox::Yes, "sessions/Well.wlses"}, {QMessageBox::No, "sessions/AutoSave.wlses"}};
    for (const auto& [answer, path] : answers) {
        SCOPED_TRACE(qPrintable(path));
        // The old file makes the overwrite question appear when saving under a name, and its
        // content shows later whether a failed write has damaged it.
        makeFile(path, "old");
        SWlSessionCentralWidget screen("Well", data);
        screen.show();
        QSignalSpy closed(&screen, &CentralWidget::s_centralWidgetClosed);
        // Expectations are given in the order in which the dialogs appear: the question on
        // leaving, then for Yes the file name and the overwrite question, and last the reason for
        // the failure.
        user.expectMessage("Save current session?", answer);
        if (answer == QMessageBox::Yes) {
            user.expectSave("Well");
            user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        }
        user.expectMessage("File too large");
        {
            // The limit of 0 bytes lasts to the end of this block, so it covers the attempt to
            // close and nothing after it.
            const FileSizeLimit full(0);
            screen.close();
        }
        EXPECT_TRUE(user.isDone());
        EXPECT_EQ(closed.count(), 0);
        EXPECT_EQ(fileContent(path), "old");

        // The autosave while measuring stays silent, and keeps the old file too.
        {
            const FileSizeLimit full(0);
            // Both calls belong inside the block, so that the write started by the first is
            // finished while the limit still holds. No message is expected this time.
            screen.autoSave();
            screen.finishAutoSave();
        }
        EXPECT_EQ(fileContent(path), "old");

        // With the limit lifted, leaving without saving closes the screen and still writes the
        // autosave, which is read back to show that it holds the full plan.
        user.expectMessage("Save current session?", QMessageBox::No);
        screen.close();
        EXPECT_EQ(closed.count(), 1);
        SWlData saved;
        ASSERT_TRUE(readWlSession("sessions/AutoSave.wlses", saved));
        EXPECT_EQ(saved.inputWlData().size(), data.inputWlData().size());
    }
}

TEST_F(WlMeasuring, BothTechniquesShowTheirFirstReadingsOnAScreenOfTheSmallestSize)
{
    // A cable has as many resistivity readings per depth as positions, more rows than the screen holds.
    widget->resize(1024, 540);
    measure();
    const QList<DataTableWidget*> tables = widget->findChildren<DataTableWidget*>();
    // There is one table for each technique, and both have to show something at this size.
    ASSERT_EQ(tables.size(), 2);
    for (const DataTableWidget* table : tables) {
        const QList<QLineEdit*> cells = table->findChildren<QLineEdit*>();
        // The cell is found by its text, taking the first one that equals the first value of the
        // table.
        const auto first = std::find_if(cells.cbegin(), cells.cend(), [&](const QLineEdit* cell) {
            return cell->text() == table->values().first();
        });
        ASSERT_NE(first, cells.cend());
        // A cell scrolled or clipped out of view has an empty visible region, although isVisible()
        // would still be true for it.
        EXPECT_FALSE((*first)->visibleRegion().isEmpty())
            << qPrintable(table->captions().last()) << ": the first reading is out of sight";
    }
}
