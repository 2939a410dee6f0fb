/*
 * Starts a simulated instrument on the loopback address, connects the program to it for a test,
 * and cuts that link again in TearDown().
 */
#include "session/SimulatorLink.h"

#include "link/protocol/STaskManager.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QSignalSpy>

void SimulatorLink::TearDown()
{
    STaskManager::instance()->disconnectFromHost();
    // deleteLater() only posts an event; delivering it here destroys such objects now, not in some
    // later event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SimulatorLink::start(const QString& model)
{
    SimulatorOptions options;
    options.model = model;
    options.fast = true;
    simulator = Simulator::create(options);
    ASSERT_TRUE(simulator);
    const QHostAddress address(loopbackAddress());
    // Listening comes first, because the connection below goes to this address.
    ASSERT_TRUE(simulator->listen(address)) << qPrintable(simulator->errorString());
    QObject::connect(simulator.get(), &Simulator::s_taskReceived,
                     [this](MessageType type, int /*identifier*/) { tasks.append(type); });
    QSignalSpy connected(STaskManager::instance(), &STaskManager::s_connected);
    ASSERT_TRUE(STaskManager::instance()->connectToHost(model, address));
    ASSERT_TRUE(connected.wait(10000));
    ASSERT_TRUE(connected.first().first().toBool());
}
