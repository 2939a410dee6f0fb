/*
 * Starts a simulated instrument, connects the program's STaskManager to it and records what the
 * instrument receives. The constructor listens first and connects second; each failure is reported
 * to the running test and leaves the link unconnected. The simulator's signals fill one list of
 * tasks, and an index marks where the newest connection begins in it.
 */
#include "support/SimulatedLink.h"

#include "link/protocol/Reports.h"
#include "link/protocol/SReportListener.h"
#include "link/protocol/STaskManager.h"
#include "support/Gui.h"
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
    : m_options(options)
{
    if (!listen())
        return;
    // The spy exists before the call, so a signal sent during connectToHost is not missed.
    QSignalSpy connected(STaskManager::instance(), &STaskManager::s_connected);
    if (!STaskManager::instance()->connectToHost(options.model, QHostAddress(loopbackAddress())) ||
        !connected.wait(10000) || !connected.first().first().toBool()) {
        ADD_FAILURE() << "The program could not connect to the simulated instrument";
        return;
    }
    m_connected = true;
}

bool SimulatedLink::listen()
{
    m_simulator = Simulator::create(m_options);
    if (!m_simulator) {
        ADD_FAILURE() << "No model " << qPrintable(m_options.model);
        return false;
    }
    QObject::connect(m_simulator.get(), &Simulator::s_taskReceived,
                     [this](MessageType type, int) { m_received.append(type); });
    QObject::connect(m_simulator.get(), &Simulator::s_linked, [this] {
        ++m_connections;
        // Tasks from this index on belong to the new connection: after 5 recorded tasks it is 5,
        // and mid(5) gives what follows.
        m_lastConnectionStart = int(m_received.size());
    });
    if (!m_simulator->listen(QHostAddress(loopbackAddress()))) {
        ADD_FAILURE() << qPrintable(m_simulator->errorString());
        return false;
    }
    return true;
}

bool SimulatedLink::sendSettings(const SettingsTask& settings)
{
    struct Listener : SReportListener
    {
        void onSettingsReport(const SettingsReport&) override { answer = true; }
        void onErrorReport(const ErrorReport&) override { answer = false; }
        // Empty until a report comes, which keeps a refusal apart from no answer within ten
        // seconds.
        std::optional<bool> answer;
    } listener;
    // sendTask takes a pointer to a task that is not const, so it gets a copy.
    SettingsTask task = settings;
    STaskManager::instance()->sendTask(&listener, &task);
    return waitUntil([&] { return listener.answer.has_value(); }, 10000) && *listener.answer;
}

bool SimulatedLink::restartInstrument()
{
    // Closing the servers and their connections first frees the ports for the fresh instrument.
    m_simulator.reset();
    // The record and the connection count carry on across the restart, as listen() resets neither.
    return listen();
}

void SimulatedLink::forgetReceived()
{
    m_received.clear();
    // The index must go back with the list, or receivedOnLastConnection() would skip the next
    // tasks.
    m_lastConnectionStart = 0;
}

SimulatedLink::~SimulatedLink()
{
    // The program disconnects while the simulator still lives, as m_simulator is destroyed only
    // after this body.
    STaskManager::instance()->disconnectFromHost();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
