/*
 * Tests the Projection, Sounding and Profiling plots by handing them small projects through
 * setData() and reading back the plot items, curves and axis scales they produce. Selections go in
 * as the picker's own signal, with the pop-up menu's answer queued beforehand, and come out as
 * s_enable, s_mark or s_copy carrying a set of line keys. The functions that group, sort and
 * normalise profiling samples are also tested directly, without a widget. At the end a large
 * survey goes through all three plots, and the help button of five views is tried.
 */
#include "MenuAnswer.h"
#include "ViewProjects.h"
#include "processing/ui/views/PGroupsViewWidget.h"
#include "processing/ui/views/PLevelsPlotItem.h"
#include "processing/ui/views/PPlotMagnifier.h"
#include "processing/ui/views/PPlotPolygonPicker.h"
#include "processing/ui/views/PPlotRectanglePicker.h"
#include "processing/ui/views/PPointsPlotItem.h"
#include "processing/ui/views/PProfilingViewWidget.h"
#include "processing/ui/views/PProjectionViewWidget.h"
#include "processing/ui/views/PSoundingViewWidget.h"
#include "processing/ui/views/PWorldViewWidget.h"
#include "support/Gui.h"
#include "support/Operator.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTextBrowser>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_rescaler.h>
#include <qwt_plot_shapeitem.h>
#include <qwt_scale_div.h>

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

using testing::ElementsAre;

namespace {

// Selections are compared as sets, so the order in which a view finds its lines does not matter.
QSet<quint32> keys(std::initializer_list<quint32> lxs)
{
    return QSet<quint32>(lxs);
}

// The first corner is repeated to close the outline. The names top and bottom follow the argument
// order: top is the smaller y in the calls below, whichever way the axis runs.
QPolygonF box(double left, double top, double right, double bottom)
{
    return QPolygonF({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

// An axis that runs downwards has its larger bound first, and QwtInterval reports a width of 0 for
// such an interval. Normalising swaps the bounds, so minValue() and width() can be used for either
// direction.
QwtInterval shown(const QwtPlot* plot, int axis)
{
    return plot->axisScaleDiv(axis).interval().normalized();
}

/// A project whose line flags are changed after it was built.
PData withLine(PData data, quint32 lx, const std::function<void(PLine&)>& change)
{
    // The project arrives by value, so the caller's own stays as it was. The key must belong to a
    // line of the project, since operator[] would otherwise add a default line.
    PData::Lines lines = data.lxLines();
    change(lines[lx]);
    data.setLxLines(lines);
    return data;
}

// Fixture shared by the plot views. GoogleTest constructs it anew for each test, so scales, slider
// positions and the chosen selection tool do not carry over from one test to the next.
template <class View>
class PlotView : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed size and a shown window give the canvas real dimensions, which the tests of
        // metres per pixel divide by, and let isVisible() report the state of the children.
        m_view.resize(1024, 560);
        m_view.show();
    }

    /// A rectangle selection in plot coordinates, answered in the menu with `choice`.
    void selectRectangle(const QRectF& rect, int choice)
    {
        // Looked up on each call because choosing another selection tool replaces the picker. A
        // failed assertion here leaves this helper only; the test itself goes on.
        auto* picker = qobject_cast<PPlotRectanglePicker*>(m_view.picker());
        ASSERT_TRUE(picker);
        // Must come before the signal: the menu runs inside the emit, and the queued answer is
        // delivered by the menu's own event loop. If no menu opens, the answer finds no pop-up
        // later and does nothing.
        answerMenu(choice);
        emit picker->selected(rect);
        settle();
    }

    View m_view;
};

using Projection = PlotView<PProjectionViewWidget>;

TEST_F(Projection, DrawsTheLinesInsideTheScopeOnItsFace)
{
    const PData data = smallProject();
    m_view.setData(data);
    const QVector<PPointsPlotItem::Point>& points = m_view.pointsItem()->points();
    ASSERT_EQ(points.size(), 5);
    // Horizontal positions are distances from the scope's origin, so with an unturned scope a line
    // at x 5 is expected at 5 - x0. The vertical position is the plain depth.
    const float x0 = data.scope().xPosition();
    std::vector<std::pair<double, double>> positions;
    for (const auto& point : points)
        positions.emplace_back(point.position.x(), point.position.y());
    EXPECT_THAT(positions,
                ElementsAre(std::pair(5.0 - x0, 2.0), std::pair(10.0 - x0, 2.0), std::pair(15.0 - x0, 2.0),
                            std::pair(20.0 - x0, 2.0), std::pair(30.0 - x0, 4.0)));
    const PLine& second = data.lxLines()[lineKey(0, 2)];
    // rgb() leaves the transparency out, so the alpha of 224 needs its own check.
    EXPECT_EQ(points.at(1).color.rgb(), second.color().rgb());
    EXPECT_EQ(points.at(1).color.alpha(), 224);
    EXPECT_TRUE(points.at(1).marked);
    EXPECT_FALSE(points.at(0).marked);
    EXPECT_EQ(m_view.pointsItem()->markedPenWidth(), 2);

    const QPolygonF face = m_view.scopeShapeItem()->shape().toFillPolygon();
    EXPECT_DOUBLE_EQ(face.boundingRect().width(), double(data.scope().xSize()));
    // top() of the rectangle is its smallest y, which is the depth where the scope begins.
    EXPECT_DOUBLE_EQ(face.boundingRect().top(), double(data.scope().zPosition()));
    settle();
    screenshot(m_view);
}

TEST_F(Projection, MeasuresTheDistanceAlongATurnedScope)
{
    // With the origin at 0 and an angle of 90 degrees, the x values 3 and -2 drop out and the y
    // values 7 and 12 become the distances.
    PData data = projectOf({{lineKey(0, 1), {3, 7, 1}, 10}, {lineKey(0, 2), {-2, 12, 1}, 10}});
    PScope scope = data.scope();
    scope.setAngle(90);
    scope.setXPosition(0);
    scope.setYPosition(0);
    data.assignScope(scope); // the distance needs only the origin and the angle

    // The flags are set by hand after the scope is assigned, so both lines are drawn wherever the
    // turned scope lies.
    PData::Lines lines = data.lxLines();
    for (PLine& line : lines)
        line.setInside(true);
    data.setLxLines(lines);
    m_view.setData(data);
    const auto& points = m_view.pointsItem()->points();
    ASSERT_EQ(points.size(), 2);
    EXPECT_NEAR(points.at(0).position.x(), 7, 1e-5) << "at 90 degrees the distance runs along y";
    EXPECT_NEAR(points.at(1).position.x(), 12, 1e-5);
}

TEST_F(Projection, LeavesOutDisabledSwitchedOffAndOutsideLines)
{
    // Each of the three flags is cleared on a different line, so each has to hide its line by
    // itself. Two of the five lines are left, and hidden ones cannot be selected either.
    PData data = smallProject();
    data = withLine(data, lineKey(0, 1), [](PLine& line) { line.setEnabled(false); });
    data = withLine(data, lineKey(0, 2), [](PLine& line) { line.setActive(false); }); // marked, still hidden
    data = withLine(data, lineKey(1, 1), [](PLine& line) { line.setInside(false); });
    m_view.setData(data);
    EXPECT_EQ(m_view.pointsItem()->points().size(), 2);
    EXPECT_EQ(m_view.linesInside(box(-100, -100, 100, 100)), keys({lineKey(0, 3), lineKey(0, 4)}));
}

TEST_F(Projection, AsksForTheMenusChoiceOverTheSelectedLines)
{
    m_view.setData(smallProject());
    const float x0 = smallProject().scope().xPosition();
    QSignalSpy enable(&m_view, &PViewWidget::s_enable);
    QSignalSpy mark(&m_view, &PViewWidget::s_mark);
    QSignalSpy copy(&m_view, &PViewWidget::s_copy);
    const QRectF firstTwo(QPointF(4 - x0, 1), QPointF(11 - x0, 3));

    // The choices stand for the menu entries in order: 0 requests disabling, 1 marking, 2
    // unmarking and 3 copying, while -1 closes the menu without a request. That gives one
    // s_enable, two s_mark and one s_copy.
    for (int choice : {0, 1, 2, 3, -1})
        selectRectangle(firstTwo, choice);
    const QSet<quint32> expected = keys({lineKey(0, 1), lineKey(0, 2)});
    ASSERT_EQ(enable.count(), 1);
    EXPECT_EQ(enable.at(0).at(0).value<QSet<quint32>>(), expected);
    EXPECT_FALSE(enable.at(0).at(1).toBool());
    ASSERT_EQ(mark.count(), 2);
    EXPECT_TRUE(mark.at(0).at(1).toBool());
    EXPECT_FALSE(mark.at(1).at(1).toBool());
    EXPECT_EQ(mark.at(1).at(0).value<QSet<quint32>>(), expected);
    ASSERT_EQ(copy.count(), 1);
    EXPECT_EQ(copy.at(0).at(0).value<QSet<quint32>>(), expected);

    // The answer 0 would raise a second s_enable if a menu did open, so the unchanged count shows
    // that the empty selection ended early.
    selectRectangle(QRectF(QPointF(100, 100), QPointF(200, 200)), 0); // no point: no menu, no request
    EXPECT_EQ(enable.count(), 1);
}

TEST_F(Projection, SelectsWithAPolygonWhenChosen)
{
    m_view.setData(smallProject());
    click(m_view, "m_polygonRadioButton");
    settle();
    auto* picker = qobject_cast<PPlotPolygonPicker*>(m_view.picker());
    ASSERT_TRUE(picker);
    EXPECT_EQ(m_view.findChildren<QwtPlotPicker*>().size(), 1) << "the rectangle tool is gone";
    const float x0 = smallProject().scope().xPosition();
    QSignalSpy copy(&m_view, &PViewWidget::s_copy);
    // Entry 3 is the copy request. At the points' depth of 2 the triangle reaches from 14.5 to
    // 15.5 before the shift by x0, so the neighbours at 10 and 20 stay outside.
    answerMenu(3);
    // A triangle over the third point only.
    emit picker->selected(QVector<QPointF>{{14 - x0, 1}, {16 - x0, 1}, {15 - x0, 3}, {14 - x0, 1}});
    ASSERT_EQ(copy.count(), 1);
    EXPECT_EQ(copy.at(0).at(0).value<QSet<quint32>>(), keys({lineKey(0, 3)}));
}

TEST_F(Projection, FitsTheFirstDataKeepsTheOperatorsViewAndFitsAgainOnAuto)
{
    m_view.setData(smallProject());
    m_view.plot()->replot();
    const QwtInterval fitted = shown(m_view.plot(), QwtPlot::xBottom);
    EXPECT_LE(fitted.minValue(), 4);
    EXPECT_GE(fitted.maxValue(), 26);

    // The range 100 to 200 lies far from the data, so a refit by the next setData() could not go
    // unnoticed.
    m_view.plot()->setAxisScale(QwtPlot::xBottom, 100, 200); // as the panner does
    m_view.setData(smallProject());
    EXPECT_DOUBLE_EQ(shown(m_view.plot(), QwtPlot::xBottom).minValue(), 100);

    click(m_view, "m_autoPushButton");
    const QwtPlot* plot = m_view.plot();
    const QwtInterval x = shown(plot, QwtPlot::xBottom);
    EXPECT_LE(x.minValue(), 4);
    // Metres per pixel on each axis. Their quotient is 1 when both axes have the same scale; the
    // tolerance of 5 percent allows for small differences.
    const double xScale = x.width() / plot->canvas()->width();
    const double yScale = shown(plot, QwtPlot::yLeft).width() / plot->canvas()->height();
    EXPECT_NEAR(yScale / xScale, 1, 0.05) << "a metre is as long down as across";
}

TEST_F(Projection, SizesThePointsFromTheSlider)
{
    auto& slider = child<QSlider>(m_view, "m_pointsSizeHorizontalSlider");
    EXPECT_EQ(slider.minimum(), 3);
    EXPECT_EQ(slider.maximum(), 30);
    EXPECT_EQ(m_view.pointsItem()->pointSize(), 5);
    // Both ends of the slider's range are tried, and the point size must follow at once, without
    // new data.
    slider.setValue(30);
    EXPECT_EQ(m_view.pointsItem()->pointSize(), 30);
    slider.setValue(3);
    EXPECT_EQ(m_view.pointsItem()->pointSize(), 3);
}

using Sounding = PlotView<PSoundingViewWidget>;

// Copies a curve into pairs of x and y, so that a whole curve can be compared in one expectation,
// including the order of its samples.
std::vector<std::pair<double, double>> samples(const QwtPlotCurve* curve)
{
    std::vector<std::pair<double, double>> points;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        points.emplace_back(curve->sample(int(i)).x(), curve->sample(int(i)).y());
    return points;
}

TEST_F(Sounding, PlotsTheValueAgainstThePseudoDepthAndMarksRedOnTop)
{
    m_view.setData(smallProject());
    EXPECT_THAT(samples(m_view.allCurve()),
                ElementsAre(std::pair(2.0, 10.0), std::pair(2.0, 20.0), std::pair(2.0, 40.0),
                            std::pair(2.0, 80.0), std::pair(4.0, 160.0)));
    // The marked line appears in both curves: the marked curve repeats its sample and does not
    // take it out of the other one.
    EXPECT_THAT(samples(m_view.markedCurve()), ElementsAre(std::pair(2.0, 20.0)));
    EXPECT_EQ(m_view.plot()->axisTitle(QwtPlot::yLeft).text(), "Resistivity [Ohm*m]");
    EXPECT_EQ(m_view.plot()->axisTitle(QwtPlot::xBottom).text(), "Pseudo-depth [m]");
    EXPECT_FALSE(m_view.magnifier()->isAxisEnabled(QwtPlot::yLeft)) << "the wheel zooms the depth only";
    settle();
    screenshot(m_view);
}

TEST_F(Sounding, ShowsOnlyFinitePositiveValues)
{
    // A logarithmic axis has no place for -10 or 0, and infinity would ruin its range, so one line
    // of four remains.
    PData data = projectOf({{lineKey(0, 1), {1, 0, 1}, -10},
                            {lineKey(0, 2), {2, 0, 1}, 0},
                            {lineKey(0, 3), {3, 0, 1}, INFINITY},
                            {lineKey(0, 4), {4, 0, 1}, 30}});
    m_view.setData(data);
    EXPECT_THAT(samples(m_view.allCurve()), ElementsAre(std::pair(1.0, 30.0)));
    // The box reaches up to 1e30, so it would catch any stray positive sample; the hidden lines
    // must not be selectable.
    EXPECT_EQ(m_view.linesInside(box(0, 0.001, 10, 1e30)), keys({lineKey(0, 4)}));
    m_view.plot()->replot();
    EXPECT_LT(shown(m_view.plot(), QwtPlot::yLeft).maxValue(), 1e4) << "no infinity stretches the axis";
}

TEST_F(Sounding, SaysUnavailableForValuesOtherThanResistivityAndChargeability)
{
    PData data = smallProject();
    auto& notice = child<QLabel>(m_view, "m_unavailableTextLabel");
    // Includes 99, a number far from the others, to show that an unexpected target ends in the
    // notice too. Returning to target 1 afterwards must bring the plot back.
    for (int target : {2, 3, 4, 5, 6, 99}) {
        data.setTarget(target);
        m_view.setData(data);
        EXPECT_TRUE(notice.isVisible()) << target;
        EXPECT_FALSE(m_view.plot()->isVisible()) << target;
    }
    data.setTarget(1);
    m_view.setData(data);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(m_view.plot()->isVisible());
    EXPECT_EQ(m_view.allCurve()->sample(0).y(), 1) << "chargeability, a tenth of 10";
}

TEST_F(Sounding, TestsAPolygonAsItIsDrawnOnTheLogarithmicAxis)
{
    // Straight on the screen from (10, 1) to (0, 100): a point at (4, 20) lies above that edge on the
    // logarithmic axis, though below it in plain values; (4, 10) lies inside either way.
    m_view.setData(projectOf({{lineKey(0, 1), {0, 0, 4}, 20}, {lineKey(0, 2), {1, 0, 4}, 10}}));
    // At depth 4 the slanted edge stands at 10 to the power 1.2, about 15.8, on the logarithmic
    // axis, but at 60.4 in plain values. Testing in plain values would therefore wrongly select
    // the line with 20 as well.
    EXPECT_EQ(m_view.linesInside(QPolygonF({{0, 1}, {10, 1}, {0, 100}, {0, 1}})), keys({lineKey(0, 2)}));
}

TEST_F(Sounding, FitsWhenItHadNoSamplesAndKeepsTheScalesOtherwise)
{
    m_view.setData(smallProject());
    // Automatic scaling being on is the sign of a fit. The decision depends on the samples held
    // before the delivery: none at first, so it fits; five at the second call, so the scales are
    // frozen.
    EXPECT_TRUE(m_view.plot()->axisAutoScale(QwtPlot::xBottom));
    m_view.setData(smallProject());
    EXPECT_FALSE(m_view.plot()->axisAutoScale(QwtPlot::xBottom));
    // Its one line is disabled, so this project delivers no samples at all.
    PData empty = withLine(projectOf({{lineKey(0, 1), {1, 0, 1}, 10}}), lineKey(0, 1),
                           [](PLine& line) { line.setEnabled(false); });
    m_view.setData(empty);
    EXPECT_FALSE(m_view.plot()->axisAutoScale(QwtPlot::yLeft))
        << "the axes stay after a delivery with samples";
    m_view.setData(smallProject());
    // The preceding delivery left the view without samples, so this one counts as a first delivery
    // again.
    EXPECT_TRUE(m_view.plot()->axisAutoScale(QwtPlot::yLeft)) << "the list was empty";
    click(m_view, "m_autoPushButton");
    EXPECT_TRUE(m_view.plot()->axisAutoScale(QwtPlot::xBottom));
}

TEST(Profiling, LevelsArePseudoDepthsToTheMillimetre)
{
    // Depths go to the nearest millimetre: 2.0004 falls back to 2.000 while 2.0006 rises to 2.001.
    // Lines whose depths differ by less than the rounding can thus share a level.
    EXPECT_FLOAT_EQ(levelOf(2.0004f), 2.0f);
    EXPECT_FLOAT_EQ(levelOf(2.0006f), 2.001f);
    EXPECT_FLOAT_EQ(levelOf(2.001f), 2.001f);
    EXPECT_FLOAT_EQ(levelOf(0), 0);
}

// Numbers the samples from 1 in the order given, so the expected orders below can be read as
// positions in the list.
QList<PProfilingSample> level(std::initializer_list<std::pair<float, float>> distancesValues)
{
    QList<PProfilingSample> samples;
    quint32 lx = 0;
    for (const auto& [distance, value] : distancesValues)
        samples << PProfilingSample{++lx, distance, value, 0, 0};
    return samples;
}

// Reduces the samples to their keys, because the NaN case could not be compared by value: NaN is
// unequal even to itself.
std::vector<quint32> order(const QList<PProfilingSample>& samples)
{
    std::vector<quint32> lxs;
    for (const PProfilingSample& sample : samples)
        lxs.push_back(sample.lx);
    return lxs;
}

TEST(Profiling, SortsByDistanceAndRunsOfNearNeighboursByValue)
{
    struct Case
    {
        const char* what;
        QList<PProfilingSample> samples;
        std::vector<quint32> expected;
    };
    // In the chain case the ends are 1.2 mm apart, but each step is 0.6 mm, so all three form one
    // run and are ordered 10, 20, 30, giving the keys 3, 2, 1.
    const Case cases[] = {
        {"by distance", level({{3, 1}, {1, 1}, {2, 1}}), {2, 3, 1}},
        {"closer than 1 mm: lower value first", level({{5, 40}, {5.0005f, 10}}), {2, 1}},
        {"a chain of near neighbours is one run", level({{0, 30}, {0.0006f, 20}, {0.0012f, 10}}), {3, 2, 1}},
        {"NaN last in its run", level({{1, NAN}, {1, 5}, {1, 2}}), {3, 2, 1}},
        {"1 mm apart is apart", level({{1.001f, 1}, {0, 9}}), {2, 1}},
    };
    for (const Case& c : cases) {
        // sortLevel() works in place and the cases are constant, so it gets a copy.
        QList<PProfilingSample> samples = c.samples;
        sortLevel(samples);
        EXPECT_EQ(order(samples), c.expected) << c.what;
    }
}

TEST(Profiling, TakesTheLogarithmOfEachValueOverTheFiniteMean)
{
    // The mean of 10 and 40 is 25. The stored result is log10(25 / 10) = 0.39794 and log10(25 /
    // 40) = -0.20412, so values below the mean come out positive.
    QList<PProfilingSample> samples = level({{0, 10}, {1, 40}});
    normaliseLevel(samples);
    EXPECT_NEAR(samples.at(0).value, 0.39794, 1e-5);
    EXPECT_NEAR(samples.at(1).value, -0.20412, 1e-5);

    // A lone value is its own mean, and the logarithm of 1 is 0.
    QList<PProfilingSample> single = level({{0, 7}});
    normaliseLevel(single);
    EXPECT_FLOAT_EQ(single.at(0).value, 0);

    QList<PProfilingSample> spoiled = level({{0, 10}, {1, 40}, {2, INFINITY}, {3, NAN}});
    normaliseLevel(spoiled);
    EXPECT_NEAR(spoiled.at(0).value, 0.39794, 1e-5) << "the mean is that of 10 and 40";
    // The infinite sample keeps its place in the list with a result that is not finite, which lets
    // later steps recognise it.
    EXPECT_FALSE(std::isfinite(spoiled.at(2).value));
}

using ProfilingView = PlotView<PProfilingViewWidget>;

TEST_F(ProfilingView, DisplacesEachPointByItsLogarithmicRatio)
{
    PData data = projectOf({{lineKey(0, 1), {5, 0, 3}, 10}, {lineKey(0, 2), {10, 0, 3}, 40, true}});
    // With these settings the displacement is the logarithm times 10 times the slider's
    // percentage: 0.39794 * 10 * 0.5 = 1.9897 for the value 10. The fixed scope keeps the numbers
    // easy to trace.
    PScope scope = data.scope();
    scope.setZPosition(0);
    scope.setZSize(10);
    data.setScope(scope);
    m_view.setData(data);
    ASSERT_EQ(child<QSlider>(m_view, "m_scaleFactorHorizontalSlider").value(), 50);
    const QVector<QPolygonF>& levels = m_view.levelsItem()->levels();
    ASSERT_EQ(levels.size(), 1);
    ASSERT_EQ(levels.at(0).size(), 2);
    EXPECT_NEAR(levels.at(0).at(0).y(), 3 + 1.9897, 1e-4);
    EXPECT_NEAR(levels.at(0).at(1).y(), 3 - 1.0206, 1e-4);
    ASSERT_EQ(m_view.markedCurve()->dataSize(), 1);
    EXPECT_NEAR(m_view.markedCurve()->sample(0).y(), 3 - 1.0206, 1e-4);
    // Qwt draws items with a higher z later, so the marked points end up on top of the level
    // curves.
    EXPECT_GT(m_view.markedCurve()->z(), m_view.levelsItem()->z());

    // Moving the slider must recompute the points from the samples already held: 100 doubles the
    // displacement to 3.9794, and 1 shrinks it to 0.039794.
    child<QSlider>(m_view, "m_scaleFactorHorizontalSlider").setValue(100);
    EXPECT_NEAR(m_view.levelsItem()->levels().at(0).at(0).y(), 3 + 3.9794, 1e-4) << "without new data";
    child<QSlider>(m_view, "m_scaleFactorHorizontalSlider").setValue(1);
    EXPECT_NEAR(m_view.levelsItem()->levels().at(0).at(0).y(), 3 + 0.039794, 1e-5);
}

TEST_F(ProfilingView, DrawsOneCurvePerLevelAndNeitherDrawsNorSelectsPointsWithoutAPlace)
{
    m_view.setData(smallProject());
    EXPECT_EQ(m_view.levelsItem()->levels().size(), 2);
    EXPECT_EQ(m_view.levelsItem()->levels().at(1).size(), 1);
    EXPECT_DOUBLE_EQ(m_view.levelsItem()->levels().at(1).at(0).y(), 4) << "a single sample lies on its level";

    // All four lines share one level, but 0 and infinity have no finite logarithmic ratio. The
    // same view is reused, so the second level of the earlier project must disappear.
    PData spoiled = projectOf({{lineKey(0, 1), {5, 0, 2}, 10},
                               {lineKey(0, 2), {6, 0, 2}, 40},
                               {lineKey(0, 3), {7, 0, 2}, 0},
                               {lineKey(0, 4), {8, 0, 2}, INFINITY}});
    m_view.setData(spoiled);
    ASSERT_EQ(m_view.levelsItem()->levels().size(), 1) << "fewer levels than before";
    EXPECT_EQ(m_view.levelsItem()->levels().at(0).size(), 2);
    // The box covers far more than the plot, so a point that is not drawn but could still be
    // selected would show up here.
    EXPECT_EQ(m_view.linesInside(box(-1e9, -1e9, 1e9, 1e9)), keys({lineKey(0, 1), lineKey(0, 2)}));
    m_view.plot()->replot();
    EXPECT_LT(shown(m_view.plot(), QwtPlot::yLeft).width(), 100);
}

TEST_F(ProfilingView, SelectsThePointsOfTheCurvesInsideARectangle)
{
    const PData data = smallProject();
    m_view.setData(data);
    const float x0 = data.scope().xPosition();
    QSignalSpy enable(&m_view, &PViewWidget::s_enable);
    // The height of 100 either way takes in any displacement, so distance alone decides: 10 and 15
    // are inside, 5 and 20 are not. Entry 0 turns the selection into s_enable.
    selectRectangle(QRectF(QPointF(9 - x0, -100), QPointF(16 - x0, 100)), 0);
    ASSERT_EQ(enable.count(), 1);
    EXPECT_EQ(enable.at(0).at(0).value<QSet<quint32>>(), keys({lineKey(0, 2), lineKey(0, 3)}))
        << "marked or not";
}

TEST_F(ProfilingView, ExaggeratesTheDepthByTheAspectRatio)
{
    m_view.setData(smallProject());
    auto& ratio = child<QComboBox>(m_view, "m_aspectRationComboBox");
    ASSERT_EQ(ratio.count(), 10);
    EXPECT_EQ(ratio.currentText(), "1");
    choose(m_view, "m_aspectRationComboBox", "3");
    const QwtPlot* plot = m_view.plot();
    const double xScale = shown(plot, QwtPlot::xBottom).width() / plot->canvas()->width();
    const double yScale = shown(plot, QwtPlot::yLeft).width() / plot->canvas()->height();
    // A ratio of 3 means that one pixel covers three times as many metres across as down.
    EXPECT_NEAR(xScale / yScale, 3, 0.1) << "a metre of depth is drawn three times as long";
    settle();
    screenshot(m_view);
}

TEST(PlotViews, DrawATwoLayerSurvey)
{
    const PData data = twoLayerProject();
    ASSERT_GT(data.lxLines().size(), 2000);
    PProjectionViewWidget projection;
    PSoundingViewWidget sounding;
    PProfilingViewWidget profiling;
    // The loop goes through the common base class, so all three views get the same treatment:
    // size, show, deliver, settle.
    for (PPlotViewWidget* view :
         std::initializer_list<PPlotViewWidget*>{&projection, &sounding, &profiling}) {
        view->resize(1024, 560);
        view->show();
        view->setData(data);
        settle();
        screenshot(*view);
    }
    EXPECT_EQ(projection.pointsItem()->points().size(), data.lxLines().size());
    EXPECT_EQ(sounding.allCurve()->dataSize(), size_t(data.lxLines().size()));
    // The lines are spread over many level curves, so their points are added up; the total shows
    // that no line was lost or drawn twice.
    int profiled = 0;
    for (const QPolygonF& level : profiling.levelsItem()->levels())
        profiled += level.size();
    EXPECT_EQ(profiled, data.lxLines().size());
}

TEST(ViewsHelp, EachViewOpensItsOwnPage)
{
    // Holds functions that create the views, not the views themselves, so each view exists just
    // for its own turn in the loop.
    const std::pair<std::function<QWidget*()>, QString> views[] = {
        {[] { return new PGroupsViewWidget; }, "Groups"},
        {[] { return new PProjectionViewWidget; }, "Projection"},
        {[] { return new PSoundingViewWidget; }, "Sounding"},
        {[] { return new PProfilingViewWidget; }, "Profiling"},
        {[] { return new PWorldViewWidget; }, "World"},
    };
    for (const auto& [make, heading] : views) {
        const std::unique_ptr<QWidget> view(make());
        view->show();
        Operator user;
        // Registered before the click, since the handler has to be waiting when the dialog
        // appears. The heading must fill a line of its own in the page, so a mention within a
        // sentence does not count.
        user.expect<HelpDialog>([heading = heading](HelpDialog& dialog) {
            EXPECT_TRUE(child<QTextBrowser>(dialog).toPlainText().contains("\n" + heading + "\n"))
                << qPrintable(heading);
            dialog.reject();
        });
        click(*view, "m_helpToolButton");
        // Without this check a button that opened no dialog would pass, because the expectations
        // inside the handler would simply not run.
        EXPECT_TRUE(user.isDone()) << qPrintable(heading);
    }
}

} // namespace
