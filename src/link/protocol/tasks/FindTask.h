#pragma once

#include "link/protocol/Task.h"

/// Asks for the devices of one hub.
class FindTask final : public TaskOf<FindTask, MessageType::Find, defaultTaskTimeout>
{
public:
    /// Counted from 0.
    quint8 hub() const { return m_hub; }
    void setHub(quint8 hub) { m_hub = hub; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_hub);
    }

    quint8 m_hub = 0;
};
