#pragma once

#include "session/data/eri/SEriData.h"
#include "support/Operator.h"
#include "support/SimulatedLink.h"

#include <gtest/gtest.h>

#include <memory>

/// A simulated Bovra on the loopback, and sessions compiled from the example schedule for it.
class EriSessionTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The example's steps, the first `steps` of them only when that is not negative.
    static SEriData exampleSession(int steps = -1);

    /// Gives the session an output voltage of 50 V, which is not the model's default, and has the instrument
    /// take it, as starting the session does. False when the instrument refuses it.
    [[nodiscard]] bool atFiftyVolts(SEriData& session) const;

    /// The units that `data` still has to measure, as the instrument would be asked for them.
    static QList<SInputEriDataUnit> inputs(const QList<SEriDataUnit>& units);

    std::unique_ptr<SimulatedLink> link;
    Operator user;
};

bool operator==(const SInputEriDataUnit& a, const SInputEriDataUnit& b);
