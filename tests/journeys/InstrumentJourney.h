#pragma once

#include "simulator/Simulator.h"
#include "support/Journey.h"

#include <memory>

/// A journey with the simulated instrument of `model` on this process's loopback address, which answers at
/// once.
class InstrumentJourney : public Journey
{
protected:
    explicit InstrumentJourney(const QString& model = QStringLiteral("Dunel"));

    /// From the welcome screen to the session menu.
    void connectInstrument();

    /// Opens the tool screen of a button on the General tab.
    void openTool(const QString& buttonName, const QString& screenName);

    /// Replaces the instrument by a fresh one on the same address, with its defaults, as a restart of its
    /// controlling software would; the program is not told.
    void restartInstrument();

    /// The tasks received on the newest command connection, in order.
    QList<MessageType> tasksOnLastConnection() const { return tasks.mid(m_lastConnectionStart); }

    std::unique_ptr<Simulator> simulator;
    QList<MessageType> tasks;
    int connections = 0; ///< The command connections that the program has opened.

private:
    void startInstrument();

    SimulatorOptions m_options;
    int m_lastConnectionStart = 0;
};
