/*
 * Works out the values of a sounding point and reads and writes sounding sessions. A reply becomes
 * results in the SOutputVesDataUnit constructor, which checks the pulse lists, stacks them and
 * averages; resistivity then combines two of the means with the geometric factor. For files,
 * writePoint and readPoint form a pair that must agree on field order and types, and the stream
 * operators put the point count before the points and the description after them.
 */
#include "session/data/ves/SVesData.h"

#include "core/Constants.h"
#include "core/NoValue.h"
#include "core/Numeric.h"
#include "core/storage/Streams.h"
#include "link/protocol/reports/EriReport.h"

#include <algorithm>

namespace {

constexpr float pi = 3.1415927F;

/// Stacks are built from one pulse per time stamp, and from 255 at most.
constexpr int mostPulses = 255;

/// AB/2, MN/2 as doubles, the measured flag and the group.
constexpr int unmeasuredRecordSize = 8 + 8 + 1 + 1;

// With 12 stamps at least 12 pulses are needed; with 300 stamps 255 are enough. Surplus pulses are
// accepted.
bool hasAPulsePerTimeStamp(const EriReport& report, const SampleStacks& pulses)
{
    return pulses.size() >= std::min(report.pulseSamplesBeginningsTimeStamps().size(), mostPulses);
}

void writePoint(QDataStream& stream, const SVesDataUnit& point)
{
    const SInputVesDataUnit& input = point.inputVesDataUnit();
    // The flag tells readPoint whether four more values follow. The group travels as one signed
    // byte: 200 is written as -56 and cast back to 200 on reading.
    stream << input.halfAb() << input.halfMn() << point.isOutput() << qint8(point.group());
    if (point.isOutput()) {
        const SOutputVesDataUnit& output = point.outputVesDataUnit();
        stream << output.coefficientOfVariation() << output.inputVoltage() << output.outputCurrent()
               << output.outputVoltage();
    }
}

SVesDataUnit readPoint(QDataStream& stream)
{
    float halfAb = 0;
    float halfMn = 0;
    bool measured = false;
    qint8 group = 0;
    stream >> halfAb >> halfMn >> measured >> group;

    SVesDataUnit point;
    SInputVesDataUnit input;
    input.setHalfAb(halfAb);
    input.setHalfMn(halfMn);
    point.setInputVesDataUnit(input);
    point.setGroup(quint8(group));
    // Setting a result marks the point measured, so an unmeasured one must skip this.
    if (measured) {
        float values[4] = {};
        for (float& value : values)
            stream >> value;
        SOutputVesDataUnit output;
        output.setCoefficientOfVariation(values[0]);
        output.setInputVoltage(values[1]);
        output.setOutputCurrent(values[2]);
        output.setOutputVoltage(values[3]);
        point.setOutputVesDataUnit(output);
    }
    return point;
}

} // namespace

float SInputVesDataUnit::geometricFactor() const
{
    const float a = m_halfAb;
    const float b = m_halfMn;
    // Equals pi * (a*a - b*b) / (2*b). For AB/2 = 10 and MN/2 = 1 that is 9 * pi * 11 / 2, about
    // 155.5 m.
    return ((a - b) * pi) * (a + b) / (b + b);
}

SOutputVesDataUnit::SOutputVesDataUnit(const EriReport& report)
{
    const ChannelSampleStacks& channels = report.channelsInputVoltagePulseSamples();
    if (channels.isEmpty())
        return;
    const SampleStacks& inputVoltage = channels.first();
    // All three lists are checked before a field is set, so a reply that fails leaves the whole
    // point at noValue.
    for (const SampleStacks* pulses :
         {&inputVoltage, &report.outputCurrentPulseSamples(), &report.outputVoltagePulseSamples()}) {
        if (!hasAPulsePerTimeStamp(report, *pulses))
            return;
    }

    const TimeStamps& stamps = report.pulseSamplesBeginningsTimeStamps();
    const QVector<float> inputStacks = driftCorrectedDifferences(stamps, inputVoltage);
    // Fewer than three pulses give no stack, and the mean of none would be NaN.
    if (inputStacks.isEmpty())
        return;
    // The leading :: is needed, as the member function of the same name hides the free one here.
    m_coefficientOfVariation = ::coefficientOfVariation(inputStacks);
    m_inputVoltage = mean(inputStacks);
    m_outputCurrent = mean(driftCorrectedDifferences(stamps, report.outputCurrentPulseSamples()));
    m_outputVoltage = mean(driftCorrectedDifferences(stamps, report.outputVoltagePulseSamples()));
}

bool SOutputVesDataUnit::isMeasured(float value)
{
    return value != noValue && !isNoValue(value);
}

float SOutputVesDataUnit::resistivity(float geometricFactor) const
{
    if (!isMeasured(m_inputVoltage) || !isMeasured(m_outputCurrent))
        return FLT_MAX;
    // Millivolts over milliamperes are ohms, so nothing is scaled: 155.5 m * 20 mV / 100 mA = 31.1
    // Ohm*m.
    return workedOut(geometricFactor * m_inputVoltage / m_outputCurrent);
}

QDataStream& operator<<(QDataStream& stream, const SVesData& data)
{
    stream << quint32(data.vesData().size());
    for (const SVesDataUnit& point : data.vesData())
        writePoint(stream, point);
    data.vesDataInfo().save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, SVesData& data)
{
    QList<SVesDataUnit> points;
    // unmeasuredRecordSize is the least a point can take, 18 bytes. The soundness test ends the
    // loop after a failed read instead of running through the rest of the count.
    for (int left = readCount(stream, unmeasuredRecordSize); left > 0 && isSound(stream); --left)
        points.append(readPoint(stream));
    SVesDataInfo info;
    if (isSound(stream))
        info.load(stream);
    if (!isSound(stream)) {
        markCorrupt(stream);
        return stream;
    }
    // Points and description are replaced together, so the points of one session never meet the
    // description of another.
    data.m_vesData = std::move(points);
    data.m_vesDataInfo = std::move(info);
    return stream;
}

FileResult writeVesSession(const QString& path, const SVesData& data)
{
    return writeDocument(path, vesSessionMagic, data);
}

FileResult readVesSession(const QString& path, SVesData& data)
{
    return readDocument(path, vesSessionMagic, data);
}
