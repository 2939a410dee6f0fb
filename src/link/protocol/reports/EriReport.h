/*
 * Carries the signals of one measurement as three counts and eight containers: time stamps, output
 * current, output voltage and the input voltage of the channels, each split into a pulse half and
 * a pause half. The setters fill the members independently of each other, and the private field
 * list then ties them together as one message body. On the receiving side the same list fills the
 * members in place, and the getters hand them out by reference.
 */
#pragma once

#include "link/protocol/Measurements.h"
#include "link/protocol/Report.h"

/// The raw signals of one EriTask. Currents are in milliamperes, voltages in millivolts.
class EriReport final : public ReportOf<EriReport, MessageType::Eri>
{
public:
    /// Each is a pulse and a pause.
    quint8 cycles() const { return m_cycles; }
    // Stores the number alone; the sample containers are not resized to match it.
    void setCycles(quint8 cycles) { m_cycles = cycles; }

    quint16 pulseSamples() const { return m_pulseSamples; }
    void setPulseSamples(quint16 pulseSamples) { m_pulseSamples = pulseSamples; }

    quint16 pauseSamples() const { return m_pauseSamples; }
    void setPauseSamples(quint16 pauseSamples) { m_pauseSamples = pauseSamples; }

    // The reference, like those of the other container getters, points into this report: it must
    // not outlive the report, and a later setter call or deserialisation changes what it shows.
    const TimeStamps& pulseSamplesBeginningsTimeStamps() const { return m_pulseSamplesBeginningsTimeStamps; }
    void setPulseSamplesBeginningsTimeStamps(const TimeStamps& stamps)
    {
        m_pulseSamplesBeginningsTimeStamps = stamps;
    }

    const TimeStamps& pauseSamplesBeginningsTimeStamps() const { return m_pauseSamplesBeginningsTimeStamps; }
    void setPauseSamplesBeginningsTimeStamps(const TimeStamps& stamps)
    {
        m_pauseSamplesBeginningsTimeStamps = stamps;
    }

    const SampleStacks& outputCurrentPulseSamples() const { return m_outputCurrentPulseSamples; }
    void setOutputCurrentPulseSamples(const SampleStacks& samples) { m_outputCurrentPulseSamples = samples; }

    const SampleStacks& outputCurrentPauseSamples() const { return m_outputCurrentPauseSamples; }
    void setOutputCurrentPauseSamples(const SampleStacks& samples) { m_outputCurrentPauseSamples = samples; }

    const SampleStacks& outputVoltagePulseSamples() const { return m_outputVoltagePulseSamples; }
    void setOutputVoltagePulseSamples(const SampleStacks& samples) { m_outputVoltagePulseSamples = samples; }

    const SampleStacks& outputVoltagePauseSamples() const { return m_outputVoltagePauseSamples; }
    void setOutputVoltagePauseSamples(const SampleStacks& samples) { m_outputVoltagePauseSamples = samples; }

    const ChannelSampleStacks& channelsInputVoltagePulseSamples() const
    {
        return m_channelsInputVoltagePulseSamples;
    }
    void setChannelsInputVoltagePulseSamples(const ChannelSampleStacks& samples)
    {
        m_channelsInputVoltagePulseSamples = samples;
    }

    const ChannelSampleStacks& channelsInputVoltagePauseSamples() const
    {
        return m_channelsInputVoltagePauseSamples;
    }
    void setChannelsInputVoltagePauseSamples(const ChannelSampleStacks& samples)
    {
        m_channelsInputVoltagePauseSamples = samples;
    }

private:
    // Gives the base access to the private list below, which hides the empty list inherited from
    // TaskReport.
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        // The order is the wire format, as fields are read by position and carry no names.
        // Swapping two members of the same type, such as the pulse and pause samples of the
        // current, would still compile and would silently exchange their data. A body that ends
        // after m_pauseSamples leaves the counts set and all eight containers empty.
        return std::tie(self.m_cycles, self.m_pulseSamples, self.m_pauseSamples,
                        self.m_pulseSamplesBeginningsTimeStamps, self.m_pauseSamplesBeginningsTimeStamps,
                        self.m_outputCurrentPulseSamples, self.m_outputCurrentPauseSamples,
                        self.m_outputVoltagePulseSamples, self.m_outputVoltagePauseSamples,
                        self.m_channelsInputVoltagePulseSamples, self.m_channelsInputVoltagePauseSamples);
    }

    quint8 m_cycles = 0;
    quint16 m_pulseSamples = 0;
    quint16 m_pauseSamples = 0;
    TimeStamps m_pulseSamplesBeginningsTimeStamps;
    TimeStamps m_pauseSamplesBeginningsTimeStamps;
    SampleStacks m_outputCurrentPulseSamples;
    SampleStacks m_outputCurrentPauseSamples;
    SampleStacks m_outputVoltagePulseSamples;
    SampleStacks m_outputVoltagePauseSamples;
    ChannelSampleStacks m_channelsInputVoltagePulseSamples;
    ChannelSampleStacks m_channelsInputVoltagePauseSamples;
};
