/*
 * Checks the vertices and colours that the drawables compute on the processor, before anything
 * goes to the graphics card. Each setter fills plain vectors, which the tests read back and
 * compare with coordinates worked out by hand. A draw without a context has to return without
 * calling OpenGL, so the geometry can be prepared and tested apart from any widget.
 */
#include "processing/world/WAxes.h"
#include "processing/world/WBox.h"
#include "processing/world/WFloor.h"
#include "processing/world/WPoints.h"
#include "widgets/Measures.h"

#include <QMatrix4x4>
#include <QOpenGLContext>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

// These tests run without a current OpenGL context: geometry must not need one.

namespace {

using Vertices = QVector<QVector3D>;

MATCHER_P(NearVertices, expected, "")
{
    // The sizes are compared first because the loop indexes both lists with the same i.
    if (arg.size() != expected.size())
        return false;
    for (int i = 0; i < arg.size(); ++i) {
        if ((arg.at(i) - expected.at(i)).length() > 1e-4f) {
            *result_listener << "vertex " << i << " is (" << arg.at(i).x() << ", " << arg.at(i).y() << ", "
                             << arg.at(i).z() << ")";
            return false;
        }
    }
    return true;
}

} // namespace

TEST(WObject, DrawsNothingAndCallsNoOpenGLWithoutAContext)
{
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    // Box, floor and points get something to draw, so it is the missing context that has to stop
    // draw(), not an empty vertex list.
    WAxes axes;
    WBox box;
    box.setFace(true);
    box.setGeometry(1, 1, 1, 0, 0, 0, 0);
    WFloor floor;
    floor.setGeometry(0, 1, 0, 1, 0, 0.5f);
    WPoints points;
    points.setPoints({{0, 0, 0}}, {Qt::red});
    // OpenGL functions that were never resolved would crash here.
    for (WObject* object : std::initializer_list<WObject*>{&axes, &box, &floor, &points})
        object->draw(QMatrix4x4());
}

TEST(WBox, AxisAlignedBoxStartsAtItsPosition)
{
    WBox box;
    box.setGeometry(2, 3, 4, 10, 20, 30, 0);
    EXPECT_THAT(box.nearLoop(),
                NearVertices(Vertices{{10, 20, 30}, {12, 20, 30}, {12, 23, 30}, {10, 23, 30}}));
    EXPECT_THAT(box.farLoop(),
                NearVertices(Vertices{{10, 20, 34}, {12, 20, 34}, {12, 23, 34}, {10, 23, 34}}));
    // Each two vertices in a row are one edge from the near loop to the far loop. The corners come
    // row by row here, not around the box as in the loops.
    EXPECT_THAT(box.edges(), NearVertices(Vertices{{10, 20, 30},
                                                   {10, 20, 34},
                                                   {12, 20, 30},
                                                   {12, 20, 34},
                                                   {10, 23, 30},
                                                   {10, 23, 34},
                                                   {12, 23, 30},
                                                   {12, 23, 34}}));
    // The face is the side at the box's minimum y, the one turned to a camera that starts in front
    // of the data.
    EXPECT_THAT(box.face(), NearVertices(Vertices{{10, 20, 30}, {12, 20, 30}, {12, 20, 34}, {10, 20, 34}}));
}

TEST(WBox, TurnsCounterClockwiseAboutItsOriginCorner)
{
    WBox box;
    // The position stays fixed while the sizes turn: x points to +y and y to -x, so the opposite
    // corner is at (10 - 3, 20 + 2) = (7, 22).
    box.setGeometry(2, 3, 1, 10, 20, 0, 90);
    // The box's x direction now points along world +y.
    EXPECT_THAT(box.nearLoop(), NearVertices(Vertices{{10, 20, 0}, {10, 22, 0}, {7, 22, 0}, {7, 20, 0}}));
    EXPECT_THAT(box.face(), NearVertices(Vertices{{10, 20, 0}, {10, 22, 0}, {10, 22, 1}, {10, 20, 1}}));

    // The other way round, x points to -y and y to +x: (10 + 3, 20 - 2) = (13, 18).
    box.setGeometry(2, 3, 1, 10, 20, 0, -90);
    EXPECT_THAT(box.nearLoop(), NearVertices(Vertices{{10, 20, 0}, {10, 18, 0}, {13, 18, 0}, {13, 20, 0}}));
}

TEST(WBox, FaceIsTheEdgeColourAtOneFifthOpacity)
{
    WBox box;
    box.setColor(QColor(255, 255, 0, 51));
    EXPECT_EQ(box.edgeColor(), QVector4D(1, 1, 0, 0.2f));
    box.setColor(QColor(160, 160, 164));
    EXPECT_EQ(box.edgeColor(), QVector4D(160.0f / 255, 160.0f / 255, 164.0f / 255, 1));
    EXPECT_EQ(box.faceColor(), QVector4D(160.0f / 255, 160.0f / 255, 164.0f / 255, 0.2f));
}

TEST(WFloor, DrawsNoLineOnTheMinimumEdges)
{
    WFloor floor;
    // Lines run from minimum + step up to and including the maximum: x = 0.5, 1, 1.5, 2 and y =
    // 0.5, 1. These six lines are twelve vertices, two to a line.
    floor.setGeometry(0, 2, 0, 1, 5, 0.5f);
    EXPECT_EQ(floor.lines(), (Vertices{{0.5f, 0, 5},
                                       {0.5f, 1, 5},
                                       {1, 0, 5},
                                       {1, 1, 5},
                                       {1.5f, 0, 5},
                                       {1.5f, 1, 5},
                                       {2, 0, 5},
                                       {2, 1, 5},
                                       {0, 0.5f, 5},
                                       {2, 0.5f, 5},
                                       {0, 1, 5},
                                       {2, 1, 5}}));

    floor.setColor(QColor(0, 255, 0, 255));
    EXPECT_EQ(floor.color(), QVector4D(0, 1, 0, 1));
}

TEST(WFloor, UnusableBoundsOrStepGiveNoLines)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float minX, maxX, minY, maxY, step;
    };
    const Case cases[] = {
        {0, 1, 0, 1, 2},      // the step is larger than both extents
        {0, 0, 0, 0, 0},      // a project whose bounds were never set
        {0, 1, 0, 1, -0.1f},  //
        {0, 1, 0, 1, nan},    //
        {0, inf, 0, 1, 0.1f}, //
        {-inf, 1, 0, 1, 0.1f}, {0, 1, nan, 1, 0.1f},
    };
    WFloor floor;
    for (const Case& c : cases) {
        // Usable bounds go in first, so an empty result also proves that the old lines were
        // dropped.
        floor.setGeometry(0, 1, 0, 1, 0, 0.5f);
        floor.setGeometry(c.minX, c.maxX, c.minY, c.maxY, 0, c.step);
        EXPECT_TRUE(floor.lines().isEmpty()) << c.minX << " " << c.maxX << " " << c.step;
    }
}

TEST(WFloor, EndsWhereTheStepNoLongerAdvancesACoordinate)
{
    // All foci at x = 5000: the bounds are widened by 1 mm, and a tenth of the y extent is below the
    // resolution of single precision at 5000.
    WFloor floor;
    // Near 5000 neighbouring floats are about 0.0005 apart, so adding 0.0002 rounds back to the
    // same x. A loop that waits for x to pass the maximum would never end.
    floor.setGeometry(4999.999f, 5000.001f, -0.001f, 0.001f, 0, 0.0002f);
    const Vertices& lines = floor.lines();
    ASSERT_FALSE(lines.isEmpty());
    // At most one line along x and, with 0.002 / 0.0002 = 10 steps and one more for rounding,
    // eleven along y; each has two vertices.
    EXPECT_LE(lines.size(), 2 * (1 + 11));
    for (const QVector3D& vertex : lines) {
        EXPECT_GE(vertex.x(), 4999.999f);
        EXPECT_LE(vertex.x(), 5000.001f);
    }
}

TEST(WPoints, ColoursArePerPointAndPositionsWithoutOneAreLeftOut)
{
    WPoints points;
    points.setPoints({{1, 2, 3}, {4, 5, 6}}, {QColor(255, 0, 0), QColor(0, 51, 255, 102)});
    EXPECT_EQ(points.positions(), (Vertices{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(points.colors(), (QVector<QVector4D>{{1, 0, 0, 1}, {0, 0.2f, 1, 0.4f}}));

    // The shorter list decides: with one colour for two positions the second point is dropped,
    // which keeps both lists the same length.
    points.setPoints({{1, 2, 3}, {4, 5, 6}}, {QColor(128, 128, 128)});
    EXPECT_EQ(points.positions(), (Vertices{{1, 2, 3}}));
    EXPECT_EQ(points.colors().size(), 1);
}

TEST(WPoints, SizeIsAtLeastOnePixelAndAtMostThreeCheckBoxes)
{
    WPoints points;
    EXPECT_EQ(points.pointSize(), 5);
    // The upper limit depends on the height of a check box in the current style, so it is
    // computed: 20 pixels would give 60.
    const auto cap = quint8(3 * checkBoxHeight());
    for (const auto& [size, stored] :
         {std::pair<quint8, quint8>{0, 1}, {1, 1}, {7, 7}, {cap, cap}, {255, cap}}) {
        points.setPointSize(size);
        EXPECT_EQ(points.pointSize(), stored) << int(size);
    }
}
