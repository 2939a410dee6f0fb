#include "RecordingListener.h"
#include "core/Hubs.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/Tasks.h"
#include "simulator/Simulator.h"
#include "support/Gui.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"

#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cmath>

// After the command link comes back, every measurement waits until the instrument has accepted again, on the
// new connection, all that the program set: the initialisation in the program's language, the hubs in use and
// the measuring settings, whether the instrument restarted with its defaults or only the cable was pulled.

namespace {

constexpr float fiftyVolts = 50000; // mV; the model's default is 100 V.

/// On the last hub of the model, which a restarted instrument no longer drives.
EriTask eriTask(quint8 hub = 0)
{
    EriTask task;
    task.setAb({Electrode(hub, 1), Electrode(hub, 4)});
    task.setCmn({{0, {Electrode(hub, 2), Electrode(hub, 3)}}});
    return task;
}

SettingsTask fiftyVoltSettings(const SimulatedLink& link)
{
    SettingsTask settings = link.settings();
    settings.setOutputVoltage(fiftyVolts);
    return settings;
}

/// In millivolts: the mean size of the output voltage over every pulse, whichever its polarity.
float averageOutputVoltage(const EriReport& report)
{
    double sum = 0;
    int count = 0;
    for (const auto& stack : report.outputVoltagePulseSamples()) {
        for (float sample : stack) {
            sum += std::abs(double(sample));
            ++count;
        }
    }
    return count == 0 ? 0 : float(sum / count);
}

int send(Task& task, RecordingListener& listener)
{
    STaskManager::instance()->sendTask(&listener, &task);
    return task.identifier();
}

enum class Loss { Restart, Cable };

const QString lostLink = "No connection with server";

QString errorText(const Report& report)
{
    return report.type() == MessageType::Error ? static_cast<const ErrorReport&>(report).text() : QString();
}

/// Puts the program's hub count back when the test ends.
struct HubCount
{
    ~HubCount() { Hubs::instance()->setCount(1); }
};

/// Initialises the instrument as the session menu does and sets the hubs as the hubs screen does.
void initializeWithHubs(RecordingListener& listener, quint8 hubs)
{
    InitializeTask initialize;
    initialize.setLanguage(1);
    send(initialize, listener);
    HubsTask task;
    task.setHubs(hubs);
    send(task, listener);
    ASSERT_TRUE(listener.waitForReports(listener.reports.size() + 2));
    ASSERT_EQ(listener.reports.back()->type(), MessageType::Hubs);
    Hubs::instance()->setCount(hubs);
}

/// Breaks the link as the field would, and waits until the program has noticed.
void loseLink(SimulatedLink& link, Loss loss)
{
    QSignalSpy lost(STaskManager::instance()->client(), &Client::s_connected);
    if (loss == Loss::Restart)
        ASSERT_TRUE(link.restartInstrument());
    else
        link.simulator().dropLinks();
    ASSERT_TRUE(lost.wait(10000));
}

/// The first task after a lost link is refused and makes the link anew.
void reconnect()
{
    RecordingListener refused;
    SensorsTask sensors;
    send(sensors, refused);
    ASSERT_EQ(refused.reports.size(), 1u);
    ASSERT_EQ(refused.reports[0]->type(), MessageType::Error);
}

/// Chooses fifty volts and waits until the instrument has accepted them, then loses the link and makes it
/// anew: what the test sends next is the first on the new connection.
void reconnectWithFiftyVolts(SimulatedLink& link, RecordingListener& listener, Loss loss)
{
    SettingsTask settings = fiftyVoltSettings(link);
    send(settings, listener);
    ASSERT_TRUE(listener.waitForReports(listener.reports.size() + 1));
    ASSERT_NO_FATAL_FAILURE(loseLink(link, loss));
    ASSERT_NO_FATAL_FAILURE(reconnect());
}

struct ReconnectionCase
{
    const char* name;
    Loss loss;
    bool settingsChosen;
    quint8 hubs;                      ///< Set before the loss, on a four-hub model when more than 1.
    QList<MessageType> newConnection; ///< What the instrument receives on the new connection.
};

class MeasuringAfterReconnection : public testing::TestWithParam<ReconnectionCase>
{
};

} // namespace

TEST_P(MeasuringAfterReconnection, WaitsForAllThatTheProgramSet)
{
    const ReconnectionCase& param = GetParam();
    HubCount hubCount;
    SimulatedLink link(param.hubs > 1 ? "Elvor" : "Dunel");
    ASSERT_TRUE(link.isConnected());
    const SettingsTask defaults = link.settings();
    RecordingListener listener;
    if (param.hubs > 1) {
        ASSERT_NO_FATAL_FAILURE(initializeWithHubs(listener, param.hubs));
    }
    SettingsTask settings = fiftyVoltSettings(link);
    if (param.settingsChosen) {
        send(settings, listener);
        ASSERT_TRUE(listener.waitForReports(listener.reports.size() + 1));
        ASSERT_EQ(listener.reports.back()->type(), MessageType::Settings);
    }
    const quint8 lastHub = param.hubs - 1;
    EriTask first = eriTask(lastHub);
    EriTask second = eriTask(lastHub);
    send(first, listener);
    send(second, listener);
    ASSERT_TRUE(listener.waitForReports(listener.reports.size() + 2));
    ASSERT_EQ(listener.reports.back()->type(), MessageType::Eri)
        << qPrintable(errorText(*listener.reports.back()));
    EXPECT_EQ(link.receivedCount(MessageType::Settings), param.settingsChosen ? 1 : 0)
        << "nothing is sent again on the same connection";
    EXPECT_EQ(link.receivedCount(MessageType::Initialize), param.hubs > 1 ? 1 : 0);

    ASSERT_NO_FATAL_FAILURE(loseLink(link, param.loss));
    ASSERT_NO_FATAL_FAILURE(reconnect());
    // Only measurements wait.
    SensorsTask sensors;
    EriTask third = eriTask(lastHub);
    send(sensors, listener);
    send(third, listener);
    const size_t before = listener.reports.size();
    ASSERT_TRUE(listener.waitForReports(before + 2));

    EXPECT_EQ(link.receivedOnLastConnection(), param.newConnection);
    ASSERT_EQ(listener.reports.size(), before + 2) << "what is sent again is answered to nobody";
    ASSERT_EQ(listener.reports.back()->type(), MessageType::Eri)
        << qPrintable(errorText(*listener.reports.back()));
    EXPECT_EQ(listener.reports.back()->identifier(), third.identifier());
    const float expected = param.settingsChosen ? fiftyVolts : defaults.outputVoltage();
    EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(*listener.reports.back())), expected,
                expected / 100);
    EXPECT_EQ(link.settings().outputVoltage(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , MeasuringAfterReconnection,
    testing::Values(
        ReconnectionCase{
            "RestartedInstrument",
            Loss::Restart,
            true,
            1,
            {MessageType::Sensors, MessageType::Initialize, MessageType::Settings, MessageType::Eri}},
        ReconnectionCase{
            "PulledCable",
            Loss::Cable,
            true,
            1,
            {MessageType::Sensors, MessageType::Initialize, MessageType::Settings, MessageType::Eri}},
        ReconnectionCase{
            "NoSettingsChosen", Loss::Restart, false, 1, {MessageType::Sensors, MessageType::Eri}},
        ReconnectionCase{"RestartedFourHubInstrument",
                         Loss::Restart,
                         true,
                         4,
                         {MessageType::Sensors, MessageType::Initialize, MessageType::Hubs,
                          MessageType::Settings, MessageType::Eri}},
        ReconnectionCase{
            "FourHubsWithoutSettings",
            Loss::Restart,
            false,
            4,
            {MessageType::Sensors, MessageType::Initialize, MessageType::Hubs, MessageType::Eri}}),
    [](const testing::TestParamInfo<ReconnectionCase>& info) { return std::string(info.param.name); });

namespace {

struct RefusalCase
{
    const char* name;
    MessageType refused;
    Failure failure;
    const char* outcome;
};

class RefusedState : public testing::TestWithParam<RefusalCase>
{
};

} // namespace

TEST_P(RefusedState, FailsTheMeasurementAndRetrySendsWhatIsStillMissing)
{
    const RefusalCase& param = GetParam();
    HubCount hubCount;
    SimulatedLink link("Elvor");
    ASSERT_TRUE(link.isConnected());
    RecordingListener listener;
    ASSERT_NO_FATAL_FAILURE(initializeWithHubs(listener, 4));
    ASSERT_NO_FATAL_FAILURE(reconnectWithFiftyVolts(link, listener, Loss::Restart));
    const size_t before = listener.reports.size();

    link.simulator().orderFailure(param.failure, param.refused);
    EriTask refused = eriTask(3);
    send(refused, listener);
    ASSERT_TRUE(listener.waitForReports(before + 1));
    ASSERT_EQ(listener.reports[before]->type(), MessageType::Error);
    EXPECT_EQ(listener.reports[before]->identifier(), refused.identifier())
        << "the error is the measurement's own";
    EXPECT_EQ(errorText(*listener.reports[before]), param.outcome);
    const QList<MessageType> all{MessageType::Initialize, MessageType::Hubs, MessageType::Settings};
    const QList<MessageType> untilRefused = all.mid(0, all.indexOf(param.refused) + 1);
    EXPECT_EQ(link.receivedOnLastConnection(), untilRefused)
        << "nothing after the refusal, and no measurement";

    // Retry: what the instrument accepted before the refusal stands.
    EriTask retried = eriTask(3);
    send(retried, listener);
    ASSERT_TRUE(listener.waitForReports(before + 2));
    EXPECT_EQ(link.receivedOnLastConnection(),
              untilRefused + all.mid(all.indexOf(param.refused)) + QList<MessageType>{MessageType::Eri});
    ASSERT_EQ(listener.reports[before + 1]->type(), MessageType::Eri)
        << qPrintable(errorText(*listener.reports[before + 1]));
    EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(*listener.reports[before + 1])),
                fiftyVolts, fiftyVolts / 100);
}

INSTANTIATE_TEST_SUITE_P(
    , RefusedState,
    testing::Values(RefusalCase{"SettingsWithAnError", MessageType::Settings, Failure::ErrorReport,
                                "The instrument failed the task\nThe failure was ordered\nRepeat the task"},
                    RefusalCase{"SettingsUnanswered", MessageType::Settings, Failure::NoReply, "Time-out"},
                    RefusalCase{"HubsWithAnError", MessageType::Hubs, Failure::ErrorReport,
                                "The instrument failed the task\nThe failure was ordered\nRepeat the task"},
                    RefusalCase{"InitializationUnanswered", MessageType::Initialize, Failure::NoReply,
                                "Time-out"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A cancelled measurement whose settings are still on their way never reaches the instrument, which would
// otherwise measure for nobody while the screen thinks it idle.
TEST(AbandonedMeasurement, IsNotSentOnceItsSettingsAreAccepted)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    RecordingListener listener;
    ASSERT_NO_FATAL_FAILURE(reconnectWithFiftyVolts(link, listener, Loss::Cable));

    RecordingListener screen;
    EriTask eri = eriTask();
    send(eri, screen);
    STaskManager::instance()->removeListener(&screen);
    CancelTask cancel;
    send(cancel, listener);
    SensorsTask sensors;
    send(sensors, listener);
    ASSERT_TRUE(listener.waitForReports(3));
    ASSERT_TRUE(waitUntil([&] { return link.receivedCount(MessageType::Settings) == 2; }));
    // Answered after anything that went out once the settings were accepted.
    SensorsTask after;
    send(after, listener);
    ASSERT_TRUE(listener.waitForReports(4));

    EXPECT_EQ(link.receivedOnLastConnection(),
              (QList<MessageType>{MessageType::Initialize, MessageType::Cancel, MessageType::Sensors,
                                  MessageType::Settings, MessageType::Sensors}));
    EXPECT_TRUE(screen.reports.empty());
    EXPECT_EQ(listener.reports[2]->type(), MessageType::Sensors);
}

// Leaving the instrument while a measurement waits for its settings ends that measurement, and the next
// connection starts afresh: its own settings go out again after a lost link, not a wait on the old ones.
TEST(HeldMeasurement, EndsWithTheConnectionAndDoesNotHoldUpTheNextOne)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    RecordingListener listener;
    SettingsTask settings = fiftyVoltSettings(link);
    send(settings, listener);
    ASSERT_TRUE(listener.waitForReports(1));
    ASSERT_NO_FATAL_FAILURE(loseLink(link, Loss::Cable));
    ASSERT_NO_FATAL_FAILURE(reconnect());
    // The settings sent again are never answered, so the measurement stays held.
    link.simulator().orderFailure(Failure::NoReply, MessageType::Settings);
    RecordingListener left;
    EriTask held = eriTask();
    send(held, left);
    ASSERT_TRUE(waitUntil([&] {
        return link.connections() == 2 && link.receivedOnLastConnection().contains(MessageType::Settings);
    }));

    STaskManager::instance()->disconnectFromHost();
    QSignalSpy connected(STaskManager::instance(), &STaskManager::s_connected);
    ASSERT_TRUE(STaskManager::instance()->connectToHost("Dunel", QHostAddress(loopbackAddress())));
    ASSERT_TRUE(connected.wait(10000));
    ASSERT_TRUE(connected.first().first().toBool());
    ASSERT_TRUE(link.sendSettings(settings));
    ASSERT_NO_FATAL_FAILURE(loseLink(link, Loss::Cable));
    ASSERT_NO_FATAL_FAILURE(reconnect());
    RecordingListener next;
    EriTask eri = eriTask();
    send(eri, next);
    ASSERT_TRUE(next.waitForReports(1));

    ASSERT_EQ(next.reports[0]->type(), MessageType::Eri);
    EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(*next.reports[0])), fiftyVolts,
                fiftyVolts / 100);
    EXPECT_EQ(link.receivedOnLastConnection(),
              (QList<MessageType>{MessageType::Initialize, MessageType::Settings, MessageType::Eri}));
    ASSERT_EQ(left.reports.size(), 1u) << "the held measurement has ended, once";
    EXPECT_EQ(left.reports[0]->type(), MessageType::Error);
    EXPECT_EQ(left.reports[0]->identifier(), held.identifier());
    EXPECT_EQ(static_cast<const ErrorReport&>(*left.reports[0]).text(), "No connection");
}

namespace {

/// A four-hub instrument at fifty volts that the program reaches again after a restart: what the test sends
/// next is the first on the new connection.
class FourHubsAfterRestart : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(link.isConnected());
        ASSERT_NO_FATAL_FAILURE(initializeWithHubs(listener, 4));
        ASSERT_NO_FATAL_FAILURE(reconnectWithFiftyVolts(link, listener, Loss::Restart));
    }

    /// The measurement was measured, at the session's settings.
    static void expectMeasured(const RecordingListener& screen)
    {
        ASSERT_FALSE(screen.reports.empty());
        const Report& report = *screen.reports.back();
        ASSERT_EQ(report.type(), MessageType::Eri) << qPrintable(errorText(report));
        EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(report)), fiftyVolts,
                    fiftyVolts / 100);
    }

    HubCount hubCount;
    SimulatedLink link{"Elvor"};
    RecordingListener listener;
    const QList<MessageType> restored{MessageType::Initialize, MessageType::Hubs, MessageType::Settings};
};

} // namespace

// The link drops again while the settings are on their way: the held measurements end at once as a lost
// link, not after the settings' time-out, and the next connection is restored afresh.
TEST_F(FourHubsAfterRestart, ASecondLossEndsTheHeldMeasurementsAtOnce)
{
    link.simulator().orderFailure(Failure::DropLink, MessageType::Settings);
    RecordingListener first;
    RecordingListener second;
    EriTask one = eriTask(3);
    EriTask two = eriTask(3);
    send(one, first);
    send(two, second);
    ASSERT_TRUE(first.waitForReports(1));
    ASSERT_TRUE(second.waitForReports(1));
    EXPECT_EQ(errorText(*first.reports[0]), lostLink);
    EXPECT_EQ(errorText(*second.reports[0]), lostLink);
    EXPECT_EQ(first.reports[0]->identifier(), one.identifier());

    // The next measurement finds no link and makes it again; the one after it is measured.
    RecordingListener refused;
    EriTask three = eriTask(3);
    send(three, refused);
    ASSERT_EQ(refused.reports.size(), 1u);
    EXPECT_EQ(errorText(*refused.reports[0]), lostLink);
    RecordingListener measured;
    EriTask four = eriTask(3);
    send(four, measured);
    ASSERT_TRUE(measured.waitForReports(1));
    ASSERT_NO_FATAL_FAILURE(expectMeasured(measured));
    EXPECT_EQ(link.connections(), 3);
    EXPECT_EQ(link.receivedOnLastConnection(), restored + QList<MessageType>{MessageType::Eri});
    EXPECT_EQ(first.reports.size() + second.reports.size(), 2u) << "each held measurement ended once";
}

// The settings are answered, but the link drops before the program reads the answer, and a task makes a
// newer connection meanwhile: a measurement sent then is restored on that connection, not by the answer that
// came over the old one.
TEST_F(FourHubsAfterRestart, AnAnswerOfAnOlderConnectionRestoresNothingOnTheNewerOne)
{
    bool dropped = false;
    QObject::connect(&link.simulator(), &Simulator::s_replied, [&](MessageType type, int) {
        if (type != MessageType::Settings || std::exchange(dropped, true))
            return;
        link.simulator().dropLinks();
        // The program reads the answer and then the close without returning to the event loop, so the answer
        // is still undelivered when the link is found lost.
        const QPointer<QTcpSocket> socket = STaskManager::instance()->client()->findChild<QTcpSocket*>();
        ASSERT_TRUE(socket && socket->waitForReadyRead(10000));
        if (socket)
            socket->waitForDisconnected(10000);
    });
    RecordingListener held;
    RecordingListener later;
    EriTask first = eriTask(3);
    EriTask second = eriTask(3);
    bool reconnected = false;
    QObject::connect(STaskManager::instance()->client(), &Client::s_connected, [&](bool connected) {
        if (connected || reconnected)
            return;
        reconnected = true;
        RecordingListener refused;
        SensorsTask sensors;
        send(sensors, refused);
        send(second, later);
    });
    send(first, held);
    ASSERT_TRUE(later.waitForReports(1));
    ASSERT_TRUE(held.waitForReports(1));

    ASSERT_TRUE(reconnected);
    ASSERT_NO_FATAL_FAILURE(expectMeasured(later));
    EXPECT_EQ(later.reports[0]->identifier(), second.identifier());
    EXPECT_EQ(errorText(*held.reports[0]), lostLink) << "the first one belonged to the lost connection";
    EXPECT_EQ(link.connections(), 3);
    EXPECT_EQ(link.receivedOnLastConnection(), restored + QList<MessageType>{MessageType::Eri});
}

// An instrument that is still starting answers the initialisation late: the measurements sent meanwhile wait
// for the one round, and each is measured.
TEST_F(FourHubsAfterRestart, AnInstrumentThatAnswersLateIsWaitedFor)
{
    link.simulator().orderFailure(Failure::Late, MessageType::Initialize);
    RecordingListener screen;
    EriTask first = eriTask(3);
    EriTask second = eriTask(3);
    send(first, screen);
    ASSERT_TRUE(waitUntil([&] { return link.receivedOnLastConnection().contains(MessageType::Initialize); }));
    send(second, screen);
    ASSERT_TRUE(screen.waitForReports(2));

    for (const auto& report : screen.reports) {
        ASSERT_EQ(report->type(), MessageType::Eri) << qPrintable(errorText(*report));
        EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(*report)), fiftyVolts,
                    fiftyVolts / 100);
    }
    EXPECT_EQ(screen.reports[1]->identifier(), second.identifier());
    const QList<MessageType> measured{MessageType::Eri, MessageType::Eri};
    EXPECT_EQ(link.receivedOnLastConnection(), restored + measured);
}

// Already given back on the new connection, by the session menu and a session's start: the round sends only
// the hubs, and nothing twice.
TEST_F(FourHubsAfterRestart, OnlyWhatIsMissingIsGivenBack)
{
    InitializeTask initialize;
    initialize.setLanguage(1);
    SettingsTask settings = fiftyVoltSettings(link);
    send(initialize, listener);
    send(settings, listener);
    RecordingListener screen;
    EriTask eri = eriTask(3);
    send(eri, screen);
    ASSERT_TRUE(screen.waitForReports(1));

    ASSERT_NO_FATAL_FAILURE(expectMeasured(screen));
    EXPECT_EQ(link.receivedOnLastConnection(),
              (QList<MessageType>{MessageType::Initialize, MessageType::Settings, MessageType::Hubs,
                                  MessageType::Eri}));
}

namespace {

struct OtherTypeCase
{
    const char* name;
    bool roundsOwn; ///< The round's settings are answered so, or the settings that a screen sends first.
    QList<MessageType> newConnection;
};

class AnswerOfAnotherType : public FourHubsAfterRestart, public testing::WithParamInterface<OtherTypeCase>
{
};

} // namespace

// A sound answer of another type than the task's is no error, and no acceptance either: the instrument may
// hold anything.
TEST_P(AnswerOfAnotherType, IsNoAcceptance)
{
    const OtherTypeCase& param = GetParam();
    link.simulator().orderFailure(Failure::OtherType, MessageType::Settings);
    RecordingListener screen;
    if (!param.roundsOwn) {
        SettingsTask settings = fiftyVoltSettings(link);
        settings.setOutputVoltage(fiftyVolts / 2);
        send(settings, screen);
        ASSERT_TRUE(screen.waitForReports(1));
        ASSERT_EQ(screen.reports[0]->type(), MessageType::Command);
    }
    const size_t before = screen.reports.size();
    EriTask eri = eriTask(3);
    send(eri, screen);
    ASSERT_TRUE(screen.waitForReports(before + 1));

    EXPECT_EQ(link.receivedOnLastConnection(), param.newConnection);
    const Report& outcome = *screen.reports.back();
    EXPECT_EQ(outcome.identifier(), eri.identifier());
    if (param.roundsOwn) {
        ASSERT_EQ(outcome.type(), MessageType::Error) << "the measurement is not made";
        EXPECT_EQ(outcome.records(), QStringList{"an answer of another type"});
    } else {
        ASSERT_NO_FATAL_FAILURE(expectMeasured(screen)) << "the settings last accepted are given back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AnswerOfAnotherType,
    testing::Values(OtherTypeCase{"ToTheRoundsOwnSettings",
                                  true,
                                  {MessageType::Initialize, MessageType::Hubs, MessageType::Settings}},
                    OtherTypeCase{"ToTheSettingsOfAScreen",
                                  false,
                                  {MessageType::Settings, MessageType::Initialize, MessageType::Hubs,
                                   MessageType::Settings, MessageType::Eri}}),
    [](const testing::TestParamInfo<OtherTypeCase>& info) { return std::string(info.param.name); });

namespace {

constexpr float twentyFiveVolts = 25000; // mV

enum class Choice { Settings, Hubs };

/// When the operator's choice goes out, against the round that gives a restarted instrument its state back.
enum class Moment { BeforeTheRound, WhileInitializing, WhileGivingHubs, AfterTheRound };

struct ChoiceCase
{
    const char* name;
    Choice choice;
    Moment moment;
    QList<MessageType> newConnection; ///< What the instrument receives on the new connection.
};

/// Counts the hubs once the instrument has accepted them, as the hubs screen does.
struct HubsScreen : RecordingListener
{
    void onHubsReport(const HubsReport& report) override
    {
        Hubs::instance()->setCount(2);
        RecordingListener::onHubsReport(report);
    }
};

/// What the instrument held when a measurement reached it: output voltage (mV) and hubs in use.
using Held = QPair<float, int>;

class ChoiceDuringTheRound : public FourHubsAfterRestart, public testing::WithParamInterface<ChoiceCase>
{
protected:
    void choose()
    {
        if (GetParam().choice == Choice::Settings) {
            settings = fiftyVoltSettings(link);
            settings.setOutputVoltage(twentyFiveVolts);
            send(settings, screen);
        } else {
            hubs.setHubs(2);
            send(hubs, screen);
        }
    }

    HubsScreen screen;
    SettingsTask settings;
    HubsTask hubs;
};

} // namespace

// The operator sends other settings, or another hub count, while a restarted instrument is given its state
// back: what the instrument accepts of it stands, and every measurement after it is made with it.
TEST_P(ChoiceDuringTheRound, StandsForEveryMeasurementAfterIt)
{
    const ChoiceCase& param = GetParam();
    QList<Held> measuredWith;
    bool chosen = false;
    QObject::connect(&link.simulator(), &Simulator::s_taskReceived, [&](MessageType type, int) {
        const SimulatedInstrument& instrument = link.simulator().instrument();
        if (type == MessageType::Eri)
            measuredWith << Held(instrument.settings().outputVoltage(), instrument.activeHubs());
        // The instrument answers only once this returns, so the program has not read the answer yet.
        const bool moment = (type == MessageType::Initialize && param.moment == Moment::WhileInitializing) ||
                            (type == MessageType::Hubs && param.moment == Moment::WhileGivingHubs);
        if (moment && !std::exchange(chosen, true))
            choose();
    });
    if (param.moment == Moment::BeforeTheRound)
        choose();
    RecordingListener measuring;
    EriTask first = eriTask(1);
    EriTask second = eriTask(1);
    send(first, measuring);
    send(second, measuring);
    ASSERT_TRUE(measuring.waitForReports(2));
    if (param.moment == Moment::AfterTheRound)
        choose();
    ASSERT_TRUE(screen.waitForReports(1));
    EriTask later = eriTask(1);
    send(later, measuring);
    ASSERT_TRUE(measuring.waitForReports(3));

    const Report& answer = *screen.reports[0];
    ASSERT_EQ(answer.type(), param.choice == Choice::Settings ? MessageType::Settings : MessageType::Hubs)
        << qPrintable(errorText(answer));
    const Held before(fiftyVolts, 4);
    const Held last = param.choice == Choice::Settings ? Held(twentyFiveVolts, 4) : Held(fiftyVolts, 2);
    const Held held = param.moment == Moment::AfterTheRound ? before : last;
    EXPECT_EQ(measuredWith, (QList<Held>{held, held, last}));
    EXPECT_EQ(link.receivedOnLastConnection(), param.newConnection);
    for (const auto& report : measuring.reports)
        ASSERT_EQ(report->type(), MessageType::Eri) << qPrintable(errorText(*report));
    EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(*measuring.reports.back())), last.first,
                last.first / 100);
    EXPECT_EQ(Hubs::instance()->count(), last.second) << "the program believes what the instrument holds";
}

namespace {

const QList<MessageType> threeEri{MessageType::Eri, MessageType::Eri, MessageType::Eri};
const QList<MessageType> twoEri{MessageType::Eri, MessageType::Eri};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    , ChoiceDuringTheRound,
    testing::Values(
        ChoiceCase{"SettingsBeforeTheRound", Choice::Settings, Moment::BeforeTheRound,
                   QList<MessageType>{MessageType::Settings, MessageType::Initialize, MessageType::Hubs} +
                       threeEri},
        ChoiceCase{"SettingsWhileInitializing", Choice::Settings, Moment::WhileInitializing,
                   QList<MessageType>{MessageType::Initialize, MessageType::Settings, MessageType::Hubs} +
                       threeEri},
        ChoiceCase{"SettingsWhileGivingHubs", Choice::Settings, Moment::WhileGivingHubs,
                   QList<MessageType>{MessageType::Initialize, MessageType::Hubs, MessageType::Settings} +
                       threeEri},
        ChoiceCase{"SettingsAfterTheRound", Choice::Settings, Moment::AfterTheRound,
                   QList<MessageType>{MessageType::Initialize, MessageType::Hubs, MessageType::Settings} +
                       twoEri + QList<MessageType>{MessageType::Settings, MessageType::Eri}},
        ChoiceCase{"HubsBeforeTheRound", Choice::Hubs, Moment::BeforeTheRound,
                   QList<MessageType>{MessageType::Hubs, MessageType::Initialize, MessageType::Settings} +
                       threeEri},
        ChoiceCase{"HubsWhileInitializing", Choice::Hubs, Moment::WhileInitializing,
                   QList<MessageType>{MessageType::Initialize, MessageType::Hubs, MessageType::Settings} +
                       threeEri},
        ChoiceCase{"HubsWhileGivingHubs", Choice::Hubs, Moment::WhileGivingHubs,
                   QList<MessageType>{MessageType::Initialize, MessageType::Hubs, MessageType::Hubs,
                                      MessageType::Settings} +
                       threeEri},
        ChoiceCase{"HubsAfterTheRound", Choice::Hubs, Moment::AfterTheRound,
                   QList<MessageType>{MessageType::Initialize, MessageType::Hubs, MessageType::Settings} +
                       twoEri + QList<MessageType>{MessageType::Hubs, MessageType::Eri}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The session menu tells an instrument that was not restarted, and that still drives the four hubs of an
// earlier session, to use the main unit alone. Until it accepts, measuring waits as for a restart.
TEST(MainUnitAlone, IsAcceptedBeforeAnyMeasurement)
{
    HubCount hubCount;
    SimulatedLink link("Elvor");
    ASSERT_TRUE(link.isConnected());
    RecordingListener listener;
    ASSERT_NO_FATAL_FAILURE(initializeWithHubs(listener, 4));
    STaskManager::instance()->disconnectFromHost();
    QSignalSpy connected(STaskManager::instance(), &STaskManager::s_connected);
    ASSERT_TRUE(STaskManager::instance()->connectToHost("Elvor", QHostAddress(loopbackAddress())));
    ASSERT_TRUE(connected.wait(10000));

    link.simulator().orderFailure(Failure::ErrorReport, MessageType::Hubs);
    RecordingListener menu;
    InitializeTask initialize;
    HubsTask hubs;
    hubs.setHubs(1);
    send(initialize, menu);
    send(hubs, menu);
    Hubs::instance()->setCount(1);
    RecordingListener screen;
    EriTask eri = eriTask(1);
    send(eri, screen);
    ASSERT_TRUE(screen.waitForReports(1));

    EXPECT_EQ(link.receivedOnLastConnection(), (QList<MessageType>{MessageType::Initialize, MessageType::Hubs,
                                                                   MessageType::Hubs, MessageType::Eri}));
    EXPECT_EQ(link.simulator().instrument().activeHubs(), 1);
    EXPECT_EQ(errorText(*screen.reports[0]), "Hub 2 is not active");
}

// The round waits for the settings that a screen sent, and the link drops before they are answered: the held
// measurements end at once as a lost link, not after the screen's own settings have timed out.
TEST_F(FourHubsAfterRestart, ALossWhileTheRoundWaitsForAScreensSettingsEndsTheHeldMeasurementsAtOnce)
{
    RecordingListener dialog;
    SettingsTask settings = fiftyVoltSettings(link);
    QObject::connect(&link.simulator(), &Simulator::s_taskReceived, [&](MessageType type, int) {
        if (type != MessageType::Hubs || settings.identifier() != 0)
            return;
        link.simulator().orderFailure(Failure::DropLink, MessageType::Settings);
        send(settings, dialog);
    });
    RecordingListener screen;
    EriTask eri = eriTask(3);
    send(eri, screen);
    ASSERT_TRUE(screen.waitForReports(1));

    EXPECT_EQ(errorText(*screen.reports[0]), lostLink);
    EXPECT_TRUE(dialog.reports.empty()) << "the settings are still waited for";
    const QList<MessageType>& received = link.received();
    EXPECT_EQ(received.mid(received.size() - restored.size()), restored);
    EXPECT_EQ(link.receivedCount(MessageType::Settings), 2) << "no older copy after the dialog's own";
    EXPECT_EQ(link.receivedCount(MessageType::Eri), 0);
    ASSERT_TRUE(dialog.waitForReports(1));
    EXPECT_EQ(errorText(*dialog.reports[0]), "Time-out");
}
