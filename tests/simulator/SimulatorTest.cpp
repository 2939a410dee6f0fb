/*
 * Drives the simulator over real loopback sockets: through the program's own link, through bare
 * sockets that compare bytes, and as a separate process. The fixture starts a simulator and links
 * the shared STaskManager to it; a test then orders failures, sends tasks and waits until a
 * RecordingListener holds the expected number of reports. A failure has to be ordered before its
 * task is sent, and it spoils one reply, so later tasks show whether the link still works.
 */
#include "simulator/Simulator.h"

#include "RecordingListener.h"
#include "core/Constants.h"
#include "link/protocol/DeviceInformation.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/Sockets.h"
#include "link/protocol/Tasks.h"
#include "support/Bytes.h"
#include "support/Sandbox.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

// Current goes through electrodes 1 and 4, voltage is read on channel 0 between 2 and 3. That lone
// channel is why the reports are expected to have the single key 0.
EriTask eriTask()
{
    EriTask task;
    task.setAb({Electrode(0, 1), Electrode(0, 4)});
    task.setCmn({{0, {Electrode(0, 2), Electrode(0, 3)}}});
    return task;
}

/// Reads what the information port says, up to its delimiter.
QByteArray deviceInformation(const QHostAddress& address)
{
    QTcpSocket socket;
    // The spy must exist before the connection is made, or early data could arrive unnoticed.
    QSignalSpy readyRead(&socket, &QTcpSocket::readyRead);
    socket.connectToHost(address, informationPort);
    QByteArray bytes;
    // The delimiter may come in a later piece than the text before it. After 10 s without data the
    // loop gives up and returns what it has, which then fails the caller's comparison.
    while (!bytes.contains(infoDelimiter) && readyRead.wait(10000))
        bytes += socket.readAll();
    return bytes;
}

/// A simulator on this process's own loopback address, and the program's link to it.
class SimulatorLink : public testing::Test
{
protected:
    // STaskManager outlives each test, so its link is ended here, while the simulator still
    // exists. Objects given to deleteLater() are deleted at once, as no event loop runs between
    // tests to do it.
    void TearDown() override
    {
        STaskManager::instance()->disconnectFromHost();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns nothing because a failing ASSERT macro leaves the function it stands in with a plain
    // return.
    void start(const SimulatorOptions& options = fastOptions())
    {
        simulator = Simulator::create(options);
        ASSERT_TRUE(simulator);
        ASSERT_TRUE(simulator->listen(address)) << qPrintable(simulator->errorString());
        connect(options.model);
    }

    void connect(const QString& model)
    {
        QSignalSpy connected(STaskManager::instance(), &STaskManager::s_connected);
        ASSERT_TRUE(STaskManager::instance()->connectToHost(model, address));
        ASSERT_TRUE(connected.wait(10000));
        // The signal also has to carry true: its arrival alone does not mean that the link was
        // made.
        ASSERT_TRUE(connected.first().first().toBool());
    }

    // Tests that must catch a measurement while it runs turn `fast` off instead.
    static SimulatorOptions fastOptions()
    {
        SimulatorOptions options;
        options.fast = true;
        return options;
    }

    /// Returns the identifier that the task got.
    static int send(Task& task, RecordingListener& listener)
    {
        STaskManager::instance()->sendTask(&listener, &task);
        return task.identifier();
    }

    const QHostAddress address{loopbackAddress()};
    // Null until start() has run; destroyed only after TearDown() has ended the link.
    std::unique_ptr<Simulator> simulator;
};

} // namespace

TEST_F(SimulatorLink, TellsWhoItIsToWhoeverConnectsToTheInformationPort)
{
    start();
    // Strings and the delimiter each follow their length in bytes: 27 is the length of the
    // delimiter's text, without a terminating zero.
    const QByteArray expected = stringBytes("Dunel") + hex("00 07 00 03") + stringBytes("simulator") +
                                countBytes(27) + "ServerSide::Info::Delimiter";
    EXPECT_EQ(deviceInformation(address), expected);
    const DeviceInformation information = DeviceInformation::decode(expected);
    EXPECT_EQ(information.instrumentName, "Dunel");
    EXPECT_EQ(information.firmwareVersion, "simulator");
}

TEST_F(SimulatorLink, SpeaksTheFrameFormatByteForByte)
{
    start();
    // Three parts, each after its own four-byte length: the payload, its 32-byte SHA-256 digest
    // and the 31-byte delimiter. The nine-byte cancel payload below thus makes a frame of 4 + 9 +
    // 4 + 32 + 4 + 31 = 84 bytes.
    const auto frame = [](const QByteArray& payload) {
        return countBytes(payload.size()) + payload + countBytes(32) +
               QCryptographicHash::hash(payload, QCryptographicHash::Sha256) + countBytes(31) +
               "ServerSide::Property::Delimiter";
    };
    QTcpSocket socket;
    QSignalSpy connected(&socket, &QTcpSocket::connected);
    socket.connectToHost(address, commandPort);
    ASSERT_TRUE(connected.wait(10000));

    // A cancel task with identifier 5, after a copy whose digest was damaged on the way.
    const QByteArray cancel = frame(hex("C0 00000004 00000005"));
    QByteArray damaged = cancel;
    // The digest starts at byte 4 + 9 + 4 = 17, so byte 20 is its fourth. One flipped bit there
    // leaves payload, lengths and delimiter as they were, and only the digest check can tell.
    damaged[20] = char(damaged[20] ^ 1);
    QSignalSpy received(simulator.get(), &Simulator::s_taskReceived);
    QSignalSpy readyRead(&socket, &QTcpSocket::readyRead);
    // Written in one go, so the simulator has to find where the damaged frame ends and still read
    // the one behind it.
    socket.write(damaged + cancel);
    QByteArray reply;
    while (!reply.contains("ServerSide::Property::Delimiter") && readyRead.wait(10000))
        reply += socket.readAll();

    // A single signal for two frames: the damaged copy never became a task.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][1].toInt(), 5);
    // The text has 18 characters, so 4 + 36 bytes; with the eight before it the body's count is
    // 48.
    const QByteArray body = hex("00000005 00000001") + stringBytes("Cancel task 5 done");
    EXPECT_EQ(reply, frame(hex("C0") + countBytes(body.size()) + body));
}

TEST_F(SimulatorLink, AnswersTasksOverRealSockets)
{
    start();
    RecordingListener listener;
    SensorsTask sensors;
    const int identifier = send(sensors, listener);
    EriTask eri = eriTask();
    send(eri, listener);
    // Both tasks are sent before either is answered; the replies must come in the order of
    // sending.
    ASSERT_TRUE(listener.waitForReports(2));
    EXPECT_EQ(listener.reports[0]->type(), MessageType::Sensors);
    EXPECT_EQ(listener.reports[0]->identifier(), identifier);
    const auto* report = listener.last<EriReport>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->cycles(), 5);
    EXPECT_EQ(report->channelsInputVoltagePulseSamples().keys(), QList<quint8>{0});
}

// Does not call start(): the simulator under test is a local one that must fail to listen,
// returning false with the reason in errorString().
TEST_F(SimulatorLink, RefusesAnAddressOffTheLoopback)
{
    std::unique_ptr<Simulator> outside = Simulator::create(fastOptions());
    EXPECT_FALSE(outside->listen(QHostAddress("192.168.4.1")));
    EXPECT_EQ(outside->errorString(), "192.168.4.1 is not a loopback address");
}

TEST(SimulatorProgram, SaysWhereItListensAndServesTheModelAskedFor)
{
    const QString address = loopbackAddress();
    QProcess program;
    program.start(OMBREL_SIMULATOR_PROGRAM, {"--address", address, "--model", "Elvor", "--fast"});
    // The output is a pipe here, so the program has to flush its line for this wait to succeed.
    // The line also tells that the ports are open, which the connection below relies on.
    ASSERT_TRUE(program.waitForReadyRead(10000)) << qPrintable(program.readAllStandardError());
    EXPECT_EQ(
        QString(program.readLine()),
        QString("ombrel-simulator: Elvor listening on %1, ports 22539, 19818 and 24812\n").arg(address));
    EXPECT_TRUE(deviceInformation(QHostAddress(address)).startsWith(stringBytes("Elvor")));
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
}

// Each set of arguments must make the program end by itself with code 2 and a message. Had it
// accepted them it would go on serving, and the wait would run out. The model "dunel" is refused
// because names are matched with their case.
TEST(SimulatorProgram, RefusesOptionsThatMakeNoGround)
{
    for (const QStringList& arguments :
         {QStringList{"--ground", "100,5"}, QStringList{"--ground", "-3"}, QStringList{"--spacing", "0"},
          QStringList{"--model", "dunel"}, QStringList{"--address", "10.1.1.1"},
          QStringList{"--damage", "no-channel"}, QStringList{"--damage", "sp:no-current"}}) {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        QProcess program;
        program.start(OMBREL_SIMULATOR_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_TRUE(program.readAllStandardError().startsWith("ombrel-simulator: "));
    }
}

namespace {

struct FailureCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    Failure failure;
    MessageType task; ///< Sensors has a time-out, Eri none.
    const char* outcome;
};

// Any type other than Eri gives a sensors task.
std::unique_ptr<Task> makeTask(MessageType type)
{
    if (type == MessageType::Eri)
        return std::make_unique<EriTask>(eriTask());
    return std::make_unique<SensorsTask>();
}

/// Whether the failure happens while the handler of an earlier error runs a modal dialog.
class FailureReachesTheListenerOnce : public SimulatorLink,
                                      public testing::WithParamInterface<std::tuple<FailureCase, bool>>
{
};

} // namespace

// Whatever goes wrong, the task's listener must get exactly one error for it, and a later task
// must be answered. With the dialog there is one more report, the error of `opener` that opens it.
TEST_P(FailureReachesTheListenerOnce, AndTheLinkCarriesOnAfterIt)
{
    const auto& [failureCase, duringDialog] = GetParam();
    start();
    RecordingListener listener;
    std::unique_ptr<Task> task = makeTask(failureCase.task);
    simulator->orderFailure(failureCase.failure, failureCase.task);

    // Alive as long as the listener, which may call the error action until the end.
    Client* client = STaskManager::instance()->client();
    bool dialogShown = false;
    CancelTask opener;
    if (!duringDialog) {
        send(*task, listener);
    } else {
        // The first error opens a dialog, as the default handler does; the operator answers it only once the
        // failure has reached the program: the reply has arrived, the time-out has run out or the link is
        // gone.
        simulator->orderFailure(Failure::ErrorReport, MessageType::Cancel);
        listener.errorAction = [&](const ErrorReport&) {
            // The failure under test calls this action again while the dialog is still open;
            // without the flag it would open a second dialog inside the first.
            if (std::exchange(dialogShown, true))
                return;
            QDialog dialog;
            // Queued, so that the dialog closes only after the slots connected directly to the
            // same signal have run.
            QObject::connect(client->findChild<QTcpSocket*>(), &QTcpSocket::readyRead, &dialog,
                             &QDialog::accept, Qt::QueuedConnection);
            QObject::connect(client, &Client::s_connected, &dialog, &QDialog::accept);
            QObject::connect(&listener, &RecordingListener::s_recorded, &dialog, &QDialog::accept);
            // The timer fires once exec() runs its event loop, so the task is sent, and fails,
            // inside the nested loop. Sending it before exec() would not test that.
            QTimer::singleShot(0, &dialog, [&] { send(*task, listener); });
            dialog.exec();
        };
        send(opener, listener);
    }
    ASSERT_TRUE(listener.waitForReports(duringDialog ? 2 : 1));
    EXPECT_EQ(duringDialog, listener.reports.size() == 2);

    // After a dropped link the next task is refused while the link is made anew.
    RecordingListener later;
    SensorsTask sensors;
    send(sensors, later);
    // The refusal is there as soon as send() returns, hence no wait before the check. The second
    // send is kept for the new link and answered.
    if (failureCase.failure == Failure::DropLink) {
        ASSERT_EQ(later.reports.size(), 1u);
        EXPECT_EQ(static_cast<const ErrorReport&>(*later.reports[0]).text(), "No connection with server");
        send(sensors, later);
    }
    // One more than now: the first report as a rule, the second after a dropped link.
    ASSERT_TRUE(later.waitForReports(later.reports.size() + 1));
    EXPECT_EQ(later.reports.back()->type(), MessageType::Sensors);

    // Looked at only after the later task was answered, so that a second report for the failed one
    // has had time to show up.
    const std::vector<const Report*> outcomes = listener.reportsFor(task->identifier());
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_EQ(outcomes[0]->type(), MessageType::Error);
    EXPECT_EQ(static_cast<const ErrorReport*>(outcomes[0])->text(), failureCase.outcome);
    EXPECT_EQ(listener.reports.size(), duringDialog ? 2u : 1u) << "nothing more came for the listener";
}

// Three failures, each with and without the dialog, make six tests, named for example TimeOut and
// TimeOutDuringDialog. The time-out needs a Sensors task, as Eri has none; for the same reason
// only the lost link can end the Eri task.
INSTANTIATE_TEST_SUITE_P(
    , FailureReachesTheListenerOnce,
    testing::Combine(testing::Values(FailureCase{"ErrorReport", Failure::ErrorReport, MessageType::Sensors,
                                                 "The instrument failed the task\nThe failure was ordered\n"
                                                 "Repeat the task"},
                                     FailureCase{"TimeOut", Failure::NoReply, MessageType::Sensors,
                                                 "Time-out"},
                                     FailureCase{"DroppedLink", Failure::DropLink, MessageType::Eri,
                                                 "No connection with server"}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<FailureCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "DuringDialog" : "");
    });

TEST_F(SimulatorLink, AReplyInFragmentsArrivesWhole)
{
    start();
    Client* client = STaskManager::instance()->client();
    int reads = 0;
    QObject::connect(client->findChild<QTcpSocket*>(), &QTcpSocket::readyRead, [&] { ++reads; });
    simulator->orderFailure(Failure::Fragments);
    RecordingListener listener;
    EriTask eri = eriTask();
    eri.setCmn({{0, {Electrode(0, 2), Electrode(0, 3)}}, {12, {Electrode(0, 5), Electrode(0, 6)}}});
    send(eri, listener);
    ASSERT_TRUE(listener.waitForReports(1));
    SensorsTask sensors;
    send(sensors, listener);
    ASSERT_TRUE(listener.waitForReports(2));

    // Five pieces; two reads at least even when a busy event loop lets pieces gather.
    EXPECT_GE(reads, 2) << "the reply came in pieces";
    const auto* report = listener.last<EriReport>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->identifier(), eri.identifier());
    EXPECT_EQ(report->channelsInputVoltagePulseSamples().keys(), (QList<quint8>{0, 12}));
    EXPECT_EQ(listener.reports[1]->type(), MessageType::Sensors) << "the frame after it is read as well";
}

// An Eri task has no time-out, so its dropped reply leaves no report at all. The simulator counts
// two replies while the listener gets one, that of the sensors task.
TEST_F(SimulatorLink, AReplyWithABadDigestIsDropped)
{
    start();
    simulator->orderFailure(Failure::BadDigest, MessageType::Eri);
    QSignalSpy replied(simulator.get(), &Simulator::s_replied);
    RecordingListener listener;
    EriTask eri = eriTask();
    send(eri, listener);
    SensorsTask sensors;
    send(sensors, listener);
    ASSERT_TRUE(listener.waitForReports(1));

    ASSERT_EQ(replied.size(), 2) << "both were answered";
    EXPECT_EQ(replied[0][1].toInt(), eri.identifier());
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0]->identifier(), sensors.identifier());
}

TEST_F(SimulatorLink, PullingTheCableEndsTheMeasurementThatRunsOnce)
{
    SimulatorOptions options;
    options.fast = false;
    start(options);
    QSignalSpy received(simulator.get(), &Simulator::s_taskReceived);
    RecordingListener listener;
    EriTask eri = eriTask();
    send(eri, listener);
    // The link may be cut only once the task has arrived; otherwise no measurement would be
    // running yet.
    ASSERT_TRUE(received.wait(10000));
    simulator->dropLinks();
    ASSERT_TRUE(listener.waitForReports(1));

    RecordingListener later;
    SensorsTask sensors;
    send(sensors, later);
    // Sent twice because the first is refused while the link is down: `later` gets that error at
    // index 0 and the sensors report at index 1.
    send(sensors, later);
    ASSERT_TRUE(later.waitForReports(2));
    EXPECT_EQ(later.reports[1]->type(), MessageType::Sensors);
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0]->identifier(), eri.identifier());
    EXPECT_EQ(static_cast<const ErrorReport&>(*listener.reports[0]).text(), "No connection with server");
}

TEST_F(SimulatorLink, CancelStopsTheMeasurementThatRuns)
{
    SimulatorOptions options;
    options.fast = false;
    start(options);
    RecordingListener listener;
    // Starts from the model's defaults, so that only the four values below differ.
    SettingsTask settings = SimulatedInstrument::defaultSettings(simulator->instrument().model());
    // Some 96 s of measuring.
    settings.setPulseDelay(4000);
    settings.setPulseSamples(200);
    settings.setMinimumStackings(10);
    settings.setMaximumStackings(10);
    send(settings, listener);
    ASSERT_TRUE(listener.waitForReports(1));
    ASSERT_EQ(listener.reports[0]->type(), MessageType::Settings);
    EXPECT_EQ(simulator->instrument().settings().pulseSamples(), 200);

    // Made after the settings were answered, so the wait below can only be ended by the Eri task.
    QSignalSpy received(simulator.get(), &Simulator::s_taskReceived);
    EriTask eri = eriTask();
    send(eri, listener);
    ASSERT_TRUE(received.wait(10000));
    SpTask sp;
    send(sp, listener);
    CancelTask cancel;
    send(cancel, listener);
    // In order: the settings, the refusal of `sp` while `eri` runs, the end of `eri`, and the
    // reply to the cancel task, which comes after the measurement it stopped.
    ASSERT_TRUE(listener.waitForReports(4));

    const auto text = [&](int index) {
        return static_cast<const ErrorReport&>(*listener.reports[index]).text();
    };
    EXPECT_EQ(listener.reports[1]->identifier(), sp.identifier());
    EXPECT_EQ(text(1), "The instrument is busy");
    EXPECT_EQ(listener.reports[2]->identifier(), eri.identifier());
    EXPECT_EQ(text(2), "Measurement cancelled");
    EXPECT_EQ(listener.reports[3]->type(), MessageType::Cancel);
    EXPECT_EQ(listener.reports[3]->identifier(), cancel.identifier());
}

// Failures of one type are used up in the order given, one for each task: Eri tasks 0 to 2 are
// damaged and the fourth comes whole, as the measure for the others. The order for Sp waits for a
// task of its own type.
TEST_F(SimulatorLink, AnswersADamagedReplyAsAFaultyReceiverOrCableGivesIt)
{
    start();
    simulator->orderFailure(Failure::MissingChannel, MessageType::Eri);
    simulator->orderFailure(Failure::NoCurrent, MessageType::Eri);
    simulator->orderFailure(Failure::FewPulses, MessageType::Eri);
    simulator->orderFailure(Failure::MissingChannel, MessageType::Sp);
    RecordingListener listener;
    const ChannelPairs channels{{0, {Electrode(0, 2), Electrode(0, 3)}},
                                {3, {Electrode(0, 5), Electrode(0, 6)}}};
    for (int task = 0; task < 4; ++task) {
        EriTask eri = eriTask();
        eri.setCmn(channels);
        send(eri, listener);
    }
    SpTask sp;
    sp.setCmn(channels);
    send(sp, listener);
    ASSERT_TRUE(listener.waitForReports(5));

    // Null when the report is of another type, so the loop below checks all four before any is
    // used.
    const auto eri = [&](int index) { return dynamic_cast<const EriReport*>(listener.reports[index].get()); };
    for (int index = 0; index < 4; ++index)
        ASSERT_TRUE(eri(index)) << index;
    // One sample other than zero is enough; a report without samples counts as having no current.
    const auto hasCurrent = [](const EriReport& report) {
        for (const QVector<float>& pulse : report.outputCurrentPulseSamples()) {
            if (std::any_of(pulse.cbegin(), pulse.cend(), [](float sample) { return sample != 0; }))
                return true;
        }
        return false;
    };
    const EriReport& sound = *eri(3);
    EXPECT_EQ(sound.channelsInputVoltagePulseSamples().keys(), (QList<quint8>{0, 3})) << "one reply each";
    EXPECT_TRUE(hasCurrent(sound));
    EXPECT_EQ(sound.pulseSamplesBeginningsTimeStamps().size(), 5);

    EXPECT_EQ(eri(0)->channelsInputVoltagePulseSamples().keys(), QList<quint8>{0});
    EXPECT_FALSE(hasCurrent(*eri(1)));
    EXPECT_EQ(eri(1)->channelsInputVoltagePulseSamples().keys(), (QList<quint8>{0, 3}));
    // The first two of the five pulses remain, and the current and each channel's voltage must be
    // cut to the same two.
    EXPECT_EQ(eri(2)->pulseSamplesBeginningsTimeStamps(), sound.pulseSamplesBeginningsTimeStamps().mid(0, 2));
    EXPECT_EQ(eri(2)->outputCurrentPulseSamples().size(), 2);
    EXPECT_EQ(eri(2)->channelsInputVoltagePulseSamples()[3].size(), 2);

    const auto* spReport = listener.last<SpReport>();
    ASSERT_TRUE(spReport);
    EXPECT_EQ(spReport->channelsInputVoltageSamples().keys(), QList<quint8>{0});
}
