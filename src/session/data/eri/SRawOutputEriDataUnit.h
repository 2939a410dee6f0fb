#pragma once

#include "core/storage/LongTerm.h"
#include "link/protocol/Measurements.h"

class EriReport;

/// The samples of one ERI measurement exactly as the instrument reported them; nothing is derived or
/// checked. Index i of every time-stamp vector and block list is the same pulse or pause; pulse 0 is
/// positive. Currents in mA, voltages in mV, time stamps in ms (counted unsigned).
class SRawOutputEriDataUnit : public Persistent
{
public:
    SRawOutputEriDataUnit() = default;

    /// Copies the eleven fields of the reply one to one.
    explicit SRawOutputEriDataUnit(const EriReport& report);

    /// Pulse periods: a pulse and the pause after it.
    quint8 cycles() const { return m_cycles; }
    void setCycles(quint8 cycles) { m_cycles = cycles; }

    quint16 pulseSamples() const { return m_pulseSamples; }
    void setPulseSamples(quint16 samples) { m_pulseSamples = samples; }

    /// 0: no induced-polarization samples.
    quint16 pauseSamples() const { return m_pauseSamples; }
    void setPauseSamples(quint16 samples) { m_pauseSamples = samples; }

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

protected:
    void listMembers(MemberMap& map) override;

private:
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
