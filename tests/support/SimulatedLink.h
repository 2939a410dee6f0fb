#pragma once

#include "simulator/Simulator.h"

#include <memory>

/// A simulated instrument on this process's own loopback address, and the program's link to it, for as long
/// as it lives. It answers at once unless the options say otherwise.
class SimulatedLink
{
    Q_DISABLE_COPY_MOVE(SimulatedLink)

public:
    explicit SimulatedLink(const QString& model = QStringLiteral("Bovra"));
    explicit SimulatedLink(const SimulatorOptions& options);
    ~SimulatedLink();

    /// False when the link could not be made; the test has then failed already.
    bool isConnected() const { return m_connected; }

    Simulator& simulator() const { return *m_simulator; }

    /// Sends the settings as a session does when it starts; true once the instrument has accepted them.
    [[nodiscard]] bool sendSettings(const SettingsTask& settings);

    /// The settings that the instrument measures with now.
    const SettingsTask& settings() const { return m_simulator->instrument().settings(); }

    /// The tasks that the instrument received whole, in order.
    const QList<MessageType>& received() const { return m_received; }
    int receivedCount(MessageType type) const { return int(m_received.count(type)); }
    void forgetReceived();

    /// The tasks received on the newest command connection, in order.
    QList<MessageType> receivedOnLastConnection() const { return m_received.mid(m_lastConnectionStart); }
    /// How many command connections the program has opened.
    int connections() const { return m_connections; }

    /// Replaces the instrument by a fresh one on the same address, with its defaults, as a restart of its
    /// controlling software would; the program is not told. False, with a failure, if it cannot listen.
    bool restartInstrument();

    static SimulatorOptions fastOptions(const QString& model);

private:
    bool listen();

    SimulatorOptions m_options;
    QList<MessageType> m_received;
    int m_lastConnectionStart = 0;
    int m_connections = 0;
    std::unique_ptr<Simulator> m_simulator;
    bool m_connected = false;
};
