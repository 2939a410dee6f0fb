/*
 * Feeds hand-made soundings, arrays and results to the plots and reads back what they would draw:
 * axis ranges, raster values, colours, scale labels and list entries. The depth tests follow the
 * data from an electrode array to a grid of rows, on to the raster columns that take their values
 * from that grid, and then to the widget that holds the columns. Tests that add results to that
 * widget call updatePlot() before they read it, while a choice in a combo box is expected to show
 * at once. Two tests replace the default locale, which the whole process shares.
 */
#include "ProfilesFixtures.h"
#include "session/data/sp/SSpData.h"
#include "session/profiles/SCrpDepthGrid.h"
#include "session/profiles/SCrpPlotWidget.h"
#include "session/profiles/SCrpRasterColumn.h"
#include "session/profiles/SSpPlotWidget.h"
#include "session/profiles/STargets.h"
#include "session/profiles/SVesPlotWidget.h"
#include "support/Gui.h"

#include <QComboBox>
#include <QLocale>
#include <qwt_color_map.h>
#include <qwt_matrix_raster_data.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// One row of the axis table. The expected ranges are compared exactly, so they must be written as
// the powers of ten themselves.
struct SoundingCase
{
    const char* what;
    // Each inner list goes to one setCurve() call, and its index is the group number. An empty
    // list is still a group.
    QVector<QVector<QPointF>> groups;
    QPair<double, double> x;
    QPair<double, double> y;
};

// Pairs the two lists by index. The loop runs over halfAbs and uses the same index for
// resistivities, so that list must not be the shorter one.
QVector<QPointF> sounding(QVector<double> halfAbs, QVector<double> resistivities)
{
    QVector<QPointF> points;
    for (int i = 0; i < halfAbs.size(); ++i)
        points.append({halfAbs[i], resistivities[i]});
    return points;
}

// Reads the extent from the raster data itself, not from the plot's axis, so it shows the stretch
// that this one column covers.
QwtInterval xInterval(const SCrpRasterColumn& column)
{
    return column.spectrogram()->data()->interval(Qt::XAxis);
}

} // namespace

// Each axis is first rounded out to whole decades, then the one with fewer decades is widened
// until both have the same number. One missing decade goes below: y from 50 to 200 gives 10 to
// 1000, and x has three decades, so y becomes 1 to 1000. Two missing decades are split: 120 to 180
// gives 100 to 1000 and becomes 10 to 10000.
TEST(SVesPlotWidget, GivesBothAxesTheSameWholeDecadesOfWhatCanBeDrawn)
{
    // In the last case the empty group counts as 1 on both axes. That makes x 1 to 100 and y 1 to
    // 1000, and x then gets its missing third decade below, from 0.1. A point with an unreadable
    // resistivity is left out whole, so its x does not count either.
    const SoundingCase cases[] = {
        {"x has one decade more: y widened below", {sounding({1.5, 300}, {50, 200})}, {1, 1000}, {1, 1000}},
        {"y has two fewer: widened on both sides",
         {sounding({1.5, 600}, {120, 180})},
         {1, 1000},
         {10, 10000}},
        {"one point on powers of ten spans a decade", {sounding({10}, {100})}, {10, 100}, {100, 1000}},
        {"nothing measured", {{}}, {1, 10}, {1, 10}},
        {"only unreadable values", {sounding({10, 20, 30}, {0, inf, notANumber})}, {1, 10}, {1, 10}},
        {"unreadable values left out", {sounding({10, 20, 30}, {100, -5, inf})}, {10, 100}, {100, 1000}},
        {"an empty group pulls both axes down to 1",
         {{}, sounding({10, 100}, {100, 1000})},
         {0.1, 100},
         {1, 1000}},
    };
    for (const SoundingCase& c : cases) {
        // The number of groups is fixed here, and the loop below fills each of them once before
        // the ranges are read.
        SVesPlotWidget plot(quint8(c.groups.size()));
        for (int group = 0; group < c.groups.size(); ++group)
            plot.setCurve(quint8(group), c.groups[group]);
        EXPECT_EQ(plot.xRange(), c.x) << c.what;
        EXPECT_EQ(plot.yRange(), c.y) << c.what;
    }
}

TEST(SVesPlotWidget, KeepsItsCanvasSquare)
{
    SVesPlotWidget plot(1);
    plot.resize(700, 400);
    plot.show();
    ASSERT_TRUE(waitUntil([&] { return plot.isVisible(); }));
    // The second size has other proportions than the first, so the canvas has to be made square
    // again on a resize and not just when first shown. settle() comes before the reading because
    // layout follows the resize through events.
    plot.resize(600, 500);
    settle();
    auto& qwtPlot = child<QwtPlot>(plot);
    EXPECT_EQ(qwtPlot.canvas()->width(), qwtPlot.canvas()->height());
    EXPECT_EQ(qwtPlot.axisWidget(QwtPlot::xBottom)->width(), qwtPlot.canvas()->width());
    plot.setCurve(5, sounding({1}, {1})); // Beyond the groups: ignored.
}

TEST(SCrpDepthGrid, RowsRunFromTheShallowestChannelToTheDeepest)
{
    // A and B stay at 0 and 2 while each M and N pair lies farther out, so the depths must rise
    // with the channel number.
    const SCrpDepthGrid grid(towedArray({0, 2}, {{4, 6}, {8, 10}, {12, 14}}));
    const QMap<quint8, float>& depths = grid.channelDepths();
    ASSERT_EQ(depths.size(), 3);
    EXPECT_LT(depths[0], depths[1]);
    EXPECT_LT(depths[1], depths[2]);
    // Three channels give six rows, two per channel. The first and last rows lie exactly on the
    // shallowest and deepest channels, which is why their values below are the measured ones, 100
    // and 400, with no interpolation.
    ASSERT_EQ(grid.rows().size(), 6);
    EXPECT_EQ(grid.rows().first().depth, depths[0]);
    EXPECT_EQ(grid.rows().last().depth, depths[2]);

    const QMap<int, QVector<double>> values =
        grid.columnValues(crpResult(10, {{0, {100, 1}}, {1, {200, 2}}, {2, {400, 4}}}).outputEriDataUnit());
    ASSERT_EQ(values.keys(), (QList<int>{STargets::resistivity, STargets::chargeability}));
    EXPECT_EQ(values[STargets::resistivity].size(), 6);
    EXPECT_EQ(values[STargets::resistivity].first(), 100);
    EXPECT_EQ(values[STargets::resistivity].last(), 400);
    EXPECT_EQ(values[STargets::chargeability].last(), 4);
    // The channels rise from 100 through 200 to 400, so values interpolated between neighbours can
    // never fall from one row to the next. A fall would mean rows out of order or a wrong pair of
    // channels.
    for (int i = 1; i < 6; ++i)
        EXPECT_GE(values[STargets::resistivity][i], values[STargets::resistivity][i - 1]) << "row " << i;
}

TEST(SCrpDepthGrid, ChannelsAtOneDepthTakeTheLowerNumber)
{
    // With a single channel there is nothing to interpolate between, so both rows share its depth
    // and its value.
    const SCrpDepthGrid one(towedArray({0, 2}, {{4, 6}}));
    ASSERT_EQ(one.rows().size(), 2);
    EXPECT_EQ(one.rows()[0].depth, one.rows()[1].depth);
    EXPECT_EQ(one.columnValues(crpResult(0, {{0, {70, 7}}}).outputEriDataUnit())[STargets::resistivity],
              (QVector<double>{70, 70}));

    // Two channels with the same offsets have the same depth. The bracket must then name channel 0
    // on both sides, so that the result does not depend on which twin is met first.
    const SCrpDepthGrid twins(towedArray({0, 2}, {{4, 6}, {4, 6}}));
    const SCrpDepthRow row = twins.bracket(twins.minimumDepth());
    EXPECT_EQ(row.upperChannel, 0);
    EXPECT_EQ(row.lowerChannel, 0);
    // The arguments are the wanted depth, the upper and lower depths, then the upper and lower
    // values. Equal depths would make the divisor 3 - 3 = 0, so the upper value, 5, is returned as
    // it is.
    EXPECT_EQ(interpolate(3, 3, 3, 5, 9), 5) << "no division at the channel's own depth";
    // Depth 2 is halfway from 1 to 3, so the result is halfway from 10 to 20.
    EXPECT_EQ(interpolate(2, 1, 3, 10, 20), 15);
}

TEST(SCrpRasterColumn, NeighboursMeetHalfwayAndTheFirstReachesBackToZero)
{
    // Declared first and so destroyed last: the columns must not outlive the plot they are given.
    QwtPlot plot;
    const SCrpDepthGrid grid(towedArray({0, 2}, {{4, 6}, {8, 10}}));
    SCrpRasterColumn first(&plot, crpResult(10, {{0, {1, 2}}, {1, {3, 4}}}), grid, nullptr);
    EXPECT_EQ(xInterval(first), QwtInterval(0, 10));
    // Making a column also changes the one before it. The border lies at (10 + 14) / 2 = 12, so
    // the first column grows from 10 to 12 and the second starts there and ends at its own
    // location.
    SCrpRasterColumn second(&plot, crpResult(14, {{0, {5, 6}}, {1, {7, 8}}}), grid, &first);
    EXPECT_EQ(xInterval(first), QwtInterval(0, 12));
    EXPECT_EQ(xInterval(second), QwtInterval(12, 14));
    // A repeated location gives a column of zero width, (14 + 14) / 2 = 14 to 14, and must not
    // move the second column's end.
    SCrpRasterColumn same(&plot, crpResult(14, {{0, {5, 6}}, {1, {7, 8}}}), grid, &second);
    EXPECT_EQ(xInterval(same), QwtInterval(14, 14));

    first.setTarget(STargets::chargeability);
    EXPECT_EQ(first.range(), (QPair<double, double>(2, 4)));
    first.setTarget(STargets::resistivity);
    EXPECT_EQ(first.range(), (QPair<double, double>(1, 3)));
    EXPECT_EQ(plot.itemList(QwtPlotItem::Rtti_PlotSpectrogram).size(), 3);
}

TEST(SCrpRasterColumn, SingleChannelHasARasterOfAMetre)
{
    // One depth alone would give the raster no height, so it gets one metre, centred on the
    // channel: half a metre above and half below.
    QwtPlot plot;
    const SCrpDepthGrid grid(towedArray({0, 2}, {{4, 6}}));
    SCrpRasterColumn column(&plot, crpResult(10, {{0, {1, 2}}}), grid, nullptr);
    const QwtInterval depth = column.spectrogram()->data()->interval(Qt::YAxis);
    EXPECT_FLOAT_EQ(float(depth.width()), 1);
    EXPECT_FLOAT_EQ(float(depth.minValue() + 0.5), grid.minimumDepth());
}

// A value can be absent in two ways: FLT_MAX in the reply or no entry for the channel at all. Both
// must end as NaN in the rows and as full transparency in the picture, since a number there would
// be painted as if it had been measured.
TEST(SCrpRasterColumn, LeavesWhatWasNotMeasuredOrIsMissingFromTheReplyUnpainted)
{
    // Channel 0 has its chargeability; channel 1 was measured without pause samples, or is not in the reply.
    struct Case
    {
        const char* what;
        QMap<quint8, std::pair<float, float>> channels; // resistivity, chargeability
    };
    const Case cases[] = {
        {"not measured", {{0, {50, 12}}, {1, {60, FLT_MAX}}}},
        {"missing from the reply", {{0, {50, 12}}}},
    };
    for (const Case& test : cases) {
        QwtPlot plot;
        const SCrpDepthGrid grid(towedArray({0, 2}, {{4, 6}, {8, 10}}));
        SCrpRasterColumn column(&plot, crpResult(10, test.channels), grid, nullptr);
        column.setColorMap(new QwtLinearColorMap(Qt::blue, Qt::red));
        // The interval holds the measured value 12, so the last check in the loop can expect an
        // opaque colour for it.
        column.setColorInterval(0, 100);
        column.setTarget(STargets::chargeability);

        const QVector<double>& values = column.values(STargets::chargeability);
        // Two channels give four rows. Row 0 lies on channel 0 itself, while rows 1 to 3 need
        // channel 1 and so have no value.
        ASSERT_EQ(values.size(), 4) << test.what;
        EXPECT_EQ(values.first(), 12) << test.what << ": the measured channel's own row";
        // NaN is not equal even to itself, so an equality check could not find it.
        for (int row = 1; row < values.size(); ++row)
            EXPECT_TRUE(std::isnan(values[row])) << test.what << ": row " << row << " reaches channel 1";
        // The NaN rows are skipped, which leaves 12 as both minimum and maximum.
        EXPECT_EQ(column.range(), (QPair<double, double>{12, 12})) << test.what;

        const QwtRasterData& data = *column.spectrogram()->data();
        const QwtInterval interval = data.interval(Qt::ZAxis);
        // The deepest row belongs to channel 1 alone, and x = 5 is the middle of a column that
        // runs from 0 to 10, so the point read is surely one without a value.
        const double deepest = data.interval(Qt::YAxis).maxValue();
        EXPECT_EQ(qAlpha(column.spectrogram()->colorMap()->rgb(interval, data.value(5, deepest))), 0)
            << test.what << ": not painted as a value";
        EXPECT_EQ(qAlpha(column.spectrogram()->colorMap()->rgb(interval, values.first())), 255) << test.what;
    }
}

// Gives each test a new widget for a two-channel array. The width of 800 is also the limit that
// the colour bar test checks against.
class SCrpPlot : public testing::Test
{
protected:
    SCrpPlot()
        : plot(towedArray({0, 2}, {{4, 6}, {8, 10}}))
    {
        plot.resize(800, 400);
    }

    // Both channels get the same values, so every depth row of the column has them too and the
    // column's range is a single number. Expected colour ranges can then be read straight from the
    // calls. The caller still has to call updatePlot().
    void add(float location, float resistivity, float chargeability = 1)
    {
        plot.addEriDataUnit(
            crpResult(location, {{0, {resistivity, chargeability}}, {1, {resistivity, chargeability}}}));
    }

    // Columns out of view stay in columns() but are hidden, so this list can be shorter than the
    // one the widget keeps.
    QList<float> visibleLocations() const
    {
        QList<float> locations;
        for (const SCrpRasterColumn* column : plot.columns()) {
            if (column->isVisible())
                locations << column->location();
        }
        return locations;
    }

    QwtInterval bottomAxis() const { return plot.plot()->axisInterval(QwtPlot::xBottom); }

    SCrpPlotWidget plot;
};

TEST_F(SCrpPlot, ShowsTheChosenDistanceBehindTheNewestResult)
{
    add(100, 10);
    plot.updatePlot();
    // A single column leaves the colours at 0 to 100, although its value is 10.
    EXPECT_EQ(plot.colorRange(), (QPair<float, float>(0, 100))) << "one column is not drawn";
    for (int location = 110; location <= 200; location += 10)
        add(float(location), float(location));
    plot.updatePlot();
    // The newest result is at 200 and the distance starts at 50, so the view begins at 200 - 50 =
    // 150. A column exactly on that edge is shown.
    EXPECT_EQ(visibleLocations(), (QList<float>{150, 160, 170, 180, 190, 200}));
    EXPECT_EQ(bottomAxis(), QwtInterval(150, 200));
    EXPECT_EQ(plot.colorRange(), (QPair<float, float>(150, 200))) << "only what is in view";

    choose(plot, "m_distanceComboBox", "100");
    EXPECT_EQ(visibleLocations().size(), 11);
    EXPECT_EQ(bottomAxis(), QwtInterval(100, 200));

    choose(plot, "m_showComboBox", "Chargeability [mV/V]");
    // Every column has the default chargeability of 1. A range from 1 to 1 would have no width, so
    // it is widened by 1 on each side to 0 to 2.
    EXPECT_EQ(plot.colorRange(), (QPair<float, float>(0, 2))) << "equal values get room";
    choose(plot, "m_colorsComboBox", "X2IPI");
    EXPECT_EQ(plot.colorRange(), (QPair<float, float>(0, 2)));
}

// The limit is measured from the newest location. At 600 the column at 0 is 600 m behind and goes,
// while the one at 100 is exactly 500 m behind and stays. At 601 that one is 501 m behind and goes
// as well.
TEST_F(SCrpPlot, DropsWhatLiesMoreThan500MetresBehind)
{
    add(0, 1);
    add(100, 1);
    add(600, 1);
    plot.updatePlot();
    EXPECT_EQ(plot.columns().size(), 2) << "exactly 500 m behind stays";
    add(601, 1);
    plot.updatePlot();
    ASSERT_EQ(plot.columns().size(), 2);
    EXPECT_EQ(plot.columns().first()->location(), 600);
    EXPECT_EQ(plot.plot()->itemList(QwtPlotItem::Rtti_PlotSpectrogram).size(), 2) << "its item went with it";
    choose(plot, "m_distanceComboBox", "500");
    EXPECT_EQ(plot.columns().size(), 2) << "and does not come back";
}

TEST_F(SCrpPlot, UnreadableValuesDoNotSpanTheColours)
{
    // All four locations lie within the starting view of 50 m, so the columns without readable
    // values are in view and must be left out of the range by value, not by position.
    add(10, float(notANumber), float(notANumber));
    add(20, float(inf), float(notANumber));
    plot.updatePlot();
    EXPECT_EQ(plot.colorRange(), (QPair<float, float>(0, 100)));
    add(30, 40, float(notANumber));
    add(40, 60, float(notANumber));
    plot.updatePlot();
    EXPECT_EQ(plot.colorRange(), (QPair<float, float>(40, 60)));
    choose(plot, "m_showComboBox", "Chargeability [mV/V]");
    // No column has a readable chargeability, so the range returns to 0 to 100 instead of keeping
    // 40 to 60 from the resistivities.
    EXPECT_EQ(plot.colorRange(), (QPair<float, float>(0, 100)));
}

TEST_F(SCrpPlot, TheColourBarShowsWholeNumbersWithinTheRow)
{
    // Numbers as long as they get: a group separator and a decimal comma.
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::Russian));
    plot.show();
    // The plot's axes are scale widgets of the same class. The colour bar is the one with its
    // colour bar enabled.
    const QwtScaleWidget* bar = nullptr;
    for (const QwtScaleWidget* scale : plot.findChildren<QwtScaleWidget*>()) {
        if (scale->isColorBarEnabled())
            bar = scale;
    }
    ASSERT_TRUE(bar);
    float location = 0;
    for (const auto& range : QList<QPair<float, float>>{
             {-1000, 0}, {0.001F, 0.002F}, {1234.5F, 1234.5F}, {-25000, -500}, {-1, 1}, {10, 300}}) {
        location += 100; // the columns of the range before are out of view
        add(location, range.first);
        add(location + 5, range.second);
        plot.updatePlot();
        settle();
        const QString what = QString("%1 to %2").arg(double(range.first)).arg(double(range.second));
        EXPECT_LE(plot.minimumSizeHint().width(), 800) << qPrintable(what) << ": the row stays on the screen";
        EXPECT_LE(bar->geometry().right(), plot.width())
            << qPrintable(what) << ": the bar stays on the screen";
        // The qualified name calls Qwt's own version even if the bar overrides it, which gives the
        // width that the labels need rather than a width the bar reports for itself.
        EXPECT_LE(bar->QwtScaleWidget::minimumSizeHint().width(), bar->width())
            << qPrintable(what) << ": no number is cut";
        EXPECT_GE(bar->scaleDraw()->scaleDiv().ticks(QwtScaleDiv::MajorTick).size(), 2) << qPrintable(what);
        screenshot(plot);
    }
    QLocale::setDefault(former);
}

// Entries are sorted by electrode and not by channel: pair 3 - 4 comes first although it is on
// channel 1.
TEST(SSpPlotWidget, DrawsEachPairMeasurementByMeasurement)
{
    SSpPlotWidget plot;
    auto& pairs = child<QComboBox>(plot, "m_mnsComboBox");
    SSpData data;
    plot.setSpData(data);
    EXPECT_EQ(pairs.count(), 0);

    // Channel 1 has no result in the second measurement: no point, rather than a false 0 mV.
    data.setOutputSpData({spUnit({{0, {5, 6}}, {1, {3, 4}}}, {{0, 10}, {1, 20}}),
                          spUnit({{0, {5, 6}}, {1, {3, 4}}}, {{0, 11}})});
    plot.setSpData(data);
    ASSERT_EQ(pairs.count(), 2);
    EXPECT_EQ(pairs.itemText(0), "3 - 4");
    EXPECT_EQ(pairs.itemText(1), "5 - 6");
    // The reference is taken once and read after each later change, so the widget has to refill
    // this one curve rather than replace it.
    const auto& curve = *plot.plot()->itemList(QwtPlotItem::Rtti_PlotCurve).first();
    EXPECT_EQ(static_cast<const QwtPlotCurve&>(curve).dataSize(), 1u);
    pairs.setCurrentIndex(1);
    EXPECT_EQ(static_cast<const QwtPlotCurve&>(curve).dataSize(), 2u);
    // x counts the pair's own points from 1, and y is the average voltage of that measurement.
    EXPECT_EQ(plot.series().value({Electrode(0, 5), Electrode(0, 6)}), (QVector<QPointF>{{1, 10}, {2, 11}}));

    // Later pairs get a series but no entry.
    plot.addSpDataUnits({spUnit({{0, {5, 6}}, {2, {7, 8}}}, {{0, 12}, {2, 30}})});
    EXPECT_EQ(pairs.count(), 2);
    EXPECT_EQ(static_cast<const QwtPlotCurve&>(curve).dataSize(), 3u);
    // The pair first appears in the third measurement, yet its point is at x = 1, because the
    // count starts anew for each pair.
    EXPECT_EQ(plot.series().value({Electrode(0, 7), Electrode(0, 8)}), (QVector<QPointF>{{1, 30}}));
}

// One pair that reaches another hub changes the names of all entries, so 3 - 4 on the first hub
// becomes 1:3 - 1:4. Hubs are numbered from 0 in the data and from 1 in the names.
TEST(SSpPlotWidget, NamesTheHubsWhenAPairUsesAnotherHub)
{
    SSpPlotWidget plot;
    SSpDataUnit unit = spUnit({{0, {3, 4}}}, {{0, 1}});
    ChannelsMaskedPairs cgmnx = unit.inputSpDataUnit().cgmnx();
    // Channel 1 gets a pair but no average, so its entry in the list has to come from the input
    // pairs alone.
    cgmnx.insert(1, {1, {Electrode(0, 3), Electrode(1, 4)}});
    SInputSpDataUnit input;
    input.setCgmnx(cgmnx);
    unit.setInputSpDataUnit(input);
    SSpData data;
    data.setOutputSpData({unit});
    plot.setSpData(data);
    auto& pairs = child<QComboBox>(plot, "m_mnsComboBox");
    ASSERT_EQ(pairs.count(), 2);
    EXPECT_EQ(pairs.itemText(0), "1:3 - 1:4");
    EXPECT_EQ(pairs.itemText(1), "1:3 - 2:4");
}

TEST_F(SCrpPlot, WritesTheNumbersOfItsScalesAsTheTablesDoInAnyLocale)
{
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::German)}) {
        QLocale::setDefault(locale);
        // Created after the default locale is set, so its scales are built under the locale being
        // tested.
        SCrpPlotWidget shown(towedArray({0, 2}, {{4, 6}, {8, 10}}));
        const QList<QwtScaleWidget*> scales = shown.findChildren<QwtScaleWidget*>();
        ASSERT_GE(scales.size(), 3) << "the colour bar and the plot's axes";
        for (const QwtScaleWidget* scale : scales) {
            // The value -3000 would show a group separator and 2.5 a decimal comma. Neither may
            // appear in any of the three locales.
            EXPECT_EQ(scale->scaleDraw()->label(-3000).text(), "-3000") << qPrintable(locale.name());
            EXPECT_EQ(scale->scaleDraw()->label(2.5).text(), "2.5") << qPrintable(locale.name());
        }
    }
    QLocale::setDefault(before);
}
