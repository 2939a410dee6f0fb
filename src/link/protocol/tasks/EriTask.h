#pragma once

#include "link/protocol/Measurements.h"
#include "link/protocol/Task.h"

/// One resistivity and induced-polarization measurement.
class EriTask final : public TaskOf<EriTask, MessageType::Eri>
{
public:
    /// The current electrodes.
    const ElectrodePair& ab() const { return m_ab; }
    void setAb(const ElectrodePair& ab) { m_ab = ab; }

    /// The potential electrodes of each channel that takes part.
    const ChannelPairs& cmn() const { return m_cmn; }
    void setCmn(const ChannelPairs& cmn) { m_cmn = cmn; }

    /// Set for sounding and continuous profiling; interpreted only by the instrument.
    bool option() const { return m_option; }
    void setOption(bool option) { m_option = option; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_ab, self.m_cmn, self.m_option);
    }

    ElectrodePair m_ab;
    ChannelPairs m_cmn;
    bool m_option = false;
};
