#pragma once

#include "core/storage/LongTerm.h"

#include <QtGlobal>

/// The twelve settings with which the instrument measures. Sessions and processing arrangements keep one,
/// and the settings task sends the same values in the same order. Setters store what they are given; the
/// measuring-settings dialog offers only the connected model's choices.
class SEriSettings : public Persistent
{
public:
    SEriSettings() = default;

    /// In percent: measuring a quadripole stops once the resistivity varies less.
    float coefficientOfVariation() const { return m_coefficientOfVariation; }
    void setCoefficientOfVariation(float value) { m_coefficientOfVariation = value; }

    /// In microwatts.
    float maximumOutputPower() const { return m_maximumOutputPower; }
    void setMaximumOutputPower(float value) { m_maximumOutputPower = value; }

    /// Pulse triplets after which measuring stops in any case.
    quint8 maximumStackings() const { return m_maximumStackings; }
    void setMaximumStackings(quint8 value) { m_maximumStackings = value; }

    /// Pulse triplets that are always measured.
    quint8 minimumStackings() const { return m_minimumStackings; }
    void setMinimumStackings(quint8 value) { m_minimumStackings = value; }

    /// In millivolts.
    float outputVoltage() const { return m_outputVoltage; }
    void setOutputVoltage(float value) { m_outputVoltage = value; }

    /// In milliseconds from switching the current off to the first pause sample.
    quint16 pauseDelay() const { return m_pauseDelay; }
    void setPauseDelay(quint16 value) { m_pauseDelay = value; }

    /// 0: no induced polarization is measured.
    quint16 pauseSamples() const { return m_pauseSamples; }
    void setPauseSamples(quint16 value) { m_pauseSamples = value; }

    /// In milliseconds from switching the current on to the first pulse sample.
    quint16 pulseDelay() const { return m_pulseDelay; }
    void setPulseDelay(quint16 value) { m_pulseDelay = value; }

    quint16 pulseSamples() const { return m_pulseSamples; }
    void setPulseSamples(quint16 value) { m_pulseSamples = value; }

    /// Samples of one self-potential reading in well logging.
    quint16 selfPotentialSamples() const { return m_selfPotentialSamples; }
    void setSelfPotentialSamples(quint16 value) { m_selfPotentialSamples = value; }

    /// 60 samples per second when true, 50 otherwise.
    bool sixtySamplesPerSecond() const { return m_sixtySamplesPerSecond; }
    void setSixtySamplesPerSecond(bool value) { m_sixtySamplesPerSecond = value; }

    /// The external transmitter is used in place of the internal one.
    bool kr7700t() const { return m_kr7700t; }
    void setKr7700t(bool value) { m_kr7700t = value; }

    /// Settings that were never filled in have no pulse samples.
    bool isValid() const { return m_pulseSamples != 0; }

protected:
    void listMembers(MemberMap& map) override;

private:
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
