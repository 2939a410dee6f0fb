#pragma once

#include "simulator/Simulator.h"

#include <gtest/gtest.h>

#include <memory>

/// The program's link to a simulated instrument of `model` on this process's loopback address, answering at
/// once. The tasks it receives are recorded in order.
class SimulatorLink : public testing::Test
{
protected:
    void TearDown() override;

    void start(const QString& model = QStringLiteral("Dunel"));

    std::unique_ptr<Simulator> simulator;
    QList<MessageType> tasks;
};
