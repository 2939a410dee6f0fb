/*
 * Holds a complete set of measuring parameters and gives the base TaskOf access to them through
 * one tuple of references. The setters change one member each and notify nobody, so editing a task
 * has no effect outside it. There is no mark for an unset member: a setting that the caller leaves
 * alone stands in the tuple as zero or false. A caller therefore fills in the whole set and not
 * just what has changed.
 */
#pragma once

#include "link/protocol/Task.h"

/// The measuring settings, which hold for all later measurements.
class SettingsTask final : public TaskOf<SettingsTask, MessageType::Settings, defaultTaskTimeout>
{
public:
    /// In percent.
    float coefficientOfVariation() const { return m_coefficientOfVariation; }
    void setCoefficientOfVariation(float value) { m_coefficientOfVariation = value; }

    /// In microwatts.
    float maximumOutputPower() const { return m_maximumOutputPower; }
    // A float carries about seven significant digits: 200 W is 200000000 here, where neighbouring
    // values lie 16 microwatts apart.
    void setMaximumOutputPower(float maximumOutputPower) { m_maximumOutputPower = maximumOutputPower; }

    quint8 maximumStackings() const { return m_maximumStackings; }
    // Eight bits make 255 the highest count. The maximum and the minimum are stored independently,
    // so keeping them in order is up to the caller.
    void setMaximumStackings(quint8 maximumStackings) { m_maximumStackings = maximumStackings; }

    quint8 minimumStackings() const { return m_minimumStackings; }
    void setMinimumStackings(quint8 minimumStackings) { m_minimumStackings = minimumStackings; }

    /// In millivolts.
    float outputVoltage() const { return m_outputVoltage; }
    void setOutputVoltage(float outputVoltage) { m_outputVoltage = outputVoltage; }

    /// In milliseconds.
    quint16 pauseDelay() const { return m_pauseDelay; }
    void setPauseDelay(quint16 pauseDelay) { m_pauseDelay = pauseDelay; }

    quint16 pauseSamples() const { return m_pauseSamples; }
    void setPauseSamples(quint16 pauseSamples) { m_pauseSamples = pauseSamples; }

    /// In milliseconds.
    quint16 pulseDelay() const { return m_pulseDelay; }
    void setPulseDelay(quint16 pulseDelay) { m_pulseDelay = pulseDelay; }

    quint16 pulseSamples() const { return m_pulseSamples; }
    void setPulseSamples(quint16 pulseSamples) { m_pulseSamples = pulseSamples; }

    quint16 selfPotentialSamples() const { return m_selfPotentialSamples; }
    void setSelfPotentialSamples(quint16 value) { m_selfPotentialSamples = value; }

    bool sixtySamplesPerSecond() const { return m_sixtySamplesPerSecond; }
    void setSixtySamplesPerSecond(bool value) { m_sixtySamplesPerSecond = value; }

    bool kr7700t() const { return m_kr7700t; }
    void setKr7700t(bool kr7700t) { m_kr7700t = kr7700t; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        // Same order as the declarations below, which makes the two lists easy to compare.
        // Position alone tells the entries apart, and the five quint16 neighbours could be
        // exchanged without a compile error.
        return std::tie(self.m_coefficientOfVariation, self.m_maximumOutputPower, self.m_maximumStackings,
                        self.m_minimumStackings, self.m_outputVoltage, self.m_pauseDelay, self.m_pauseSamples,
                        self.m_pulseDelay, self.m_pulseSamples, self.m_selfPotentialSamples,
                        self.m_sixtySamplesPerSecond, self.m_kr7700t);
    }

    float m_coefficientOfVariation = 0;
    float m_maximumOutputPower = 0;
    quint8 m_maximumStackings = 0;
    quint8 m_minimumStackings = 0;
    float m_outputVoltage = 0;
    quint16 m_pauseDelay = 0;
    quint16 m_pauseSamples = 0;
    quint16 m_pulseDelay = 0;
    quint16 m_pulseSamples = 0;
    quint16 m_selfPotentialSamples = 0;
    bool m_sixtySamplesPerSecond = false;
    bool m_kr7700t = false;
};
