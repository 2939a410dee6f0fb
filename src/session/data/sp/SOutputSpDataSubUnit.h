#pragma once

#include "core/storage/LongTerm.h"

#include <QVector>

/// What one receiver channel delivered in one self-potential measurement, in millivolts.
class SOutputSpDataSubUnit : public Persistent
{
public:
    static constexpr float noFocus = -1;

    const QVector<float>& inputVoltageSamples() const { return m_inputVoltageSamples; }
    void setInputVoltageSamples(const QVector<float>& samples) { m_inputVoltageSamples = samples; }

    /// The mean of the samples, as the producer computed it.
    float averageInputVoltage() const { return m_averageInputVoltage; }
    void setAverageInputVoltage(float average) { m_averageInputVoltage = average; }

    /// Only well logging sets it.
    float localFocus() const { return m_localFocus; }
    void setLocalFocus(float focus) { m_localFocus = focus; }

private:
    void listMembers(MemberMap& map) override;

    QVector<float> m_inputVoltageSamples;
    float m_averageInputVoltage = 0;
    float m_localFocus = noFocus;
};
