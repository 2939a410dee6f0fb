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

    std::unique_ptr<Simulator> simulator;
    QList<MessageType> tasks;
};
