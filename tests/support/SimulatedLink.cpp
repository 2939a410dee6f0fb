#include "support/SimulatedLink.h"

#include "link/protocol/STaskManager.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

SimulatorOptions SimulatedLink::fastOptions(const QString& model)
{
    SimulatorOptions options;
    options.model = model;
    options.fast = true;
    return options;
}

SimulatedLink::SimulatedLink(const QString& model)
    : SimulatedLink(fastOptions(model))
{
}

SimulatedLink::SimulatedLink(const SimulatorOptions& options)
    : m_simulator(Simulator::create(options))
{
    if (!m_simulator) {
        ADD_FAILURE() << "No model " << qPrintable(options.model);
        return;
    }
    QObject::connect(m_simulator.get(), &Simulator::s_taskReceived,
                     [this](MessageType type, int) { m_received.append(type); });
    const QHostAddress address(loopbackAddress());
    if (!m_simulator->listen(address)) {
        ADD_FAILURE() << qPrintable(m_simulator->errorString());
        return;
    }
    QSignalSpy connected(STaskManager::instance(), &STaskManager::s_connected);
    if (!STaskManager::instance()->connectToHost(options.model, address) || !connected.wait(10000) ||
        !connected.first().first().toBool()) {
        ADD_FAILURE() << "The program could not connect to the simulated instrument";
        return;
    }
    m_connected = true;
}

SimulatedLink::~SimulatedLink()
{
    STaskManager::instance()->disconnectFromHost();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
