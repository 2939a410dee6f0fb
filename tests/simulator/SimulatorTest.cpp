#include "simulator/Simulator.h"

#include "RecordingListener.h"
#include "core/Constants.h"
#include "link/protocol/DeviceInformation.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/Sockets.h"
#include "link/protocol/Tasks.h"
#include "support/Bytes.h"
#include "support/Sandbox.h"

#include <QDialog>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace {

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
    QSignalSpy readyRead(&socket, &QTcpSocket::readyRead);
    socket.connectToHost(address, informationPort);
    QByteArray bytes;
    while (!bytes.contains(infoDelimiter) && readyRead.wait(10000))
        bytes += socket.readAll();
    return bytes;
}

/// A simulator on this process's own loopback address, and the program's link to it.
class SimulatorLink : public testing::Test
{
protected:
    void TearDown() override
    {
        STaskManager::instance()->disconnectFromHost();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start(SimulatorOptions options = fastOptions())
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
        ASSERT_TRUE(connected.first().first().toBool());
    }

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
    std::unique_ptr<Simulator> simulator;
};

} // namespace

TEST_F(SimulatorLink, TellsWhoItIsToWhoeverConnectsToTheInformationPort)
{
    start();
    const QByteArray expected = stringBytes("Dunel") + hex("00 07 00 03") + stringBytes("simulator") +
                                countBytes(27) + "ServerSide::Info::Delimiter";
    EXPECT_EQ(deviceInformation(address), expected);
    const DeviceInformation information = DeviceInformation::decode(expected);
    EXPECT_EQ(information.instrumentName, "Dunel");
    EXPECT_EQ(information.firmwareVersion, "simulator");
}

TEST_F(SimulatorLink, AnswersTasksOverRealSockets)
{
    start();
    RecordingListener listener;
    SensorsTask sensors;
    const int identifier = send(sensors, listener);
    EriTask eri = eriTask();
    send(eri, listener);
    ASSERT_TRUE(listener.waitForReports(2));
    EXPECT_EQ(listener.reports[0]->type(), MessageType::Sensors);
    EXPECT_EQ(listener.reports[0]->identifier(), identifier);
    const auto* report = listener.last<EriReport>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->cycles(), 5);
    EXPECT_EQ(report->channelsInputVoltagePulseSamples().keys(), QList<quint8>{0});
}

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
    ASSERT_TRUE(program.waitForReadyRead(10000)) << qPrintable(program.readAllStandardError());
    EXPECT_EQ(QString(program.readLine()),
              QString("ombrel-simulator: Elvor listening on %1, ports 22539 and 19818\n").arg(address));
    EXPECT_TRUE(deviceInformation(QHostAddress(address)).startsWith(stringBytes("Elvor")));
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
}

TEST(SimulatorProgram, RefusesOptionsThatMakeNoGround)
{
    for (const QStringList& arguments :
         {QStringList{"--ground", "100,5"}, QStringList{"--ground", "-3"}, QStringList{"--spacing", "0"},
          QStringList{"--model", "dunel"}, QStringList{"--address", "10.1.1.1"}}) {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        QProcess program;
        program.start(OMBREL_SIMULATOR_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_TRUE(program.readAllStandardError().startsWith("ombrel-simulator: "));
    }
}
