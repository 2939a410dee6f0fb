#pragma once

#include "link/protocol/STaskManager.h"
#include "support/SimulatedLink.h"

#include <QSignalSpy>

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

    SimulatedLink& link() const { return *m_link; }

    /// A fresh instrument with its defaults on the same address; returns once the program has noticed.
    void restartInstrument()
    {
        QSignalSpy lost(STaskManager::instance()->client(), &Client::s_connected);
        ASSERT_TRUE(m_link->restartInstrument());
        simulator = &m_link->simulator();
        ASSERT_TRUE(lost.wait(10000));
    }

    Simulator* simulator = nullptr;

private:
    std::unique_ptr<SimulatedLink> m_link;
};
