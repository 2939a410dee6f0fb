#pragma once

#include "link/protocol/Measurements.h"
#include "link/protocol/Task.h"

/// One self-potential measurement.
class SpTask final : public TaskOf<SpTask, MessageType::Sp>
{
public:
    /// The electrodes of each channel that takes part.
    const ChannelPairs& cmn() const { return m_cmn; }
    void setCmn(const ChannelPairs& cmn) { m_cmn = cmn; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_cmn);
    }

    ChannelPairs m_cmn;
};
