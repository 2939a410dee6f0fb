/*
 * Checks how a self-potential reply becomes a mean and a focus, in metres from electrode 1, for
 * each channel. One test gives electrode pairs straight to wellLoggingSpFocus, the other passes a
 * whole report and its input through wellLoggingSpOutput.
 */
#include "session/wl/WlReply.h"

#include "link/protocol/reports/SpReport.h"
#include "models/Instrument.h"

#include <gtest/gtest.h>

namespace {

Electrode e(quint8 number)
{
    return Electrode(0, number);
}

} // namespace

TEST(WlReply, ASelfPotentialReadingBelongsHalfwayBetweenItsCableElectrodes)
{
    const auto dunel = Instrument::create("Dunel"); // remote electrodes 0 and 65
    // At 0.5 m spacing electrodes 4 and 2 lie 1.5 m and 0.5 m from electrode 1, so their middle is
    // 1.0. Two remote electrodes leave no position, which gives -1.
    const struct
    {
        ElectrodePair mn;
        float focus;
    } cases[] = {
        {{e(1), e(3)}, 0.5F},  // 0 m and 1 m from electrode 1
        {{e(4), e(2)}, 1.0F},  // either order
        {{e(1), e(0)}, 0.0F},  // against the remote electrode: at M
        {{e(65), e(5)}, 2.0F}, // at N when M is the remote one
        {{e(0), e(65)}, -1.0F},
    };
    for (const auto& [mn, focus] : cases) {
        SCOPED_TRACE(QString("%1-%2").arg(mn.first.number()).arg(mn.second.number()).toStdString());
        EXPECT_EQ(wellLoggingSpFocus(mn, *dunel, 0.5F), focus);
    }
}

TEST(WlReply, EveryChannelOfTheReplyGetsItsMeanAndTheFocusOfItsPair)
{
    const auto dunel = Instrument::create("Dunel");
    SpReport report;
    report.setChannelsInputVoltageSamples({{0, {1, 2, 3}}, {2, {4, 6}}});
    SInputSpDataUnit input;
    // The pairs cover channels 0 and 1, the reply 0 and 2: channel 1 must drop out and channel 2
    // has no pair.
    input.setCgmnx({{0, {1, {e(1), e(5)}}}, {1, {2, {e(1), e(0)}}}});
    const QDateTime when(QDate(2026, 5, 4), QTime(10, 30));

    const SOutputSpDataUnit output = wellLoggingSpOutput(report, input, *dunel, 0.25F, when);
    EXPECT_EQ(output.timeStamp(), when);
    const auto& channels = output.channelsOutputSpDataSubUnits();
    ASSERT_EQ(channels.keys(), (QList<quint8>{0, 2})) << "the channels of the reply, asked for or not";
    EXPECT_EQ(channels[0].averageInputVoltage(), 2.0F);
    EXPECT_EQ(channels[0].inputVoltageSamples(), (QVector<float>{1, 2, 3}));
    // Four spacings of 0.25 m separate the pair, so its middle is at 0.5 m.
    EXPECT_EQ(channels[0].localFocus(), 0.5F);
    EXPECT_EQ(channels[2].averageInputVoltage(), 5.0F);
    EXPECT_EQ(channels[2].localFocus(), SOutputSpDataSubUnit::noFocus);
}
