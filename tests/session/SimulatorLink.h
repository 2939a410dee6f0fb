#pragma once

#include "support/SimulatedLink.h"

#include <gtest/gtest.h>

#include <memory>

/// A test whose program is linked to a simulated instrument of `model` on this process's loopback address,
/// answering at once, once start() has run.
class SimulatorLink : public testing::Test
{
protected:
    void start(const QString& model = QStringLiteral("Dunel"))
    {
        m_link = std::make_unique<SimulatedLink>(model);
        ASSERT_TRUE(m_link->isConnected());
        simulator = &m_link->simulator();
    }

    void TearDown() override { m_link.reset(); }

    /// The tasks that the instrument received whole, in order.
    const QList<MessageType>& tasks() const { return m_link->received(); }

    Simulator* simulator = nullptr;

private:
    std::unique_ptr<SimulatedLink> m_link;
};
