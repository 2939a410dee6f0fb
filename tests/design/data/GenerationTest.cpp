/*
 * Checks how a cell, that is a spacing and a level, becomes quadripoles on a line of electrodes.
 * makeQuadripole places the array at the start of the line or refuses it when it does not fit, and
 * rollAlong then moves it along one electrode at a time. Most expectations are electrode labels in
 * the order A B M N, which keeps them readable; the later tests follow the same cells into metres,
 * schedule text and plot points, and check which cells a configuration picks.
 */
#include "design/data/Generation.h"

#include "Lines.h"
#include "compiler/Array.h"

#include <gtest/gtest.h>

namespace {

QString labels(const DQuadripole& quadripole, bool withHub)
{
    return QStringList{quadripole.a().toString(withHub), quadripole.b().toString(withHub),
                       quadripole.m().toString(withHub), quadripole.n().toString(withHub)}
        .join(' ');
}

/// The copies along the line of a cell's quadripole, as labels; empty when it does not fit.
QStringList copies(const DTemplateBase& base, int arrayType, bool reciprocal, const SpacingLevel& cell,
                   bool xabymn = true)
{
    DQuadripole quadripole;
    // A refused cell ends here, before the quadripole is used.
    if (!makeQuadripole(base, arrayType, reciprocal, cell, &quadripole, xabymn))
        return {};
    QVector<DQuadripole> list;
    rollAlong(base, quadripole, list);
    QStringList result;
    // Hubs are shown as soon as the last electrode is not on the first hub, since numbers alone
    // would then be ambiguous.
    for (const DQuadripole& copy : qAsConst(list))
        result << labels(copy, base.lastElectrode().hub() != 0);
    return result;
}

/// Up to the largest level that fits in a spacing.
int levelsThatFit(const DTemplateBase& base, int arrayType, int spacing)
{
    int level = 0;
    // Level + 1 is tried and counted when it fits, so the result is the end of the unbroken run
    // from level 1, or 0 when not even that fits. No quadripole is wanted, hence the null pointer.
    while (level < DTemplateUnit::levelCount &&
           makeQuadripole(base, arrayType, false, {quint8(spacing), quint8(level + 1)}, nullptr, true))
        ++level;
    return level;
}

} // namespace

TEST(Generation, EveryArrayTypeAlongTheLineWithAndWithoutRollAlong)
{
    struct Case
    {
        int type;
        bool reciprocal;
        // Decides which remote electrode goes where: Pole-Pole has B at 0 and N at 49 with true,
        // and the two swapped with false.
        bool xabymn;
        SpacingLevel cell;
        const char* first;
        const char* last;
        // The electrodes of the line less the reach of the array: 1 9 4 6 reaches 8 past its first
        // electrode, so it has 48 - 8 = 40 positions.
        int positions;
        // The farthest electrode must reach 25, the first new one. For 1 9 4 6 that is B, 8 past
        // A, so A starts at 17.
        int rollAlongFirstA; ///< With the last 24 of 48 electrodes new.
    };
    // clang-format off
    const QList<Case> cases = {
        {Array::Schlumberger,      false, true,  {2, 3}, "1 9 4 6",   "40 48 43 45", 40, 17},
        {Array::Schlumberger,      true,  true,  {1, 4}, "5 6 1 10",  "43 44 39 48", 39, 20},
        {Array::DipoleDipole,      false, true,  {4, 6}, "1 5 11 15", "34 38 44 48", 34, 11},
        {Array::ForwardPoleDipole, false, true,  {2, 3}, "1 0 4 6",   "43 0 46 48",  43, 20},
        {Array::ForwardPoleDipole, false, false, {2, 3}, "1 49 4 6",  "43 49 46 48", 43, 20},
        {Array::ForwardPoleDipole, true,  true,  {2, 3}, "4 6 1 0",   "46 48 43 0",  43, 23},
        {Array::ReversePoleDipole, false, true,  {2, 3}, "6 0 1 3",   "48 0 43 45",  43, 25},
        {Array::PolePole,          false, true,  {1, 5}, "1 0 6 49",  "43 0 48 49",  43, 20},
        {Array::PolePole,          false, false, {1, 5}, "1 49 6 0",  "43 49 48 0",  43, 20},
        {Array::PolePole,          true,  true,  {1, 5}, "6 49 1 0",  "48 49 43 0",  43, 25},
        {Array::WennerAlpha,       false, true,  {1, 2}, "1 7 3 5",   "42 48 44 46", 42, 19},
        {Array::WennerBeta,        false, true,  {1, 2}, "1 3 5 7",   "42 44 46 48", 42, 19},
        {Array::WennerGamma,       false, true,  {1, 2}, "1 5 3 7",   "42 46 44 48", 42, 19},
    };
    // clang-format on
    for (const Case& test : cases) {
        const QString name =
            Array::name(test.type) + (test.reciprocal ? " R" : "") + (test.xabymn ? "" : " yx");
        const QStringList all = copies(line(48), test.type, test.reciprocal, test.cell, test.xabymn);
        ASSERT_EQ(all.size(), test.positions) << qPrintable(name);
        EXPECT_EQ(all.first(), test.first) << qPrintable(name);
        EXPECT_EQ(all.last(), test.last) << qPrintable(name);

        // Roll-along drops the positions that lie wholly on the first half, measured already.
        const QStringList kept = copies(line(48, 48, 24), test.type, test.reciprocal, test.cell, test.xabymn);
        EXPECT_EQ(kept.last(), test.last) << qPrintable(name);
        // The kept positions must be the tail of the full list, in the same order and without
        // gaps.
        EXPECT_EQ(kept, all.mid(all.size() - kept.size())) << qPrintable(name);
        EXPECT_EQ(kept.first().section(' ', 0, 0).toInt(), test.rollAlongFirstA) << qPrintable(name);
    }
}

TEST(Generation, OnlyWhatFitsOnTheLine)
{
    // The reach is the spacing plus twice the level: 7 + 2 * 20 = 47 is just what 48 electrodes
    // allow.
    EXPECT_EQ(levelsThatFit(line(48), Array::Schlumberger, 7), 20);
    // Here the reach is twice the spacing plus the level: 2 + 29 = 31 on 32 electrodes.
    EXPECT_EQ(levelsThatFit(line(32, 32), Array::DipoleDipole, 1), 29);
    EXPECT_EQ(levelsThatFit(line(48), Array::ForwardPoleDipole, 125), 0);
    // These arrays have no separate spacing: they grow with the level, and a spacing of 2 is
    // refused.
    for (const int type : {Array::PolePole, Array::WennerAlpha, Array::WennerBeta, Array::WennerGamma}) {
        EXPECT_GT(levelsThatFit(line(48), type, 1), 0) << type;
        EXPECT_EQ(levelsThatFit(line(48), type, 2), 0) << type;
    }
    // Numbers just outside the list of array types are refused on both sides.
    EXPECT_FALSE(makeQuadripole(line(48), 8, false, {1, 1}, nullptr, true));
    EXPECT_FALSE(makeQuadripole(line(48), -1, false, {1, 1}, nullptr, true));
    EXPECT_FALSE(makeQuadripole(DTemplateBase(), Array::DipoleDipole, false, {1, 1}, nullptr, true));
}

TEST(Generation, TheLineRunsOnAcrossHubs)
{
    // Two hubs of 64: the electrode after 1:64 is 2:1.
    const QStringList all = copies(line(128, 64), Array::DipoleDipole, false, {1, 61});
    // The array reaches 1 + 61 + 1 = 63 electrodes past A, which leaves 128 - 63 = 65 positions.
    ASSERT_EQ(all.size(), 65);
    EXPECT_EQ(all[0], "1:1 1:2 1:63 1:64");
    EXPECT_EQ(all[1], "1:2 1:3 1:64 2:1");
    EXPECT_EQ(all[64], "2:1 2:2 2:63 2:64");

    // The second half of hub 2 is new: N must reach 2:33.
    const QStringList kept = copies(line(128, 64, 32), Array::ForwardPoleDipole, false, {1, 1});
    // N takes each of the 32 new electrodes once. The remote electrode keeps its label on hub 1
    // even when the others are on hub 2.
    ASSERT_EQ(kept.size(), 32);
    EXPECT_EQ(kept.first(), "2:31 1:0 2:32 2:33");
    EXPECT_EQ(kept.last(), "2:62 1:0 2:63 2:64");
}

TEST(Generation, PositionsAreMetresFromTheFirstElectrode)
{
    const DTemplateBase base = line(128, 64, 0, 150);
    DQuadripole quadripole;
    ASSERT_TRUE(makeQuadripole(base, Array::PolePole, false, {1, 64}, &quadripole, true));
    float x[4];
    // M is 64 electrodes past A at a step of 150 centimetres, so 96 m. The remote electrodes are
    // put at 999999 on either side, B on the positive one.
    quadripolePositions(base, quadripole, x[0], x[1], x[2], x[3]);
    EXPECT_EQ(QVector<float>(x, x + 4), (QVector<float>{0, 999999, 96, -999999}));
}

TEST(Generation, SectionsListCellsBySpacingAndLevel)
{
    const DTemplateUnit schlumberger =
        unit(Array::Schlumberger, {{3, 1}, {1, 2}, {7, 21}, {1, 1}}, false, "Schlumberger");
    // The cells were given in no order and come out as (1, 1), (1, 2) and (3, 1). The cell (7, 21)
    // would reach 7 + 2 * 21 = 49 electrodes and adds no lines on a line of 10.
    const QStringList section = scheduleSection(line(10), schlumberger, true, false);
    EXPECT_EQ(section, (QStringList{"ABMN Schlumberger\n", "1 4 2 3\n", "2 5 3 4\n", "3 6 4 5\n", "4 7 5 6\n",
                                    "5 8 6 7\n", "6 9 7 8\n", "7 10 8 9\n", "1 6 3 4\n", "2 7 4 5\n",
                                    "3 8 5 6\n", "4 9 6 7\n", "5 10 7 8\n", "1 6 2 5\n", "2 7 3 6\n",
                                    "3 8 4 7\n", "4 9 5 8\n", "5 10 6 9\n"}));
    // The heading is written even when no cell fits, and also for an unknown array type.
    EXPECT_EQ(scheduleSection(line(10), unit(Array::WennerBeta, {{2, 1}}), true, false),
              QStringList{"ABMN Unit\n"});
    EXPECT_EQ(scheduleSection(line(10), unit(9, {{1, 1}}), true, false), QStringList{"ABMN Unit\n"});
    // M is 94 electrodes past A, the 95th of the line and so 31 on hub 2. The second remote
    // electrode is numbered one past the 64 of a hub.
    EXPECT_EQ(scheduleSection(line(96, 64), unit(Array::PolePole, {{1, 94}}), true, true),
              (QStringList{"ABMN Unit\n", "1:1 1:0 2:31 1:65\n", "1:2 1:0 2:32 1:65\n"}));
}

TEST(Generation, PlotPointsAreCentresAtTheirPseudoDepth)
{
    const DTemplateBase base = line(48);
    const DPlotData data = plotData(base, unit(Array::PolePole, {{1, 2}, {1, 4}, {2, 1}}));
    ASSERT_EQ(data.electrodesPositions.size(), 48);
    // 47 steps of 5 m.
    EXPECT_EQ(data.electrodesPositions.last(), QPointF(235, 0));

    // The cell (2, 1) does not fit a Pole-Pole array and brings no curve.
    ASSERT_EQ(data.colorsPseudoPositions.size(), 2);
    const auto& [color, points] = data.colorsPseudoPositions[0];
    EXPECT_EQ(color, QColor(Qt::red));
    // M is two electrodes past A, which leaves 46 positions on 48 electrodes.
    ASSERT_EQ(points.size(), 46);
    EXPECT_EQ(points[0].x(), 5); // A at 0 and M at 10; the remote electrodes do not count.
    EXPECT_EQ(points[45].x(), 230);
    EXPECT_GT(points[0].y(), 0);
    EXPECT_EQ(points[45].y(), points[0].y());
    // The second curve is level 4, and a higher level has to lie deeper.
    EXPECT_GT(data.colorsPseudoPositions[1].second[0].y(), points[0].y());

    EXPECT_TRUE(plotData(base, unit(Array::WennerAlpha, {{3, 3}})).colorsPseudoPositions.isEmpty());
    // Spacing 8 has the red of spacing 1 again, so the colours come round after seven.
    EXPECT_EQ(spacingColor(8), QColor(Qt::red));
    EXPECT_EQ(spacingColor(7), QColor(Qt::gray));
}

TEST(Generation, ConfigureFillsRunsOfLevelsPerSpacing)
{
    // The arguments are the step between spacings, the number of levels for each and how many of
    // them the next spacing repeats. Spacing 1 gets levels 1 to 6, and spacing 3 starts again at
    // 6.
    const QList<SpacingLevel> defaults = configuredSpacingsLevels(2, 6, 1);
    EXPECT_EQ(defaults.mid(0, 8),
              (QList<SpacingLevel>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {3, 6}, {3, 7}}));
    EXPECT_EQ(defaults.mid(18, 7),
              (QList<SpacingLevel>{{7, 16}, {7, 17}, {7, 18}, {7, 19}, {7, 20}, {7, 21}, {9, 21}}));
    // The runs climb by five levels per spacing until level 250.
    EXPECT_EQ(defaults.size(), 49 * 6 + 5);
    // Spacing 97 has the last full run, 241 to 246. Spacing 99 starts at 246 and has room for five
    // levels.
    EXPECT_EQ(defaults.last(), SpacingLevel(99, 250));
    EXPECT_EQ(QSet<SpacingLevel>(defaults.begin(), defaults.end()).size(), defaults.size());

    // The next spacing would be 126, above the largest one of 125, so a single run remains.
    EXPECT_EQ(configuredSpacingsLevels(125, 3, 0), (QList<SpacingLevel>{{1, 1}, {1, 2}, {1, 3}}));
    const QList<SpacingLevel> full = configuredSpacingsLevels(2, 250, 1);
    // The overlap lets spacing 3 begin at level 250, which adds one cell; without it the run would
    // begin at 251 and adds none.
    EXPECT_EQ(full.size(), 251);
    EXPECT_EQ(full.last(), SpacingLevel(3, 250));
    EXPECT_EQ(configuredSpacingsLevels(2, 250, 0).size(), 250);
    // An overlap of all levels repeats the same run on every spacing.
    EXPECT_EQ(configuredSpacingsLevels(1, 2, 9).size(), 250);
    // Nothing climbs here, so the spacings set the end: 125 of them with two levels each make 250
    // cells.
    EXPECT_EQ(configuredSpacingsLevels(1, 2, 9).last(), SpacingLevel(125, 2));
}
