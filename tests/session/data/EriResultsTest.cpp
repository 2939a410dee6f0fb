/*
 * Feeds hand-made measurement replies through the result classes and checks the stages against
 * numbers worked out by hand. An EriReport becomes an SRawOutputEriDataUnit, whose blocks
 * SProcessedOutputEriDataUnit stacks into drift-free values; SCalculatedOutputEriDataUnit combines
 * those with electrode positions into geometric factor, resistivity, chargeability and coefficient
 * of variation. SDynamicOutputEriDataUnit builds decay curves straight from the raw blocks, so it
 * needs neither of the other two stages. outputEriDataUnit runs the whole chain and SEriResult
 * flattens its output into lists. Several tests enter the chain halfway by filling a unit through
 * its setters, which isolates one stage.
 */
#include "core/Constants.h"
#include "core/Numeric.h"
#include "link/protocol/reports/EriReport.h"
#include "session/data/SEriDataInfo.h"
#include "session/data/crp/SCrpDataInfo.h"
#include "session/data/eri/EriReply.h"
#include "session/data/eri/SEriResult.h"
#include "session/data/eri/SInputEriDataUnit.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Geometric factor of four electrodes at equal distances of 1 m: 2 pi / (1/1 - 1/2 - 1/2 + 1/1) =
// 2 pi.
constexpr float twoPi = 6.2831855F;

/// Four pulses and pauses of two samples: a current of 100 mA and 50 V; channel 0 has block means 10, -10,
/// 12, -12 on its pulses and an undrifted 2, 1 decay on its pauses.
EriReport reply()
{
    EriReport report;
    report.setCycles(4);
    report.setPulseSamples(2);
    report.setPauseSamples(2);
    // Time stamps are in milliseconds. The stacking takes its drift per millisecond from them, so
    // changing the 1000 ms step would change the drift, though not the stacked values as long as
    // the step stays even.
    report.setPulseSamplesBeginningsTimeStamps({0, 1000, 2000, 3000});
    report.setPauseSamplesBeginningsTimeStamps({500, 1500, 2500, 3500});
    // The polarity flips from block to block. A stacked value needs three consecutive blocks, so
    // these four give two values, from blocks 0 to 2 and 1 to 3.
    report.setOutputCurrentPulseSamples({{100, 100}, {-100, -100}, {100, 100}, {-100, -100}});
    report.setOutputVoltagePulseSamples({{50000, 50000}, {-50000, -50000}, {50000, 50000}, {-50000, -50000}});
    // The samples within a block differ so that the block mean matters: (9 + 11) / 2 = 10. The
    // size grows from 10 to 12 so that the two stacked values differ and the coefficient of
    // variation is not zero.
    report.setChannelsInputVoltagePulseSamples({{0, {{9, 11}, {-10, -10}, {12, 12}, {-11, -13}}}});
    report.setChannelsInputVoltagePauseSamples({{0, {{2, 1}, {-2, -1}, {2, 1}, {-2, -1}}}});
    return report;
}

/// Electrodes 1 to 4 a metre apart on hub 0.
SEriDataInfo lineOfFour()
{
    SEriDataInfo info;
    info.setHubsElectrodesPositions({{0, {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {2, 0, 0}}, {4, {3, 0, 0}}}}});
    return info;
}

// The current electrodes are fixed at the two ends of lineOfFour(), so a test varies nothing but
// the receiving pairs. Tests that use both rely on the electrode numbers 1 to 4 matching.
SInputEriDataUnit step(const ChannelsMaskedPairs& channels)
{
    SInputEriDataUnit input;
    input.setAbx({Electrode(0, 1), Electrode(0, 4)});
    input.setCgmnx(channels);
    return input;
}

// Channel 0 receives between the two inner electrodes, which with the current on the outer two
// gives the 1 m equal spacing behind twoPi.
const ChannelsMaskedPairs wenner = {{0, {1, {Electrode(0, 2), Electrode(0, 3)}}}};

} // namespace

TEST(EriResults, AReplyBecomesRawProcessedCalculatedAndDynamicResults)
{
    const SEriDataInfo info = lineOfFour();
    const SInputEriDataUnit input = step(wenner);
    const QDateTime received(QDate(2026, 5, 4), QTime(10, 30));
    // The calculation is passed in as a callable because it depends on the electrode layout, which
    // the reply does not carry. It receives the processed unit, so stacking has to be finished
    // before it runs.
    const SOutputEriDataUnit output = outputEriDataUnit(
        reply(),
        [&](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, input, processed);
        },
        received);

    EXPECT_EQ(output.timeStamp(), received);
    EXPECT_EQ(output.rawOutputEriDataUnit().pauseSamplesBeginningsTimeStamps(),
              (TimeStamps{500, 1500, 2500, 3500}));
    EXPECT_EQ(output.rawOutputEriDataUnit().channelsInputVoltagePulseSamples(),
              reply().channelsInputVoltagePulseSamples());

    // Cycle 0 (10, -10, 12): drift 0.001/ms, 10 - (2 - 3) / 2 = 10.5; cycle 1 is negative first: 11.5.
    const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
    EXPECT_EQ(processed.cycles(), 4);
    // The size is cycles minus two, here 4 - 2 = 2. The negative blocks come out positive because
    // a stack that starts on a negative pulse has its sign turned.
    EXPECT_EQ(processed.stackedOutputCurrentPulseSamples(), (QVector<float>{100, 100}));
    EXPECT_EQ(processed.averageOutputCurrentPulseSample(), 100);
    EXPECT_EQ(processed.averageOutputVoltagePulseSample(), 50000);
    EXPECT_EQ(processed.channelsStackedInputVoltagePulseSamples(), (ChannelSamples{{0, {10.5, 11.5}}}));
    // Mean of the stacked values, (10.5 + 11.5) / 2, and not of the raw samples.
    EXPECT_EQ(processed.channelsAverageInputVoltagePulseSamples(), (QMap<quint8, float>{{0, 11}}));
    EXPECT_EQ(processed.channelsAverageInputVoltagePauseSamples(), (QMap<quint8, float>{{0, 1.5}}));
    // A reply without pause blocks of the output has no value there, and says so.
    EXPECT_TRUE(processed.stackedOutputCurrentPauseSamples().isEmpty());
    // Tested with isnan because NaN compares unequal even to itself, so EXPECT_EQ could not pass
    // here.
    EXPECT_TRUE(std::isnan(processed.averageOutputCurrentPauseSample()));

    // Wenner, a = 1 m: K = 2 pi. rho = K * 11 mV / 100 mA; 1.5 mV * 1000 / 11 mV; sd 0.7071 of mean 11.
    const SCalculatedOutputEriDataSubUnit results =
        output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits().value(0);
    EXPECT_FLOAT_EQ(results.geometricFactor(), twoPi);
    EXPECT_NEAR(results.resistivity(), 0.691150, 1e-6);
    EXPECT_NEAR(results.chargeability(), 136.3636, 1e-4);
    // In percent, with the sample deviation that divides by n - 1: sqrt((0.25 + 0.25) / 1) =
    // 0.7071, then 0.7071 * 100 / 11 = 6.428. Dividing by n would give 4.545 instead.
    EXPECT_NEAR(results.coefficientOfVariation(), 6.428243, 1e-5);
    // A surface layout has no focus depth, so the field keeps its -1; the well-logging calculation
    // is what fills it.
    EXPECT_EQ(results.localFocus(), -1);

    // The decay is stacked per sample index across the pauses, not averaged over a block. That
    // keeps the 2 and the 1 apart, where the processed unit has their mean of 1.5.
    EXPECT_EQ(output.dynamicOutputEriDataUnit().channelsDecayInputVoltagePauseSamples(),
              (ChannelSamples{{0, {2, 1}}}));

    const SEriResult summary(output);
    EXPECT_EQ(summary.outputCurrent(), 100);
    // The summary gives volts, while the processed unit holds millivolts: 50000 / 1000 = 50.
    EXPECT_EQ(summary.outputVoltage(), 50);
    EXPECT_EQ(summary.inputVoltages(), QVector<float>{11});
    EXPECT_EQ(summary.resistivities(), QVector<float>{results.resistivity()});
    EXPECT_EQ(summary.chargeabilities(), QVector<float>{results.chargeability()});
    EXPECT_EQ(summary.coefficientsOfVariation(), QVector<float>{results.coefficientOfVariation()});
}

TEST(EriResults, UniformGroundGivesItsResistivityForTheCommonArrays)
{
    // 100 ohm-m under 50 mA: the potential difference of a half-space, with an offset and a drift added.
    constexpr double resistivity = 100;
    constexpr double current = 50;
    // Positions in metres along one line. The formula below takes m - a and n - a without an
    // absolute value, so a new row must keep A to the left of both M and N.
    struct Array
    {
        const char* name;
        double a, b, m, n;
    };
    // The dipole-dipole row has g = 1/3 - 1/4 - 1/2 + 1/3 = -1/12, hence a voltage near -66.3 mV,
    // and must still give a resistivity of plus 100. In the last row B is so far away that its two
    // terms practically vanish.
    const Array arrays[] = {{"Wenner", 0, 6, 2, 4},
                            {"Schlumberger", 0, 20, 9.5, 10.5},
                            {"dipole-dipole", 0, 1, 3, 4},
                            {"pole-dipole", 0, 99999, 3, 4}};
    for (const Array& array : arrays) {
        const double g = 1 / (array.m - array.a) - 1 / (array.n - array.a) - 1 / std::abs(array.m - array.b) +
                         1 / std::abs(array.n - array.b);
        // Ohm-metres times milliamperes over metres gives millivolts, the unit the calculation
        // expects. For the Wenner row g is 0.5, so the voltage is 5000 / 6.2832 * 0.5, about 397.9
        // mV.
        const double voltage = resistivity * current / (2 * 3.14159265358979) * g;
        EriReport report;
        report.setCycles(6);
        TimeStamps stamps;
        SampleStacks currents;
        SampleStacks voltages;
        for (int i = 0; i < 6; ++i) {
            const double sign = i % 2 == 0 ? 1 : -1;
            stamps << 1000 * i;
            currents << QVector<float>(8, float(sign * current));
            // The 3 mV offset cancels in the difference of neighbouring pulses, and the drift adds
            // 0.4 mV per pulse. For a voltage V the first three pulses read V + 3, -V + 3.4 and V
            // + 3.8, and the stack is (2V - 0.4 + 0.4) / 2 = V.
            voltages << QVector<float>(8, float(sign * voltage + 3 + 0.0004 * 1000 * i));
        }
        report.setPulseSamplesBeginningsTimeStamps(stamps);
        report.setOutputCurrentPulseSamples(currents);
        report.setChannelsInputVoltagePulseSamples({{0, voltages}});

        SEriDataInfo info;
        info.setHubsElectrodesPositions({{0,
                                          {{1, {float(array.a), 0, 0}},
                                           {2, {float(array.b), 0, 0}},
                                           {3, {float(array.m), 0, 0}},
                                           {4, {float(array.n), 0, 0}}}}});
        SInputEriDataUnit input;
        input.setAbx({Electrode(0, 1), Electrode(0, 2)});
        input.setCgmnx({{0, {1, {Electrode(0, 3), Electrode(0, 4)}}}});
        const SCalculatedOutputEriDataUnit calculated(
            info, input, SProcessedOutputEriDataUnit(SRawOutputEriDataUnit(report)));
        // The tolerance of 0.1 percent leaves room for float rounding but not for a drift that
        // stays in: leaving it uncorrected would shift the dipole-dipole stacks by 0.2 mV of 66.3
        // mV, about 0.3 percent.
        EXPECT_NEAR(calculated.channelsCalculatedOutputEriDataSubUnits()[0].resistivity(), resistivity,
                    resistivity * 0.001)
            << array.name;
    }
}

TEST(EriResults, WhatTheReplyOrTheElectrodeTableLacksHasNoValueButKeepsItsChannel)
{
    // Channel 1 is not in the reply; electrode 9 of channel 2 has no position.
    const SInputEriDataUnit input = step({{0, {1, {Electrode(0, 2), Electrode(0, 3)}}},
                                          {1, {1, {Electrode(0, 2), Electrode(0, 4)}}},
                                          {2, {1, {Electrode(0, 2), Electrode(0, 9)}}}});
    EriReport report = reply();
    // Without pause blocks channel 0 still has its pulses, so its resistivity survives and its
    // chargeability alone goes missing.
    report.setChannelsInputVoltagePauseSamples({});
    const SRawOutputEriDataUnit raw(report);
    const SCalculatedOutputEriDataUnit calculated(lineOfFour(), input, SProcessedOutputEriDataUnit(raw));
    const auto& channels = calculated.channelsCalculatedOutputEriDataSubUnits();
    // The channels come from the input unit, not from the reply. Checking the keys first matters
    // because looking up an absent key would quietly give a default result.
    ASSERT_EQ(channels.keys(), (QList<quint8>{0, 1, 2}));

    EXPECT_NEAR(channels[0].resistivity(), 0.691150, 1e-6);
    EXPECT_EQ(channels[0].chargeability(), FLT_MAX) << "no pause values is no chargeability, not 0";
    // The arguments run A, B, M, N. The factor needs positions alone, so channel 1 gets one
    // although it has no voltage.
    EXPECT_FLOAT_EQ(channels[1].geometricFactor(),
                    geometricFactor({0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {3, 0, 0}));
    // A factor of 0 marks a position that could not be found; the resistivity then becomes FLT_MAX
    // rather than 0.
    EXPECT_EQ(channels[2].geometricFactor(), 0);
    for (const quint8 channel : {1, 2}) {
        EXPECT_EQ(channels[channel].resistivity(), FLT_MAX) << channel;
        EXPECT_EQ(channels[channel].chargeability(), FLT_MAX) << channel;
        EXPECT_EQ(channels[channel].coefficientOfVariation(), FLT_MAX) << channel;
    }

    // The statistics stay parallel.
    SOutputEriDataUnit output;
    output.setProcessedOutputEriDataUnit(SProcessedOutputEriDataUnit(raw));
    output.setCalculatedOutputEriDataUnit(calculated);
    // Entry i of every list in the summary belongs to the same channel, so a channel without a
    // value has to hold its place with FLT_MAX instead of being left out.
    EXPECT_EQ(SEriResult(output).inputVoltages(), (QVector<float>{11, FLT_MAX, FLT_MAX}));
    EXPECT_EQ(SEriResult(output).resistivities().size(), 3);
}

TEST(EriResults, WhatCannotBeWorkedOutIsNoValue)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first three numbers are the input, the last three the expected results.
    struct Case
    {
        const char* what;
        float current;
        float voltage;
        QVector<float> stack;
        float resistivity;
        float chargeability;
        float variation;
    };
    // With one channel between the current electrodes the factor is 2 pi; a pause voltage of 1 mV.
    const Case cases[] = {
        {"no current", 0, 5, {5, 5}, FLT_MAX, 200, 0},
        {"no current, no voltage", 0, 0, {0, 0}, FLT_MAX, FLT_MAX, FLT_MAX},
        {"no voltage", 10, 0, {1, -1}, 0, FLT_MAX, FLT_MAX},
        {"no stack", nan, nan, {}, FLT_MAX, FLT_MAX, FLT_MAX},
    };
    for (const Case& c : cases) {
        SProcessedOutputEriDataUnit processed;
        processed.setAverageOutputCurrentPulseSample(c.current);
        processed.setChannelsAverageInputVoltagePulseSamples({{0, c.voltage}});
        processed.setChannelsAverageInputVoltagePauseSamples({{0, 1}});
        processed.setChannelsStackedInputVoltagePulseSamples({{0, c.stack}});
        const SCalculatedOutputEriDataSubUnit results =
            SCalculatedOutputEriDataUnit(lineOfFour(), step(wenner), processed)
                .channelsCalculatedOutputEriDataSubUnits()[0];
        EXPECT_EQ(results.resistivity(), c.resistivity) << c.what;
        EXPECT_EQ(results.chargeability(), c.chargeability) << c.what;
        EXPECT_EQ(results.coefficientOfVariation(), c.variation) << c.what;
    }
}

TEST(EriResults, FewerThanThreeCyclesStackNothing)
{
    for (const quint8 cycles : {0, 1, 2}) {
        EriReport report = reply();
        report.setCycles(cycles);
        // The sample blocks stay at four while cycles and time stamps shrink, so it is these two
        // that hold the stacking back.
        report.setPulseSamplesBeginningsTimeStamps(report.pulseSamplesBeginningsTimeStamps().mid(0, cycles));
        report.setPauseSamplesBeginningsTimeStamps(report.pauseSamplesBeginningsTimeStamps().mid(0, cycles));
        const SRawOutputEriDataUnit raw(report);
        const SProcessedOutputEriDataUnit processed(raw);
        EXPECT_TRUE(processed.stackedOutputVoltagePulseSamples().isEmpty()) << cycles;
        EXPECT_TRUE(std::isnan(processed.averageOutputCurrentPulseSample())) << cycles;
        // The stacked map keeps the channel with an empty list, whereas the decay map below has no
        // entry for it.
        EXPECT_EQ(processed.channelsStackedInputVoltagePulseSamples(), (ChannelSamples{{0, {}}})) << cycles;
        EXPECT_TRUE(SDynamicOutputEriDataUnit(raw).channelsDecayInputVoltagePauseSamples().isEmpty())
            << cycles;
    }
}

TEST(EriResults, BlocksFewerThanTheTimeStampsAreStackedAsFarAsTheyGo)
{
    EriReport report = reply();
    report.setOutputCurrentPulseSamples({{100}, {-100}, {100}});
    report.setChannelsInputVoltagePulseSamples({{0, {{1}}}});
    // The braces are needed: with parentheses this line would declare a function taking a
    // parameter named report.
    const SProcessedOutputEriDataUnit processed{SRawOutputEriDataUnit(report)};
    // Three blocks under four time stamps still make one stack, (100 + 100) / 2 = 100. A single
    // block makes none.
    EXPECT_EQ(processed.stackedOutputCurrentPulseSamples(), QVector<float>{100});
    EXPECT_EQ(processed.channelsStackedInputVoltagePulseSamples(), (ChannelSamples{{0, {}}}));
}

TEST(EriResults, TheDecayUndoesDriftAndPolarity)
{
    // Pause i carries 3 mV of alternating sign on a drift of 0.002 mV/ms, sample j 1 mV lower per index.
    SRawOutputEriDataUnit raw;
    raw.setCycles(5);
    raw.setPauseSamples(2);
    raw.setPauseSamplesBeginningsTimeStamps({0, 1000, 2000, 3000, 4000});
    SampleStacks pauses;
    for (int i = 0; i < 5; ++i) {
        const float sign = i % 2 == 0 ? 1 : -1;
        // Sample 0 reads 3, -1, 7, 3, 11 over the five pauses. The first three give (3 + 1 + 2) /
        // 2 = 3 with a drift of 2 mV per pause; the next three start negative and give (-1 - 7 +
        // 2) / 2 = -3, turned to 3.
        pauses << QVector<float>{sign * 3 + 0.002F * 1000 * i, sign * 2 + 0.002F * 1000 * i};
    }
    raw.setChannelsInputVoltagePauseSamples({{7, pauses}, {2, pauses}});
    const ChannelSamples curves = SDynamicOutputEriDataUnit(raw).channelsDecayInputVoltagePauseSamples();
    ASSERT_EQ(curves.keys(), (QList<quint8>{2, 7}));
    EXPECT_NEAR(curves[2][0], 3, 1e-5);
    EXPECT_NEAR(curves[2][1], 2, 1e-5);

    // No pause samples: an empty curve per channel.
    raw.setPauseSamples(0);
    EXPECT_EQ(SDynamicOutputEriDataUnit(raw).channelsDecayInputVoltagePauseSamples(),
              (ChannelSamples{{2, {}}, {7, {}}}));
}

TEST(EriResults, ADecayIsMadeOnlyOfTheSamplesThatAreThere)
{
    SRawOutputEriDataUnit raw;
    raw.setCycles(3);
    raw.setPauseSamples(2);
    raw.setPauseSamplesBeginningsTimeStamps({0, 1000, 2000});
    // Channel 1 lacks its third block and channel 2 the last sample of its third block. Either gap
    // drops the whole channel, so a curve is never shorter than the pause.
    raw.setChannelsInputVoltagePauseSamples(
        {{0, {{1, 1}, {-1, -1}, {1, 1}}}, {1, {{1, 1}, {-1, -1}}}, {2, {{1, 1}, {-1, -1}, {1}}}});
    EXPECT_EQ(SDynamicOutputEriDataUnit(raw).channelsDecayInputVoltagePauseSamples(),
              (ChannelSamples{{0, {1, 1}}}));

    // Two time stamps for three cycles leave no drift to work out, so even the complete channel 0
    // gets no curve.
    raw.setPauseSamplesBeginningsTimeStamps({0, 1000});
    EXPECT_TRUE(SDynamicOutputEriDataUnit(raw).channelsDecayInputVoltagePauseSamples().isEmpty());
}

TEST(EriResults, WellLoggingFocus)
{
    struct Case
    {
        quint8 a, m, n;
        float spacings;
    };
    // Equal distances; A nearer; M and N apart, either way round; A below the receiving pair.
    const Case cases[] = {{1, 2, 3, 1}, {1, 2, 5, 0.5}, {1, 4, 5, 3.5}, {1, 5, 4, 3.5}, {10, 3, 4, 2.5}};
    for (const Case& c : cases)
        EXPECT_EQ(wellLoggingFocus(c.a, c.m, c.n, 0.4F), c.spacings * 0.4F)
            << int(c.a) << int(c.m) << int(c.n);
}

TEST(EriResults, AWellLoggingCableHangsBelowTheSurfaceWithItsRemoteElectrodesFarAway)
{
    // On this model 0 and 33 are the remote electrodes, on any hub.
    SInputEriDataUnit input;
    input.setAbx({Electrode(0, 1), Electrode(3, 33)});
    input.setCgmnx(
        {{0, {1, {Electrode(0, 2), Electrode(0, 0)}}}, {4, {1, {Electrode(0, 2), Electrode(0, 3)}}}});
    SProcessedOutputEriDataUnit processed;
    processed.setAverageOutputCurrentPulseSample(1);
    processed.setChannelsAverageInputVoltagePulseSamples({{0, 1}, {4, 1}});
    processed.setChannelsStackedInputVoltagePulseSamples({{0, {1}}, {4, {1}}});

    // What a well-logging session's description offers.
    struct Cable
    {
        float electrodesSpacing() const { return 0.5; }
    };
    // The constructor accepts any type that offers these two calls, so the test needs no real
    // session description.
    struct Description
    {
        QString instrumentName() const { return anvikModelName; }
        Cable wlConfiguration() const { return {}; }
    };
    const auto channels = SCalculatedOutputEriDataUnit(Description(), input, processed)
                              .channelsCalculatedOutputEriDataSubUnits();
    // Electrode k hangs at z = 999.99 - 0.5 * k, so electrode 1 is at 999.49 and electrode 3 at
    // 998.49. The remote ones lie far out along two different axes, which keeps them far from each
    // other too.
    const QVector3D a(0, 0, 999.49F);
    const QVector3D b(-999999, 0, 0);
    const QVector3D m(0, 0, 998.99F);
    EXPECT_EQ(channels[0].geometricFactor(), geometricFactor(a, b, m, {0, -999999, 0}));
    EXPECT_EQ(channels[4].geometricFactor(), geometricFactor(a, b, m, {0, 0, 998.49F}));
    // With 1 mV and 1 mA the resistivity equals the geometric factor.
    EXPECT_EQ(channels[4].resistivity(), channels[4].geometricFactor());
    EXPECT_EQ(channels[4].localFocus(), 0.5F);

    // An unknown model leaves the resistivity without a value, but the focus needs just electrode
    // numbers and spacing and is still worked out.
    const auto unknown = SCalculatedOutputEriDataUnit::wellLogging("Nomodel", 0.5, input, processed)
                             .channelsCalculatedOutputEriDataSubUnits();
    ASSERT_EQ(unknown.keys(), (QList<quint8>{0, 4}));
    EXPECT_EQ(unknown[4].resistivity(), FLT_MAX);
    EXPECT_EQ(unknown[4].localFocus(), 0.5F);
}

TEST(EriResults, ATowedArrayUsesItsOffsetsAlone)
{
    const auto unit = [](quint8 number, float offset) {
        SCrpConfigurationUnit electrode;
        electrode.setHubElectrode(Electrode(1, number));
        electrode.setLocalOffset(offset);
        return electrode;
    };
    SCrpConfiguration configuration;
    // The electrode numbers 40, 7, 1 and 1 are out of order and repeated on purpose. Offsets 0, 3,
    // 1 and 2 give the 1 m equal spacing again, so a result of twoPi shows that the numbers were
    // not used.
    configuration.setAb({unit(40, 0), unit(7, 3)});
    configuration.setCmn({{3, {unit(1, 1), unit(1, 2)}}});
    SCrpDataInfo info;
    info.setCrpConfiguration(configuration);
    SProcessedOutputEriDataUnit processed;
    processed.setAverageOutputCurrentPulseSample(100);
    processed.setChannelsAverageInputVoltagePulseSamples({{3, 11}});
    processed.setChannelsStackedInputVoltagePulseSamples({{3, {11}}});

    const auto channels =
        SCalculatedOutputEriDataUnit(info, processed).channelsCalculatedOutputEriDataSubUnits();
    ASSERT_EQ(channels.keys(), QList<quint8>{3});
    EXPECT_FLOAT_EQ(channels[3].geometricFactor(), twoPi);
    EXPECT_NEAR(channels[3].resistivity(), 0.691150, 1e-6);
    // A single stacked value varies by 0; it does not count as a missing value.
    EXPECT_EQ(channels[3].coefficientOfVariation(), 0);
}
