/*
 * Checks how a measured session becomes a project and how the project's lines are then computed.
 * The helpers build sessions small enough to follow by hand, and PDataMaker::make adds them to a
 * PData, handing out keys for groups, arrangements, lines and signals, or refuses with an error
 * text. PDataThread takes such a PData, works out geometric factor, resistivity and focus, and is
 * read through data() once wait() has returned. That order matters, because a line fresh from the
 * maker still has its focus at FLT_MAX.
 */
#include "core/Numeric.h"
#include "processing/data/PDataMaker.h"
#include "processing/data/PDataThread.h"
#include "session/data/eri/SEriData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// A line's key holds its group in the top 8 bits and its running number in the low 24, so a sorted
// map lists the lines group by group. lx(1, 2) is 0x01000002. A number of 2^24 or more would spill
// into the group bits.
constexpr quint32 lx(quint8 gx, quint32 n)
{
    return quint32(gx) << 24 | n;
}

/// One measured step: A-B with channels (mask, M, N); 100 mA, 50 V, 10 mV per channel.
SEriDataUnit step(Electrode a, Electrode b, const QList<std::tuple<int, Electrode, Electrode>>& channels,
                  float coefficientOfVariation = 1)
{
    SInputEriDataUnit input;
    input.setAbx({a, b});
    ChannelsMaskedPairs pairs;
    SProcessedOutputEriDataUnit processed;
    // Current goes in as mA and voltage as mV: 100 and 50000 must come out of the maker as 100 mA,
    // 50 V, 5 W and 500 ohm.
    processed.setAverageOutputCurrentPulseSample(100);
    processed.setAverageOutputVoltagePulseSample(50000);
    QMap<quint8, float> voltages;
    QMap<quint8, SCalculatedOutputEriDataSubUnit> calculated;
    ChannelSampleStacks pulses;
    // The position in the list is the channel number, so the order of the tuples decides which
    // channel is which.
    for (int c = 0; c < channels.size(); ++c) {
        const auto& [mask, m, n] = channels.at(c);
        pairs.insert(quint8(c), {mask, {m, n}});
        voltages.insert(quint8(c), 10);
        SCalculatedOutputEriDataSubUnit values;
        values.setGeometricFactor(6.2831855F);
        values.setResistivity(0.62831855F);
        // The negative sign lets a test see that a line holds the magnitude, 4.
        values.setChargeability(-4);
        values.setCoefficientOfVariation(coefficientOfVariation);
        calculated.insert(quint8(c), values);
        // Three pulses of alternating sign are the fewest that yield a reconstructed curve; each
        // of the two samples gives (10 + 2 * 10 + 10) / 4 = 10.
        pulses.insert(quint8(c), {{10, 10}, {-10, -10}, {10, 10}});
    }
    input.setCgmnx(pairs);
    processed.setChannelsAverageInputVoltagePulseSamples(voltages);
    SCalculatedOutputEriDataUnit calculatedUnit;
    calculatedUnit.setChannelsCalculatedOutputEriDataSubUnits(calculated);

    SRawOutputEriDataUnit raw;
    raw.setPulseSamplesBeginningsTimeStamps({0, 1000, 2000});
    raw.setOutputVoltagePulseSamples({{50000}, {-50000}, {50000}});
    raw.setChannelsInputVoltagePulseSamples(pulses);

    SOutputEriDataUnit output;
    output.setTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    output.setRawOutputEriDataUnit(raw);
    output.setProcessedOutputEriDataUnit(processed);
    output.setCalculatedOutputEriDataUnit(calculatedUnit);

    SEriDataUnit unit;
    unit.setInputEriDataUnit(input);
    unit.setOutputEriDataUnit(output);
    return unit;
}

/// Electrodes 1 to 8 one metre apart; two groups.
SEriData session(const QList<SEriDataUnit>& units, const QMap<quint8, QString>& groups = {{0, "a"}, {1, "b"}})
{
    SEriDataInfo info;
    QMap<quint8, QVector3D> electrodes;
    // Electrode n stands at x = n - 1. Number 9 has no place, which the refusal test needs.
    for (quint8 number = 1; number <= 8; ++number)
        electrodes.insert(number, QVector3D(number - 1, 0, 0));
    info.setHubsElectrodesPositions({{0, electrodes}});
    info.setGroupsNames(groups);
    SEriSettings settings;
    settings.setSixtySamplesPerSecond(true);
    settings.setPulseDelay(40);
    info.setEriSettings(settings);
    info.setInstrumentName("Dunel");
    SEriData data;
    data.setEriDataInfo(info);
    data.setOutputEriData(units);
    return data;
}

const Electrode e1(0, 1), e2(0, 2), e3(0, 3), e4(0, 4);

} // namespace

TEST(PDataMaker, NumbersLinesAcrossGroupsAndSharesSignals)
{
    PData data;
    QString error;
    const SEriData measured = session(
        {step(e1, e4, {{0b01, e2, e3}, {0b11, e3, e4}}, 0), step(e2, e4, {{0b10, e3, e4}, {0, e1, e2}})});
    ASSERT_TRUE(PDataMaker::make(data, measured, error));

    EXPECT_EQ(data.axArrangements().keys(), QList<quint8>{0});
    EXPECT_EQ(data.axArrangements().value(0).instrumentName(), "Dunel");
    EXPECT_EQ(data.gxGroupsNamesActives().value(1), qMakePair(QString("b"), true));
    EXPECT_EQ(data.lxLines().keys(), (QList<quint32>{lx(0, 0), lx(0, 1), lx(1, 2), lx(1, 3)}));

    // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
    // the test.
    const PLine& first = data.lxLines().value(lx(0, 0));
    EXPECT_EQ(first.receiverChannel(), 1);
    EXPECT_EQ(first.outputCurrent(), 100);
    EXPECT_EQ(first.outputVoltage(), 50);
    EXPECT_EQ(first.outputPower(), 5);
    EXPECT_EQ(first.outputResistance(), 500);
    EXPECT_EQ(first.chargeability(), 4);
    // The step was built with a variation of 0, and the line holds 0.001 in its place.
    EXPECT_EQ(first.coefficientOfVariation(), 0.001F);
    EXPECT_EQ(first.mElectrodePosition(), QVector3D(1, 0, 0));
    EXPECT_EQ(first.focus().x(), FLT_MAX);

    // The channel in two groups is two lines with the same signals; the maskless channel has a signal only.
    const PLine& both = data.lxLines().value(lx(0, 1));
    const PLine& again = data.lxLines().value(lx(1, 2));
    EXPECT_EQ(both.sxInputVoltage(), again.sxInputVoltage());
    // Signals are counted by channel and not by line: two steps of two channels make four. That
    // there are also four lines is a coincidence, as one channel feeds two lines and one feeds
    // none.
    EXPECT_EQ(data.sxInputVoltageSignals().size(), 4);
    // There is one output signal for each step, with keys counted from 1, so neither collides with
    // the 0 that a new PLine holds as its signal key.
    EXPECT_EQ(data.sxOutputVoltageSignals().keys(), (QList<quint32>{1, 2}));
    const PSignal& voltage = data.sxOutputVoltageSignals().value(1);
    EXPECT_EQ(voltage.sampleRate(), 60);
    EXPECT_EQ(voltage.pulseDelay(), 40);
    EXPECT_EQ(voltage.reconstructedPulseSamples(), (QVector<float>{50}));
    EXPECT_EQ(data.sxInputVoltageSignals().value(both.sxInputVoltage()).reconstructedPulseSamples(),
              (QVector<float>{10, 10}));
}

TEST(PDataMaker, FindsFreeKeysAndRefusesWhenNoneIsLeft)
{
    PData data;
    // Keys 0 and 2 are taken, so the session's group 0 lands on the gap at 1 and its group 1 on 3.
    // The line keys must use these new numbers and not the mask's bit positions.
    data.setGxGroupsNamesActives({{0, {"old", false}}, {2, {"older", false}}});
    QString error;
    ASSERT_TRUE(PDataMaker::make(data, session({step(e1, e4, {{0b11, e2, e3}})}), error));
    EXPECT_EQ(data.gxGroupsNamesActives().value(1).first, "a");
    EXPECT_EQ(data.gxGroupsNamesActives().value(3).first, "b");
    EXPECT_EQ(data.lxLines().keys(), (QList<quint32>{lx(1, 0), lx(3, 1)}));

    PData full;
    PData::Groups groups;
    // Keys 0 to 254 are taken. 255 would still fit a quint8 but is not handed out, so the project
    // counts as full.
    for (int gx = 0; gx < 255; ++gx)
        groups.insert(quint8(gx), {"g", true});
    full.setGxGroupsNamesActives(groups);
    EXPECT_FALSE(PDataMaker::make(full, session({step(e1, e4, {{1, e2, e3}})}), error));
    EXPECT_EQ(error, "Can not add more data to this project");
    // The refusal comes before an arrangement is added, so the project is not left half extended.
    EXPECT_TRUE(full.axArrangements().isEmpty());

    PData crowded;
    PData::Arrangements arrangements;
    // The same limit holds for arrangements, even while group keys are still free.
    for (int ax = 0; ax < 255; ++ax)
        arrangements.insert(quint8(ax), PArrangement());
    crowded.setAxArrangements(arrangements);
    EXPECT_FALSE(PDataMaker::make(crowded, session({step(e1, e4, {{1, e2, e3}})}), error));

    EXPECT_FALSE(PDataMaker::make(data, session({}), error));
    EXPECT_EQ(error, "No data to work with");
}

TEST(PDataMaker, RefusesUnplacedElectrodesAndFilesUnnamedGroupsApart)
{
    PData data;
    QString error;
    // Electrode 9 lies outside the placed 1 to 8. The message names both the role, B, and the
    // number.
    EXPECT_FALSE(PDataMaker::make(data, session({step(e1, Electrode(0, 9), {{1, e2, e3}})}), error));
    EXPECT_EQ(error, "can not find B electrode \"9\" in electrodes arrangement");
    EXPECT_TRUE(data.lxLines().isEmpty());

    // Group bit 1 has no name: it becomes a group of its own, not group 0 of another session.
    ASSERT_TRUE(PDataMaker::make(data, session({step(e1, e4, {{0b11, e2, e3}})}, {{0, "a"}}), error));
    ASSERT_TRUE(PDataMaker::make(data, session({step(e1, e4, {{0b10, e2, e3}})}, {{0, "a"}}), error));
    // The first session takes group 0 for "a" and group 1 for its unnamed bit. The second finds
    // both taken, so its "a" becomes 2 and its unnamed bit 3, and its only line continues the
    // numbering at 2.
    EXPECT_EQ(data.gxGroupsNamesActives().keys(), (QList<quint8>{0, 1, 2, 3}));
    EXPECT_EQ(data.gxGroupsNamesActives().value(3).first, QString());
    EXPECT_EQ(data.lxLines().keys(), (QList<quint32>{lx(0, 0), lx(1, 1), lx(3, 2)}));
}

TEST(PDataThread, PlacesLinesAndBoxesTheFoci)
{
    PData data;
    QString error;
    ASSERT_TRUE(PDataMaker::make(
        data,
        session({step(e1, e4, {{1, e2, e3}}),
                 step(Electrode(0, 5), Electrode(0, 8), {{1, Electrode(0, 6), Electrode(0, 7)}})}),
        error));
    PData::Lines lines = data.lxLines();
    // A mark, a disabled line and a switched-off group go in together to show which of them
    // survive: the thread clears the mark and turns the group on again, but leaves the line
    // disabled.
    lines.first().setMarked(true);
    lines.first().setEnabled(false);
    data.setLxLines(lines);
    data.active({0}, false);

    PDataThread thread(data);
    // QSignalSpy connects directly and records in the emitting thread, so no event loop is needed
    // and the list is complete once wait() has returned.
    QSignalSpy progress(&thread, &PDataThread::s_progress);
    thread.start();
    ASSERT_TRUE(thread.wait(10000));
    EXPECT_EQ(progress.size(), 2);
    EXPECT_EQ(progress.last().first().toInt(), 2);

    const PData& result = thread.data();
    EXPECT_TRUE(result.gxGroupsNamesActives().value(0).second);
    const PLine& first = result.lxLines().first();
    EXPECT_TRUE(first.isActive() && first.isInside());
    EXPECT_FALSE(first.isMarked() || first.isEnabled());
    // With A, M, N and B at 0, 1, 2 and 3 the factor is 2 pi / (1 - 1/2 - 1/2 + 1), which is 2 pi.
    const float k = geometricFactor({0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {2, 0, 0});
    EXPECT_EQ(first.geometricFactor(), k);
    // The comparison is exact, so the thread has to multiply by the voltage before it divides by
    // the current; another order may round differently.
    EXPECT_EQ(first.resistivity(), (k * 10) / 100);
    EXPECT_FLOAT_EQ(first.focus().x(), 1.5F);

    // Foci at x 1.5 and 5.5: margins of a twentieth, the same horizontally.
    EXPECT_FLOAT_EQ(result.bounds().minX(), 1.5F - 0.2F);
    EXPECT_FLOAT_EQ(result.bounds().maxX(), 5.5F + 0.2F);
    EXPECT_FLOAT_EQ(result.bounds().minY(), -0.2F);
    EXPECT_FLOAT_EQ(result.scope().xSize(), 4.4F);
    EXPECT_EQ(result.scope().angle(), 0);
    EXPECT_TRUE(result.scope().contains(first.focus()));
}

TEST(PDataThread, AStopBeforeTheStartIsKeptAndLostPlacesAreKept)
{
    PData data;
    QString error;
    ASSERT_TRUE(PDataMaker::make(data, session({step(e1, e4, {{1, e2, e3}})}), error));
    {
        PDataThread thread(data);
        QSignalSpy progress(&thread, &PDataThread::s_progress);
        // A stop requested before start() must not be reset when the run begins. The thread then
        // ends without a progress signal and hands the lines back uncomputed.
        thread.stop();
        thread.start();
        ASSERT_TRUE(thread.wait(10000));
        EXPECT_TRUE(progress.isEmpty());
        EXPECT_EQ(thread.data().lxLines().first().focus().x(), FLT_MAX);
    }

    // The arrangement lost its electrodes: the line is recomputed from the places it has.
    data.setAxArrangements({});
    PDataThread thread(data);
    thread.start();
    ASSERT_TRUE(thread.wait(10000));
    EXPECT_FLOAT_EQ(thread.data().lxLines().first().focus().x(), 1.5F);
}

TEST(PDataThread, AnEmptyProjectGetsAnEmptyBox)
{
    // The braces make this a variable; with PData() in their place the line would declare a
    // function.
    PDataThread thread(PData{});
    thread.start();
    ASSERT_TRUE(thread.wait(10000));
    // Without foci the minimum stays above the maximum, an inverted box, and the scope made from
    // it contains no origin either.
    EXPECT_EQ(thread.data().bounds().minX(), FLT_MAX);
    EXPECT_EQ(thread.data().bounds().maxX(), -FLT_MAX);
    EXPECT_FALSE(thread.data().scope().contains({0, 0, 0}));
}
