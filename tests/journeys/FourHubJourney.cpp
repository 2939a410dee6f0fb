/*
 * Drives the program's own screens against a simulated instrument with four hubs, then checks what
 * the instrument received, what was saved and what the operator was shown. The session fixture
 * sets the hub count on the hubs screen, writes a schedule of eight steps and opens the measuring
 * screen; both tests connect first and then call those helpers in that order. One test runs twice,
 * by its parameter, and restarts the instrument in mid-session to compare the tasks on the new
 * connection. The other reconnects without a restart and expects the hub count to fall back to
 * one.
 */
#include "InstrumentJourney.h"
#include "core/Constants.h"
#include "core/Hubs.h"
#include "core/Paths.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/SFailureDialog.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/data/eri/SEriData.h"
#include "session/eri/SEriWidget.h"
#include "support/Sandbox.h"
#include "widgets/DataTableWidget.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

// A session over the four hubs of a restarted instrument: the instrument is given back its hubs, and every
// step after the restart is measured, also on the hubs that a fresh instrument does not drive.

namespace {

/// Five electrodes on each hub and two Wenner steps on each, hub after hub.
QByteArray fourHubSchedule()
{
    QByteArray text = "Elvor\n#XYZ\n";
    for (int hub = 1; hub <= 4; ++hub) {
        // The x coordinate is 100 for each hub before this one plus the electrode number, so 2:3
        // lies at 103 and no two electrodes share a place.
        for (int number = 1; number <= 5; ++number)
            text +=
                QStringLiteral("%1:%2 %3 0 0\n").arg(hub).arg(number).arg((hub - 1) * 100 + number).toUtf8();
    }
    text += "\nABMN Wenner\n";
    for (int first = 1; first <= 2; ++first) {
        // The hub changes fastest, so the steps run on hubs 1, 2, 3, 4 and again 1, 2, 3, 4. The
        // second step is thus already on hub 2, and the step after three answers is on hub 4.
        for (int hub = 1; hub <= 4; ++hub) {
            // Hub 1 with first 1 gives "1:1 1:4 1:2 1:3", the row that the last test reads back.
            // With first 2 the line reaches electrode 5, the last one declared on a hub.
            text += QStringLiteral("%1:%2 %1:%3 %1:%4 %1:%5\n")
                        .arg(hub)
                        .arg(first)
                        .arg(first + 3)
                        .arg(first + 1)
                        .arg(first + 2)
                        .toUtf8();
        }
    }
    return text;
}

// Two positions on four hubs; this must follow the loops of fourHubSchedule().
constexpr int steps = 8;
// Counted in answered ERI steps. It must lie between 1 and steps - 1, or the restart would not
// fall inside the session.
constexpr int beforeRestart = 3;

/// An ERI session over the four hubs of the simulated instrument.
class FourHubSession : public InstrumentJourney
{
protected:
    FourHubSession()
        : InstrumentJourney("Elvor")
    {
    }

    // The hub count belongs to a single object shared by the whole process, so it is put back to
    // one here, or the next test would start with four.
    ~FourHubSession() override { Hubs::instance()->setCount(1); }

    /// From the session menu, through the hubs screen, and back.
    void useFourHubs()
    {
        openTool("m_hubsPushButton", "SHubsCentralWidget");
        choose(screen(), "m_hubsComboBox", "4");
        press("m_applyPushButton");
        const auto& state = child<QLabel>(screen(), "m_stateLabel");
        // Going back before the label reports four hubs could start the session with the old
        // count.
        ASSERT_TRUE(waitUntil([&] { return state.text() == "Hubs in use: 4"; }));
        goBack();
    }

    static void writeSchedule()
    {
        // The file is flushed and closed when it goes out of scope, so it is complete before
        // startSession() looks for its name in the wizard.
        QFile schedule(filePath(dataRootDirectory, schedulesDirectory, "Hubs", eriScheduleExtension));
        ASSERT_TRUE(schedule.open(QIODevice::WriteOnly));
        schedule.write(fourHubSchedule());
    }

    /// From the session menu to the measuring screen of a session on the schedule, not started yet.
    void startSession()
    {
        showTab("m_sessionTab");
        // Answers are registered before the press, since the question may open while the press is
        // still being handled.
        user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
        press("m_startEriSessionPushButton");
        ASSERT_EQ(screenName(), "SEriSessionWizardCentralWidget");
        auto& list = child<QListWidget>(screen(), "m_listWidget");
        // The leading slash ties the match to the whole file name, so a file such as
        // "OldHubs.erisch" would not be taken for this one.
        const QList<QListWidgetItem*> items = list.findItems("/Hubs.erisch", Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1);
        list.setCurrentItem(items.first());
        user.expectClick<SEnabledElectrodesDialog>();
        user.expectClick<SSettingsDialog>();
        press("m_okPushButton");
        ASSERT_TRUE(reaches("SEriSessionCentralWidget"));
        ASSERT_TRUE(user.isDone());
        measuring = screen().findChild<SEriWidget*>();
        ASSERT_TRUE(measuring);
        ASSERT_EQ(measuring->eriData().inputEriData().size(), steps);
    }

    // Set by startSession() and owned by the measuring screen, so it must not be used once that
    // screen is gone.
    SEriWidget* measuring = nullptr;
};

class FourHubJourney : public FourHubSession, public testing::WithParamInterface<bool>
{
};

} // namespace

TEST_P(FourHubJourney, ARestartedInstrumentGetsItsHubsBackAndEveryStepIsMeasured)
{
    const bool refuseHubs = GetParam();
    connectInstrument();
    // A fatal assertion returns only from the helper that holds it; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(useFourHubs());
    ASSERT_NO_FATAL_FAILURE(writeSchedule());
    ASSERT_NO_FATAL_FAILURE(startSession());

    // The instrument restarts after a few steps, unseen by the program.
    int answers = 0;
    // Answers to other tasks do not raise the count, because the type is tested first. The
    // comparison is with one exact number, so the fourth and later answers do not restart
    // anything.
    const auto restartAfterAFewSteps = [&](MessageType type, int) {
        if (type != MessageType::Eri || ++answers != beforeRestart)
            return;
        // The restart destroys the simulator that is emitting this signal, so it waits for the
        // event loop. The fresh simulator is not connected to this handler.
        QTimer::singleShot(0, [&] {
            restartInstrument();
            // Ordered after the restart, as an order given to the old simulator would be lost with
            // it.
            if (refuseHubs)
                simulator->orderFailure(Failure::ErrorReport, MessageType::Hubs);
        });
    };
    QObject::connect(simulator.get(), &Simulator::s_replied, restartAfterAFewSteps);
    int failures = 0;
    user.alwaysAnswer<SErrorDialog>([](SErrorDialog& dialog) { click(dialog, "m_okPushButton"); });
    // Each failure is retried: the lost connection gives one, and the refused hubs task, where
    // ordered, a second.
    user.alwaysAnswer<SFailureDialog>([&failures](SFailureDialog& dialog) {
        ++failures;
        click(dialog, "m_retryPushButton");
    });
    user.expectMessage("Session completed. Open data in processing window?", QMessageBox::No);
    user.expectSave("Hubs");
    user.expectMessage("File saved");
    press("m_startPushButton");
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    ASSERT_TRUE(user.isDone());

    SEriData saved;
    ASSERT_TRUE(readEriSession("sessions/Hubs.erises", saved));
    EXPECT_EQ(saved.outputEriData().size(), steps) << "every step measured";
    EXPECT_TRUE(saved.inputEriData().isEmpty());
    EXPECT_EQ(connections, 2);
    const QList<MessageType> received = tasksOnLastConnection();
    const QList<MessageType> restored{MessageType::Initialize, MessageType::Hubs, MessageType::Settings};
    // A refusal repeats the hubs task alone: Initialize was accepted before it and is not sent
    // again.
    const QList<MessageType> expected = refuseHubs
                                            ? QList<MessageType>{MessageType::Initialize, MessageType::Hubs,
                                                                 MessageType::Hubs, MessageType::Settings}
                                            : restored;
    // Only the tasks before the first ERI step are compared.
    EXPECT_EQ(received.mid(0, received.indexOf(MessageType::Eri)), expected)
        << "the hubs and the settings are back before the first step, and what was accepted is not sent "
           "twice";
    // 8 - 3 = 5: the three steps answered before the restart are not measured again.
    EXPECT_EQ(received.count(MessageType::Eri), steps - beforeRestart);
    EXPECT_EQ(failures, refuseHubs ? 2 : 1);
    const QList<ErrorRecord>& errors = saved.eriDataInfo().errorRecords();
    ASSERT_EQ(errors.size(), failures);
    EXPECT_EQ(errors.first().first, "No connection with server");
    if (refuseHubs) {
        EXPECT_EQ(errors.last().first, Simulator::orderedErrorText) << "the instrument's own words";
    }
    for (const SEriDataUnit& unit : saved.outputEriData()) {
        EXPECT_GT(unit.outputEriDataUnit().processedOutputEriDataUnit().averageOutputVoltagePulseSample(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, FourHubJourney, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "HubsRefusedOnce" : "HubsAccepted");
                         });

namespace {

/// The texts of the first row of the measuring screen's table whose first caption is this.
QStringList firstRow(const QWidget& screen, const QString& caption)
{
    // The table's values form one flat list, row after row, so its first columnCount() entries are
    // the first row. If no table matches, the result is empty and value(0) on it gives an empty
    // string.
    for (const DataTableWidget* table : screen.findChildren<DataTableWidget*>()) {
        if (table->captions().first() == caption)
            return table->values().mid(0, table->columnCount());
    }
    return {};
}

} // namespace

// Back at the welcome screen and connected again, the instrument, which was not restarted, is told the main
// unit alone, as the program now counts: the first step on hub 2 is refused in the instrument's words, and
// the measuring screen still writes each address with its hub.
TEST_F(FourHubSession, AfterANewConnectionTheInstrumentIsToldTheMainUnitAlone)
{
    connectInstrument();
    ASSERT_NO_FATAL_FAILURE(useFourHubs());
    ASSERT_NO_FATAL_FAILURE(writeSchedule());
    ASSERT_NO_FATAL_FAILURE(startSession());
    user.expectMessage("Session completed. Open data in processing window?", QMessageBox::No);
    user.expectSave("Hubs");
    user.expectMessage("File saved");
    press("m_startPushButton");
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    ASSERT_TRUE(user.isDone());
    ASSERT_EQ(tasks.count(MessageType::Eri), steps);

    goBack();
    ASSERT_TRUE(reaches("WelcomeCentralWidget"));
    ASSERT_NO_FATAL_FAILURE(connectInstrument());
    ASSERT_EQ(connections, 2);
    // The wait looks at the second connection alone, as the log still holds the tasks of the
    // first.
    ASSERT_TRUE(waitUntil([&] { return tasksOnLastConnection().size() == 2; }));
    EXPECT_EQ(tasksOnLastConnection(), (QList<MessageType>{MessageType::Initialize, MessageType::Hubs}));
    // Receiving the hubs task and acting on it are separate moments, hence a second wait.
    ASSERT_TRUE(waitUntil([&] { return simulator->instrument().activeHubs() == 1; }));
    EXPECT_EQ(Hubs::instance()->count(), 1);

    ASSERT_NO_FATAL_FAILURE(startSession());
    QStringList errors;
    user.expect<SErrorDialog>([&errors](SErrorDialog& dialog) {
        errors << child<QLabel>(dialog, "m_label").text();
        click(dialog, "m_okPushButton");
    });
    user.expectClick<SFailureDialog>("m_stopPushButton");
    press("m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));

    EXPECT_EQ(errors, QStringList{"Hub 2 is not active"});
    EXPECT_EQ(tasksOnLastConnection().count(MessageType::Eri), 2)
        << "the step on hub 1, and the first on hub 2";
    // The refused step leaves no result, so only the step on hub 1 is kept.
    EXPECT_EQ(measuring->eriData().outputEriData().size(), 1);
    EXPECT_EQ(firstRow(screen(), "A - B").value(0), "1:1 - 1:4");
    EXPECT_EQ(firstRow(screen(), "M - N").value(0), "1:2 - 1:3");
    user.expectMessage("Save current session?", QMessageBox::No);
    goBack();
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
}
