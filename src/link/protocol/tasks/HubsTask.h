#pragma once

#include "link/protocol/Task.h"

/// Sets the number of active hubs.
class HubsTask final : public TaskOf<HubsTask, MessageType::Hubs, defaultTaskTimeout>
{
public:
    /// 1 is the main instrument alone.
    quint8 hubs() const { return m_hubs; }
    void setHubs(quint8 hubs) { m_hubs = hubs; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_hubs);
    }

    quint8 m_hubs = 0;
};
