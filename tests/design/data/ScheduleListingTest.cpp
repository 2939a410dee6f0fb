/*
 * Builds small schedules in memory and checks the text rows that DScheduleListing makes of them.
 * step() packs one current pair with its measuring channels, schedule() adds positions and group
 * names, and rows() collects the listing from first to last row. The expected order is instrument,
 * electrodes, groups, steps, with an empty row between sections.
 */
#include "design/data/DScheduleListing.h"

#include <gtest/gtest.h>

namespace {

// Channels are keyed from 0 but listed from 1, so {0, {1, {{0, 2}, {0, 3}}}} must come out as M -
// N 2 - 3, C 1 and G 00000001.
SEriDataUnit step(Electrode a, Electrode b, const ChannelsMaskedPairs& channels)
{
    SInputEriDataUnit input;
    input.setAbx({a, b});
    input.setCgmnx(channels);
    SEriDataUnit unit;
    unit.setInputEriDataUnit(input);
    return unit;
}

SEriData schedule(const HubsElectrodes<QVector3D>& positions, const QList<SEriDataUnit>& steps)
{
    SEriDataInfo info;
    info.setInstrumentName("Bovra");
    info.setHubsElectrodesPositions(positions);
    // The blank after each name must reappear in the rows: the listing does not trim.
    info.setGroupsNames({{0, "Dipole-Dipole "}, {10, "Pole-Pole "}});
    SEriData data;
    data.setEriDataInfo(info);
    data.setInputEriData(steps);
    return data;
}

QStringList rows(const DScheduleListing& listing)
{
    QStringList texts;
    for (int row = 0; row < listing.rowCount(); ++row)
        texts << listing.row(row);
    return texts;
}

} // namespace

TEST(ScheduleListing, ListsElectrodesGroupsAndStepsWithTheirRest)
{
    const HubsElectrodes<QVector3D> positions = {{0,
                                                  {{0, {-999999, 0, 0}},
                                                   {1, {0, 0, 0}},
                                                   {2, {5, 0, 0}},
                                                   {3, {10, 0, 0}},
                                                   {4, {15, 0, 0}},
                                                   {5, {20, 0, 1.5}}}}};
    // H matches the number of steps since M or N last carried current. Step 2 measures on 4, which
    // was B in step 1, hence 1. Step 3 uses 5 from step 2 and 4 from step 1, and the smaller
    // distance counts. Step 1 has no such past and shows no H. The masks 1 << 10 and -1 make G
    // grow beyond eight digits.
    const QList<SEriDataUnit> steps = {
        step({0, 1}, {0, 4}, {{0, {1, {{0, 2}, {0, 3}}}}}),
        step({0, 2}, {0, 5}, {{0, {1, {{0, 3}, {0, 4}}}}, {2, {1 << 10, {{0, 1}, {0, 0}}}}}),
        step({0, 3}, {0, 0}, {{1, {-1, {{0, 5}, {0, 4}}}}}),
    };
    const DScheduleListing listing(schedule(positions, steps));
    EXPECT_EQ(listing.stepCount(), 3);
    EXPECT_EQ(rows(listing),
              (QStringList{
                  "Bovra",
                  "",
                  "0 -999999.00       0.00       0.00",
                  "1       0.00       0.00       0.00",
                  "2       5.00       0.00       0.00",
                  "3      10.00       0.00       0.00",
                  "4      15.00       0.00       0.00",
                  "5      20.00       0.00       1.50",
                  "",
                  " 0: Dipole-Dipole ",
                  "10: Pole-Pole ",
                  "",
                  "A - B: 1 - 4\t#1\nM - N: 2 - 3\tC:  1 G: 00000001",
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): a label of two lines, split on purpose
                  "A - B: 2 - 5\t#2\nM - N: 3 - 4\tC:  1 G: 00000001 H:    1"
                  "\nM - N: 1 - 0\tC:  3 G: 10000000000 H:    1",
                  "A - B: 3 - 0\t#3\nM - N: 5 - 4\tC:  2 G: 11111111111111111111111111111111 H:    1",
              }));
}

TEST(ScheduleListing, OneElectrodeOnAnotherHubPutsTheHubIntoEveryLabel)
{
    const HubsElectrodes<QVector3D> positions = {{0, {{1, {0, 0, 0}}, {2, {1, 0, 0}}}},
                                                 {1, {{1, {2, 0, 0}}}}};
    // N is also A of this very step, so H is 0, which is printed and not left out.
    const QList<SEriDataUnit> steps = {step({0, 1}, {1, 1}, {{0, {1, {{0, 2}, {0, 1}}}}})};
    const QStringList texts = rows(DScheduleListing(schedule(positions, steps)));
    // Electrodes start at row 2, after the instrument and an empty row. Hub keys count from 0 and
    // labels from 1.
    EXPECT_EQ(texts[2], "1:1       0.00       0.00       0.00");
    EXPECT_EQ(texts[4], "2:1       2.00       0.00       0.00");
    EXPECT_EQ(texts.last(), "A - B: 1:1 - 2:1\t#1\nM - N: 1:2 - 1:1\tC:  1 G: 00000001 H:    0");
}
