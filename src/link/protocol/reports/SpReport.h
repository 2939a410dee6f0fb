/*
 * Delivers the voltage samples of one measurement, preceded on the wire by a number that is only
 * passed through.
 */
#pragma once

#include "link/protocol/Measurements.h"
#include "link/protocol/Report.h"

/// The samples of one SpTask.
class SpReport final : public ReportOf<SpReport, MessageType::Sp>
{
public:
    /// Sent by the instrument and not used here.
    quint16 extra() const { return m_extra; }
    void setExtra(quint16 extra) { m_extra = extra; }

    /// In millivolts.
    const ChannelSamples& channelsInputVoltageSamples() const { return m_channelsInputVoltageSamples; }
    void setChannelsInputVoltageSamples(const ChannelSamples& samples)
    {
        m_channelsInputVoltageSamples = samples;
    }

private:
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        // The unused number must stay in the list: fields are read by position, so without it its
        // two bytes would be taken for the start of the samples.
        return std::tie(self.m_extra, self.m_channelsInputVoltageSamples);
    }

    quint16 m_extra = 0;
    ChannelSamples m_channelsInputVoltageSamples;
};
