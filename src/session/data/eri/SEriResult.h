#pragma once

#include <QVector>

#include <cfloat>

class SOutputEriDataUnit;

/// What the statistics of a session take from one measured quadripole. The vectors hold one value per
/// receiver channel, in ascending channel order; FLT_MAX: no value. Not stored.
class SEriResult
{
public:
    SEriResult() = default;

    /// Of the measured unit's processed and calculated parts.
    explicit SEriResult(const SOutputEriDataUnit& output);

    /// In mA.
    float outputCurrent() const { return m_outputCurrent; }
    void setOutputCurrent(float current) { m_outputCurrent = current; }

    /// In V.
    float outputVoltage() const { return m_outputVoltage; }
    void setOutputVoltage(float voltage) { m_outputVoltage = voltage; }

    /// In mV.
    const QVector<float>& inputVoltages() const { return m_inputVoltages; }
    void setInputVoltages(const QVector<float>& voltages) { m_inputVoltages = voltages; }

    /// In ohm-metres.
    const QVector<float>& resistivities() const { return m_resistivities; }
    void setResistivities(const QVector<float>& resistivities) { m_resistivities = resistivities; }

    /// In mV/V.
    const QVector<float>& chargeabilities() const { return m_chargeabilities; }
    void setChargeabilities(const QVector<float>& chargeabilities) { m_chargeabilities = chargeabilities; }

    /// In percent.
    const QVector<float>& coefficientsOfVariation() const { return m_coefficientsOfVariation; }
    void setCoefficientsOfVariation(const QVector<float>& coefficients)
    {
        m_coefficientsOfVariation = coefficients;
    }

private:
    float m_outputCurrent = FLT_MAX;
    float m_outputVoltage = FLT_MAX;
    QVector<float> m_inputVoltages;
    QVector<float> m_resistivities;
    QVector<float> m_chargeabilities;
    QVector<float> m_coefficientsOfVariation;
};

Q_DECLARE_METATYPE(SEriResult)
