#pragma once

#include "core/storage/Files.h"
#include "session/data/ves/SVesDataInfo.h"

#include <QList>

#include <cfloat>

class EriReport;
class QDataStream;

/// A Schlumberger spread: half the distances between the current and between the potential electrodes,
/// in metres.
class SInputVesDataUnit
{
public:
    float halfAb() const { return m_halfAb; }
    void setHalfAb(float halfAb) { m_halfAb = halfAb; }

    float halfMn() const { return m_halfMn; }
    void setHalfMn(float halfMn) { m_halfMn = halfMn; }

    /// In metres; positive and finite for every spread with AB/2 > MN/2 > 0.
    float geometricFactor() const;

private:
    float m_halfAb = 0;
    float m_halfMn = 0;
};

/// The means of the stacked pulses of one sounding point. A value that was not measured is noValue.
class SOutputVesDataUnit
{
public:
    static constexpr float noValue = -FLT_MAX;

    /// Whether a value of a point was measured: it is neither noValue nor what the rest of the program takes
    /// for a value not measured (NaN, as the mean of no stack is, or FLT_MAX).
    static bool isMeasured(float value);

    SOutputVesDataUnit() = default;

    /// The input voltage is that of the lowest receiver channel. A reply without a channel, with fewer
    /// pulses in a list than it has time stamps, or with too few pulses to stack, gives no value at all.
    explicit SOutputVesDataUnit(const EriReport& report);

    /// In percent, of the input-voltage stacks.
    float coefficientOfVariation() const { return m_coefficientOfVariation; }
    void setCoefficientOfVariation(float value) { m_coefficientOfVariation = value; }

    /// In millivolts.
    float inputVoltage() const { return m_inputVoltage; }
    void setInputVoltage(float value) { m_inputVoltage = value; }

    /// In milliamperes.
    float outputCurrent() const { return m_outputCurrent; }
    void setOutputCurrent(float value) { m_outputCurrent = value; }

    /// In millivolts.
    float outputVoltage() const { return m_outputVoltage; }
    void setOutputVoltage(float value) { m_outputVoltage = value; }

    /// The apparent resistivity in Ohm*m over a spread of this geometric factor (m): the product of the
    /// factor and the input voltage, divided by the output current. FLT_MAX, the program's mark of a value
    /// not measured, when either was not measured or the quotient is no number (a current of 0).
    float resistivity(float geometricFactor) const;

private:
    float m_coefficientOfVariation = noValue;
    float m_inputVoltage = noValue;
    float m_outputCurrent = noValue;
    float m_outputVoltage = noValue;
};

/// One point of a sounding, with the MN/2 group it is drawn in.
class SVesDataUnit
{
public:
    bool isOutput() const { return m_output; }

    quint8 group() const { return m_group; }
    void setGroup(quint8 group) { m_group = group; }

    const SInputVesDataUnit& inputVesDataUnit() const { return m_inputVesDataUnit; }
    void setInputVesDataUnit(const SInputVesDataUnit& input) { m_inputVesDataUnit = input; }

    /// Meaningful only once the point is measured.
    const SOutputVesDataUnit& outputVesDataUnit() const { return m_outputVesDataUnit; }
    /// Marks the point measured, for good.
    void setOutputVesDataUnit(const SOutputVesDataUnit& output)
    {
        m_outputVesDataUnit = output;
        m_output = true;
    }

private:
    bool m_output = false;
    quint8 m_group = 0;
    SInputVesDataUnit m_inputVesDataUnit;
    SOutputVesDataUnit m_outputVesDataUnit;
};

/// A vertical electrical sounding: its points in the schedule's order (AB/2 ascending, then MN/2) and its
/// description. The body of a sounding session file.
class SVesData
{
public:
    const QList<SVesDataUnit>& vesData() const { return m_vesData; }
    void setVesData(const QList<SVesDataUnit>& points) { m_vesData = points; }

    const SVesDataInfo& vesDataInfo() const { return m_vesDataInfo; }
    void setVesDataInfo(const SVesDataInfo& info) { m_vesDataInfo = info; }

    /// Gives this copy lists of its own. Done on the thread that writes a copy of the session, it spares the
    /// thread that goes on changing the session the copying of every element at its next change.
    void detach() { m_vesData.detach(); }

private:
    friend QDataStream& operator>>(QDataStream& stream, SVesData& data);

    QList<SVesDataUnit> m_vesData;
    SVesDataInfo m_vesDataInfo;
};

/// The point count, each point as a record of its own (the results only when measured), then the
/// description's member map.
QDataStream& operator<<(QDataStream& stream, const SVesData& data);

/// Marks the stream corrupt when anything is cut or damaged; `data` is changed only when all is sound.
QDataStream& operator>>(QDataStream& stream, SVesData& data);

/// Keeps the old file when the new one cannot be written whole.
FileResult writeVesSession(const QString& path, const SVesData& data);

/// Changes `data` only when the file is a whole sounding session.
FileResult readVesSession(const QString& path, SVesData& data);

Q_DECLARE_METATYPE(SVesData)
