/*
 * Feeds one project with measured, zero and not-measured chargeabilities to the Projection, World,
 * Sounding and Profiling views and to the lines table, then compares how each treats the same
 * line. The cases array drives both sides: mixedProject() turns it into data, and the test loop
 * looks up the expected look by the same index. Levels of the Profiling view are checked last,
 * since there a bad value could also shift the points of good ones.
 */
#include "ViewProjects.h"
#include "processing/ui/views/PLevelsPlotItem.h"
#include "processing/ui/views/PLinesTableModel.h"
#include "processing/ui/views/PPointsPlotItem.h"
#include "processing/ui/views/PProfilingViewWidget.h"
#include "processing/ui/views/PProjectionViewWidget.h"
#include "processing/ui/views/PSoundingViewWidget.h"
#include "processing/ui/views/PWorldViewWidget.h"
#include "processing/world/WObject.h"
#include "processing/world/WPoints.h"
#include "support/Gui.h"

#include <QBrush>
#include <QPixmap>

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

namespace {

/// How a view draws a line: in a colour of the scale, in the black of a value at or below zero, or as a
/// hollow ring that no colour scheme has, for a value that was not measured.
enum class Look { Scale, Black, Hollow };

// One line of the project and the look expected of it. The array order has to match the order in
// which the views list their lines, because the test pairs them by index.
struct Case
{
    const char* what;
    quint32 lx;
    QVector3D focus;
    float chargeability;
    Look look;
};

// Chargeability shown. The lines at 2 m make one profiling level; the not-measured ones must stay out of it.
const Case cases[] = {
    {"measured", lineKey(0, 1), {5, 0, 2}, 10, Look::Scale},
    {"measured", lineKey(0, 2), {10, 0, 2}, 40, Look::Scale},
    {"no-value mark", lineKey(0, 3), {15, 0, 2}, FLT_MAX, Look::Hollow},
    {"NaN", lineKey(0, 4), {20, 0, 2}, NAN, Look::Hollow},
    {"zero", lineKey(1, 1), {25, 0, 4}, 0, Look::Black}, // a line keeps the size of a chargeability only
    {"measured deeper", lineKey(1, 2), {30, 0, 4}, 2, Look::Scale},
};

PData mixedProject()
{
    // Every line gets the same ordinary resistivity of 100, so the chargeability set below is what
    // makes the cases differ.
    QList<LineSpec> lineSpecs;
    for (const Case& test : cases)
        lineSpecs << LineSpec{test.lx, test.focus, 100};
    PData data = projectOf(lineSpecs);
    // This is a copy of the lines: the changes reach the project through setLxLines().
    PData::Lines lines = data.lxLines();
    for (const Case& test : cases)
        lines[test.lx].setChargeability(test.chargeability);
    data.setLxLines(lines);
    PScope scope = data.scope();
    scope.setZPosition(0);
    scope.setZSize(10);
    data.setScope(scope);
    // Target 1 makes chargeability the displayed value; the views would otherwise not be tested on
    // the values of the cases.
    data.setTarget(1);
    return data;
}

TEST(NotMeasuredValues, EveryViewDrawsThemApartFromEveryColourAndLeavesThemOutOfLevelsAndSoundings)
{
    const PData data = mixedProject();

    PProjectionViewWidget projection;
    projection.setData(data);
    const QVector<PPointsPlotItem::Point>& points = projection.pointsItem()->points();

    PWorldViewWidget world;
    int shown = 0;
    // The queued connection counts from the event loop, after the code that emitted s_shown has
    // returned. Data is delivered once that has happened.
    QObject::connect(
        &world, &PWorldViewWidget::s_shown, &world, [&] { ++shown; }, Qt::QueuedConnection);
    world.resize(1024, 560);
    world.show();
    ASSERT_TRUE(waitUntil([&] { return shown == 1; }));
    world.setData(data);
    const WPoints& worldPoints = *world.insidePoints();

    PLinesTableModel table;
    table.setLines(data.lxLines(), false);

    PSoundingViewWidget sounding;
    sounding.setData(data);
    // The polygon spans x from -1e9 to 1e9. Its lower edge is just above zero because the value
    // axis is logarithmic and has no place for zero.
    const QSet<quint32> sounded = sounding.linesInside(QPolygonF(QRectF(-1e9, 1e-30, 2e9, 1e38)));

    // The loop indexes all three containers with the case index, so a differing size has to stop
    // the test here.
    ASSERT_EQ(points.size(), int(std::size(cases)));
    ASSERT_EQ(worldPoints.positions().size(), int(std::size(cases)));
    ASSERT_EQ(table.rowCount(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& test = cases[i];
        const QColor color = data.lxLines().value(test.lx).color();
        const QModelIndex cell = table.index(i, 2);
        const QVariant background = cell.data(Qt::BackgroundRole);
        const QPixmap ring = cell.data(Qt::DecorationRole).value<QPixmap>();
        switch (test.look) {
        case Look::Scale:
            EXPECT_TRUE(color.isValid() && color != QColor(Qt::black)) << test.what;
            EXPECT_EQ(points.at(i).color.rgb(), color.rgb()) << test.what;
            EXPECT_EQ(worldPoints.colors().at(i), colorVector(color)) << test.what;
            EXPECT_EQ(background.value<QBrush>().color(), color) << test.what;
            break;
        case Look::Black:
            EXPECT_EQ(points.at(i).color.rgb(), QColor(Qt::black).rgb()) << test.what;
            EXPECT_EQ(worldPoints.colors().at(i), colorVector(Qt::black)) << test.what;
            EXPECT_EQ(background.value<QBrush>().color(), QColor(Qt::black)) << test.what;
            break;
        case Look::Hollow:
            // An invalid colour is how a Projection point says it is hollow; the World view uses a
            // separate flag of 1.0 or 0.0, and the table a pixmap in place of the background.
            EXPECT_FALSE(points.at(i).color.isValid()) << test.what << ": a hollow ring in Projection";
            EXPECT_FALSE(background.isValid()) << test.what << ": no colour in the table";
            break;
        }
        const bool hollow = test.look == Look::Hollow;
        EXPECT_EQ(worldPoints.hollows().at(i), hollow ? 1.0F : 0.0F) << test.what;
        EXPECT_EQ(!ring.isNull(), hollow) << test.what << ": the ring of the table";
        // Zero is drawn black elsewhere, yet it is missing from Sounding just like the values that
        // were not measured.
        EXPECT_EQ(sounded.contains(test.lx), test.look == Look::Scale) << test.what << " in Sounding";
    }

    // Only the measured values make the level's mean: 10 and 40 lie where they would alone.
    PProfilingViewWidget profiling;
    profiling.setData(data);
    const QVector<QPolygonF>& levels = profiling.levelsItem()->levels();
    ASSERT_FALSE(levels.isEmpty());
    // Four lines lie at 2 m, but two of them carry no measured value and must not add a point.
    ASSERT_EQ(levels.at(0).size(), 2) << "no point for a value that was not measured";
    EXPECT_NEAR(levels.at(0).at(0).y(), 2 + 1.9897, 1e-4);
    EXPECT_NEAR(levels.at(0).at(1).y(), 2 - 1.0206, 1e-4);
    // The two points lie at y 3.9897 and 0.9794, inside the rectangle. The measured line at 4 m
    // also fits its height and is left out by the right edge at 18.
    EXPECT_EQ(profiling.linesInside(QPolygonF(QRectF(0, 0, 18, 10))),
              (QSet<quint32>{lineKey(0, 1), lineKey(0, 2)}));
}

} // namespace
