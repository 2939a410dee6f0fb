/*
 * Creates the simulated instrument and walks the program to its session menu, while two signal
 * handlers log the tasks received and mark where in that log the newest connection begins. The log
 * and the connection count live in the fixture and not in the simulator, so they run on through a
 * restart.
 */
#include "InstrumentJourney.h"

#include "support/Sandbox.h"

InstrumentJourney::InstrumentJourney(const QString& model)
{
    m_options.model = model;
    m_options.fast = true;
    startInstrument();
}

void InstrumentJourney::startInstrument()
{
    simulator = Simulator::create(m_options);
    EXPECT_TRUE(simulator->listen(QHostAddress(loopbackAddress()))) << qPrintable(simulator->errorString());
    QObject::connect(simulator.get(), &Simulator::s_taskReceived,
                     [this](MessageType type, int /*identifier*/) { tasks.append(type); });
    QObject::connect(simulator.get(), &Simulator::s_linked, [this] {
        ++connections;
        m_lastConnectionStart = int(tasks.size());
    });
}

void InstrumentJourney::restartInstrument()
{
    // Closing the servers and their connections first frees the ports for the fresh instrument.
    simulator.reset();
    startInstrument();
}

void InstrumentJourney::connectInstrument()
{
    press("m_sessionPushButton");
    ASSERT_EQ(screenName(), "SSearchCentralWidget");
    enter(screen(), "m_ipAddressLineEdit", loopbackAddress());
    press("m_searchPushButton");
    ASSERT_TRUE(reaches("SConnectCentralWidget"));
    press("m_connectPushButton");
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    // The log keeps the tasks of earlier connections, so on a second call this holds at once and
    // the caller must wait for the new tasks itself.
    ASSERT_TRUE(waitUntil([&] { return tasks.contains(MessageType::Initialize); }));
    settle();
}

void InstrumentJourney::openTool(const QString& buttonName, const QString& screenName)
{
    showTab("m_generalTab");
    press(buttonName);
    ASSERT_EQ(this->screenName(), screenName);
}
