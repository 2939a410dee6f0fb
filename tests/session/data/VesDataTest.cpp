/*
 * Checks the stored form of a VES session and the way a reply becomes the results of a point. The
 * storage tests compare a three-point session with hand-written bytes, in which points are bare
 * fields in a fixed order and the description is a map of named members. The calculation tests
 * build an EriReport from chosen pulse means and pass it to the SOutputVesDataUnit constructor,
 * where too little data must give -FLT_MAX in all four values.
 */
#include "SessionBytes.h"
#include "core/storage/Streams.h"
#include "link/protocol/reports/EriReport.h"
#include "session/data/ves/SVesData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SVesDataUnit point(float halfAb, float halfMn, quint8 group)
{
    SInputVesDataUnit input;
    input.setHalfAb(halfAb);
    input.setHalfMn(halfMn);
    SVesDataUnit unit;
    unit.setInputVesDataUnit(input);
    unit.setGroup(group);
    return unit;
}

// The middle point alone gets a result, so a reader that took the wrong number of bytes for either
// form would misplace the point after it.
SVesData threePointSounding()
{
    SOutputVesDataUnit output;
    output.setCoefficientOfVariation(0.25F);
    output.setInputVoltage(100);
    output.setOutputCurrent(50);
    output.setOutputVoltage(12000);
    QList<SVesDataUnit> points = {point(1.5F, 0.5F, 0), point(3, 1, 1), point(10, 1, 1)};
    points[1].setOutputVesDataUnit(output);

    SVesDataInfo info;
    info.setInstrumentName("Anvik");
    info.setScheduleFileName("a.vessch");
    info.setGroups(2);
    info.setErrorRecords({{"Overload", {"r1"}}});
    SVesData data;
    data.setVesData(points);
    data.setVesDataInfo(info);
    return data;
}

// A point takes 18 bytes, two doubles and two single bytes; a measured one adds four doubles, 50
// in all. The reader needs the measured byte to know where the next point starts. The description
// begins right after the third point, at offset 4 + 18 + 50 + 18 = 90.
const QByteArray threePointBytes =
    countBytes(3) +
    // AB/2, MN/2, measured, group
    hex("3FF8000000000000 3FE0000000000000 00 00") + hex("4008000000000000 3FF0000000000000 01 01") +
    // coefficient of variation, input voltage, output current, output voltage
    hex("3FD0000000000000 4059000000000000 4049000000000000 40C7700000000000") +
    hex("4024000000000000 3FF0000000000000 00 01") +
    memberMapBytes({
        {"m_scheduleFileName", stringVariant("a.vessch")},
        {"m_instrumentName", stringVariant("Anvik")},
        {"m_groups", intVariant(2)},
        {"m_geoPosition", imageVariant(toImage(QGeoPositionInfo()))},
        {"m_errorRecords", imageVariant(countBytes(1) + stringBytes("Overload") + stringListBytes({"r1"}))},
        {"m_eriSettings", imageVariant(toImage(SEriSettings()))},
    });

/// A reply whose pulses have these means, each the mean of two samples.
EriReport replyWithPulseMeans(const QVector<qint32>& stamps, const QVector<float>& inputVoltage,
                              float outputCurrent, float outputVoltage)
{
    SampleStacks input;
    SampleStacks current;
    SampleStacks voltage;
    for (int i = 0; i < inputVoltage.size(); ++i) {
        // Current and voltage change sign with the pulse index, starting positive, while the input
        // keeps the signs the caller passes. An input mean of 100 becomes the samples 99 and 101,
        // so averaging is exercised too.
        const float sign = i % 2 == 0 ? 1 : -1;
        input << QVector<float>{inputVoltage[i] - 1, inputVoltage[i] + 1};
        current << QVector<float>{sign * outputCurrent, sign * outputCurrent};
        voltage << QVector<float>{sign * outputVoltage, sign * outputVoltage};
    }
    EriReport report;
    report.setPulseSamplesBeginningsTimeStamps(stamps);
    report.setChannelsInputVoltagePulseSamples({{0, input}});
    report.setOutputCurrentPulseSamples(current);
    report.setOutputVoltagePulseSamples(voltage);
    return report;
}

// -FLT_MAX marks a value that was not obtained, which keeps it apart from a measured 0 or a
// negative voltage.
void expectNoValues(const SOutputVesDataUnit& output)
{
    EXPECT_EQ(output.coefficientOfVariation(), -FLT_MAX);
    EXPECT_EQ(output.inputVoltage(), -FLT_MAX);
    EXPECT_EQ(output.outputCurrent(), -FLT_MAX);
    EXPECT_EQ(output.outputVoltage(), -FLT_MAX);
}

} // namespace

TEST(VesData, AMeasuredPointCarriesItsResultsAndTheDescriptionFollowsUnwrapped)
{
    EXPECT_EQ(toImage(threePointSounding()), threePointBytes);

    SVesData loaded;
    ASSERT_TRUE(fromImage(threePointBytes, loaded));
    ASSERT_EQ(loaded.vesData().size(), 3);
    const SVesDataUnit& measured = loaded.vesData()[1];
    EXPECT_FALSE(loaded.vesData()[0].isOutput());
    EXPECT_FALSE(loaded.vesData()[2].isOutput());
    EXPECT_EQ(loaded.vesData()[0].outputVesDataUnit().inputVoltage(), -FLT_MAX);
    EXPECT_TRUE(measured.isOutput());
    EXPECT_EQ(measured.group(), 1);
    EXPECT_EQ(measured.inputVesDataUnit().halfAb(), 3.0F);
    EXPECT_EQ(measured.inputVesDataUnit().halfMn(), 1.0F);
    EXPECT_EQ(measured.outputVesDataUnit().coefficientOfVariation(), 0.25F);
    EXPECT_EQ(measured.outputVesDataUnit().inputVoltage(), 100.0F);
    EXPECT_EQ(measured.outputVesDataUnit().outputCurrent(), 50.0F);
    EXPECT_EQ(measured.outputVesDataUnit().outputVoltage(), 12000.0F);
    const SVesDataInfo& info = loaded.vesDataInfo();
    EXPECT_EQ(info.instrumentName(), "Anvik");
    EXPECT_EQ(info.scheduleFileName(), "a.vessch");
    EXPECT_EQ(info.groups(), 2);
    ASSERT_EQ(info.errorRecords().size(), 1);
    EXPECT_EQ(info.errorRecords()[0].second, QStringList{"r1"});
    EXPECT_FALSE(info.geoPosition().isValid());
}

TEST(VesData, ACutSessionFileIsCorruptedAndNotUsed)
{
    expectCutFilesCorrupted<SVesData>(writeVesSession, readVesSession, "@VesSession#1", threePointSounding(),
                                      threePointBytes, [](const SVesData& data) {
                                          return data.vesData().isEmpty() &&
                                                 data.vesDataInfo().instrumentName().isEmpty();
                                      });
}

// The factors fit π(a² − m²) / 2m, with a for AB/2 and m for MN/2: 10 and 1 give 99π / 2, about
// 155.5. Equal spreads give 0, and a zero MN/2 must come out as infinity.
TEST(VesData, GeometricFactorOfSchlumbergerSpreads)
{
    const struct
    {
        float halfAb;
        float halfMn;
        float factor;
    } cases[] = {{10, 1, 155.50883F}, {1.5F, 0.5F, 6.2831855F}, {4, 4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(point(c.halfAb, c.halfMn, 0).inputVesDataUnit().geometricFactor(), c.factor) << c.halfAb;
    EXPECT_TRUE(std::isinf(point(1, 0, 0).inputVesDataUnit().geometricFactor()));
}

// The expected figures follow from stacks of three neighbouring pulses, (first − 2 · middle +
// last) / 4, with the sign turned for the second stack. A steady drift cancels: 150, -40, 170 give
// (150 + 80 + 170) / 4 = 100.
TEST(VesData, StackedPulsesLoseTheirPolarityAndDrift)
{
    const QVector<qint32> stamps{1000, 1200, 1400, 1600};
    const SOutputVesDataUnit steady(replyWithPulseMeans(stamps, {100, -100, 100, -100}, 50, 12000));
    EXPECT_FLOAT_EQ(steady.inputVoltage(), 100);
    EXPECT_EQ(steady.coefficientOfVariation(), 0);
    EXPECT_FLOAT_EQ(steady.outputCurrent(), 50);
    EXPECT_FLOAT_EQ(steady.outputVoltage(), 12000);

    // 0.05 mV per millisecond of drift on the input.
    const SOutputVesDataUnit drifting(replyWithPulseMeans(stamps, {150, -40, 170, -20}, 50, 12000));
    EXPECT_NEAR(drifting.inputVoltage(), 100, 1e-3);
    EXPECT_NEAR(drifting.coefficientOfVariation(), 0, 1e-3);

    // The current still starts positive here, so the opposite sign of the input must survive;
    // taking magnitudes would give 100.
    const SOutputVesDataUnit negativeFirst(replyWithPulseMeans(stamps, {-100, 100, -100, 100}, 50, 12000));
    EXPECT_FLOAT_EQ(negativeFirst.inputVoltage(), -100);

    // The drift between the first and the third pulse makes stacks of 90 and 80 mV.
    const SOutputVesDataUnit unsteady(replyWithPulseMeans(stamps, {100, -100, 60, -100}, 50, 12000));
    // The coefficient is a percentage from the sample deviation: 90 and 80 each lie 5 from the
    // mean, so √(50 / 1) / 85 is about 8.32 %.
    EXPECT_FLOAT_EQ(unsteady.inputVoltage(), 85);
    EXPECT_FLOAT_EQ(unsteady.coefficientOfVariation(), 8.318903F);
}

// There is no channel 0, and channel 3 carries twice the voltage. The lowest key present must be
// used: channel 1 gives (100 + 200 + 100) / 4 = 100, where channel 3 would give 200.
TEST(VesData, TheLowestChannelIsTheInput)
{
    EriReport report = replyWithPulseMeans({0, 200, 400}, {100, -100, 100}, 50, 12000);
    const SampleStacks channel0 = report.channelsInputVoltagePulseSamples()[0];
    SampleStacks channel3;
    for (const QVector<float>& pulse : channel0)
        channel3 << QVector<float>{pulse[0] * 2, pulse[1] * 2};
    report.setChannelsInputVoltagePulseSamples({{3, channel3}, {1, channel0}});
    EXPECT_FLOAT_EQ(SOutputVesDataUnit(report).inputVoltage(), 100);
}

TEST(VesData, TooFewPulsesOrAnIncompleteReplyGiveNoValue)
{
    // Two pulses give no stack, and so no mean: not a NaN that would pass for a measurement.
    expectNoValues(SOutputVesDataUnit(replyWithPulseMeans({0, 200}, {100, -100}, 50, 12000)));

    expectNoValues(SOutputVesDataUnit());
    // Three pulses make one stack, so this reply lacks nothing but its channels; the next one has
    // four stamps for three pulses. Both must give no values at all rather than a partial result.
    EriReport noChannel = replyWithPulseMeans({0, 200, 400}, {100, -100, 100}, 50, 12000);
    noChannel.setChannelsInputVoltagePulseSamples({});
    expectNoValues(SOutputVesDataUnit(noChannel));
    EriReport missingPulse = replyWithPulseMeans({0, 200, 400, 600}, {100, -100, 100}, 50, 12000);
    expectNoValues(SOutputVesDataUnit(missingPulse));
}
