#include "RecordingListener.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/Tasks.h"
#include "simulator/Simulator.h"
#include "support/Gui.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"

#include <QHostAddress>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

// After the command link comes back, every measurement waits for the measuring settings to be accepted on
// the new connection, whether the instrument restarted with its defaults or only the cable was pulled.

namespace {

constexpr float fiftyVolts = 50000; // mV; the model's default is 100 V.

EriTask eriTask()
{
    EriTask task;
    task.setAb({Electrode(0, 1), Electrode(0, 4)});
    task.setCmn({{0, {Electrode(0, 2), Electrode(0, 3)}}});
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
    ASSERT_TRUE(listener.waitForReports(1));
    ASSERT_NO_FATAL_FAILURE(loseLink(link, loss));
    ASSERT_NO_FATAL_FAILURE(reconnect());
}

struct ReconnectionCase
{
    const char* name;
    Loss loss;
    bool settingsChosen;
    QList<MessageType> newConnection; ///< What the instrument receives on the new connection.
};

class MeasuringAfterReconnection : public testing::TestWithParam<ReconnectionCase>
{
};

} // namespace

TEST_P(MeasuringAfterReconnection, WaitsForTheSettingsOfTheSession)
{
    const ReconnectionCase& param = GetParam();
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    const SettingsTask defaults = link.settings();
    RecordingListener listener;
    SettingsTask settings = fiftyVoltSettings(link);
    if (param.settingsChosen) {
        send(settings, listener);
        ASSERT_TRUE(listener.waitForReports(1));
        ASSERT_EQ(listener.reports[0]->type(), MessageType::Settings);
    }
    EriTask first = eriTask();
    EriTask second = eriTask();
    send(first, listener);
    send(second, listener);
    ASSERT_TRUE(listener.waitForReports(listener.reports.size() + 2));
    EXPECT_EQ(link.receivedCount(MessageType::Settings), param.settingsChosen ? 1 : 0)
        << "nothing is sent again on the same connection";

    ASSERT_NO_FATAL_FAILURE(loseLink(link, param.loss));
    ASSERT_NO_FATAL_FAILURE(reconnect());
    // Only measurements wait for the settings.
    SensorsTask sensors;
    EriTask third = eriTask();
    send(sensors, listener);
    send(third, listener);
    const size_t before = listener.reports.size();
    ASSERT_TRUE(listener.waitForReports(before + 2));

    EXPECT_EQ(link.receivedOnLastConnection(), param.newConnection);
    ASSERT_EQ(listener.reports.size(), before + 2) << "the settings sent again are answered to nobody";
    ASSERT_EQ(listener.reports.back()->type(), MessageType::Eri);
    EXPECT_EQ(listener.reports.back()->identifier(), third.identifier());
    const float expected = param.settingsChosen ? fiftyVolts : defaults.outputVoltage();
    EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(*listener.reports.back())), expected,
                expected / 100);
    EXPECT_EQ(link.settings().outputVoltage(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , MeasuringAfterReconnection,
    testing::Values(ReconnectionCase{"RestartedInstrument",
                                     Loss::Restart,
                                     true,
                                     {MessageType::Sensors, MessageType::Settings, MessageType::Eri}},
                    ReconnectionCase{"PulledCable",
                                     Loss::Cable,
                                     true,
                                     {MessageType::Sensors, MessageType::Settings, MessageType::Eri}},
                    ReconnectionCase{
                        "NoSettingsChosen", Loss::Restart, false, {MessageType::Sensors, MessageType::Eri}}),
    [](const testing::TestParamInfo<ReconnectionCase>& info) { return std::string(info.param.name); });

namespace {

struct RefusalCase
{
    const char* name;
    Failure failure;
    const char* outcome;
};

class RefusedSettings : public testing::TestWithParam<RefusalCase>
{
};

} // namespace

TEST_P(RefusedSettings, FailTheMeasurementAndTheNextOneSendsThemAgain)
{
    const RefusalCase& param = GetParam();
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    RecordingListener listener;
    ASSERT_NO_FATAL_FAILURE(reconnectWithFiftyVolts(link, listener, Loss::Restart));

    link.simulator().orderFailure(param.failure, MessageType::Settings);
    EriTask refused = eriTask();
    send(refused, listener);
    ASSERT_TRUE(listener.waitForReports(2));
    ASSERT_EQ(listener.reports[1]->type(), MessageType::Error);
    EXPECT_EQ(listener.reports[1]->identifier(), refused.identifier())
        << "the error is the measurement's own";
    EXPECT_EQ(static_cast<const ErrorReport&>(*listener.reports[1]).text(), param.outcome);
    EXPECT_EQ(link.receivedOnLastConnection(), (QList<MessageType>{MessageType::Settings}))
        << "the measurement was not sent";

    // Retry.
    EriTask retried = eriTask();
    send(retried, listener);
    ASSERT_TRUE(listener.waitForReports(3));
    EXPECT_EQ(link.receivedOnLastConnection(),
              (QList<MessageType>{MessageType::Settings, MessageType::Settings, MessageType::Eri}));
    ASSERT_EQ(listener.reports[2]->type(), MessageType::Eri);
    EXPECT_NEAR(averageOutputVoltage(static_cast<const EriReport&>(*listener.reports[2])), fiftyVolts,
                fiftyVolts / 100);
}

INSTANTIATE_TEST_SUITE_P(, RefusedSettings,
                         testing::Values(RefusalCase{"ErrorReport", Failure::ErrorReport,
                                                     "The instrument failed the task\nThe failure was "
                                                     "ordered\nRepeat the task"},
                                         RefusalCase{"NoReply", Failure::NoReply, "Time-out"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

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

    EXPECT_EQ(link.receivedOnLastConnection(),
              (QList<MessageType>{MessageType::Settings, MessageType::Cancel, MessageType::Sensors}));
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
    EXPECT_EQ(link.receivedOnLastConnection(), (QList<MessageType>{MessageType::Settings, MessageType::Eri}));
    ASSERT_EQ(left.reports.size(), 1u) << "the held measurement has ended, once";
    EXPECT_EQ(left.reports[0]->type(), MessageType::Error);
    EXPECT_EQ(left.reports[0]->identifier(), held.identifier());
    EXPECT_EQ(static_cast<const ErrorReport&>(*left.reports[0]).text(), "No connection");
}
