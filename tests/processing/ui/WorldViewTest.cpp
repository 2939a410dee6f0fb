/*
 * Drives a shown PWorldViewWidget with clicks, the wheel and the control signals of its inner
 * world, then reads back its drawables, camera and edited scope. The drawables exist only after
 * the first show, so the fixture waits for s_shown before it hands over the project data. Scope
 * edits act on a copy inside the view. Accepting a changed copy emits a request, and the new scope
 * returns to the view as data through a command and the workspace.
 */
#include "ViewProjects.h"
#include "processing/ui/PWorkSpace.h"
#include "processing/ui/commands/PScopeCommand.h"
#include "processing/ui/views/PWorldViewWidget.h"
#include "processing/world/WBox.h"
#include "processing/world/WFloor.h"
#include "processing/world/WOpenGLWidget.h"
#include "processing/world/WPoints.h"
#include "support/Gui.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSlider>
#include <QUndoStack>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace {

/// A world view after its first show, as the processing window has it: the window hears s_shown once and
/// only then sends the data.
class World : public testing::Test
{
protected:
    void SetUp() override
    {
        // Queued, so the count rises from the event loop once show() has returned. That is why the
        // check below has to wait for it.
        QObject::connect(
            &m_view, &PWorldViewWidget::s_shown, &m_view, [this] { ++m_heard; }, Qt::QueuedConnection);
        EXPECT_EQ(m_view.insidePoints(), nullptr);
        m_view.resize(1024, 560);
        m_view.show();
        ASSERT_TRUE(waitUntil([this] { return m_heard == 1; }));
        ASSERT_NE(m_view.insidePoints(), nullptr);
        m_view.setData(m_data);
    }

    // Emits the world's own signal, so an edit needs no key, mouse button or frame. The tests look
    // at the result right after the call, so the view has to react before this returns.
    void control(WControls controls) { emit m_view.world()->s_controls(controls); }

    static WControls accept()
    {
        WControls controls;
        controls.setAccept();
        return controls;
    }

    static WControls discard()
    {
        WControls controls;
        controls.setDiscard();
        return controls;
    }

    PData m_data = smallProject();
    PWorldViewWidget m_view;
    int m_heard = 0;
};

TEST_F(World, OnlyTheFirstShowIsHeard)
{
    const WPoints* points = m_view.insidePoints();
    // This spy connects after the first show, so its count of 1 is the second show alone. The
    // receiver from SetUp must not hear that one, or a window would send its data again.
    QSignalSpy shown(&m_view, &PWorldViewWidget::s_shown);
    m_view.hide();
    m_view.show();
    settle();
    EXPECT_EQ(shown.count(), 1) << "it is still emitted";
    EXPECT_EQ(m_heard, 1);
    EXPECT_EQ(m_view.insidePoints(), points) << "the drawables are made once";
}

TEST_F(World, StartsInFrontOfTheNearEdgeOfTheData)
{
    const PBounds& bounds = m_data.bounds();
    const WCamera& camera = m_view.world()->camera();
    // The camera holds the negated eye; the eye of the display frame is world (x, -y, z).
    EXPECT_FLOAT_EQ(-camera.x(), (bounds.minX() + bounds.maxX()) / 2);
    // The eye stands off by twice the depth of the data: with minY = 0 and depths from 0 to 10 m
    // it is at world y = -20.
    EXPECT_FLOAT_EQ(camera.y(), bounds.minY() - 2 * (bounds.maxZ() - bounds.minZ()))
        << "eye in front of minY";
    EXPECT_FLOAT_EQ(-camera.z(), (bounds.minZ() + bounds.maxZ()) / 2);
    // The slider counts thousandths of the longer horizontal extent, so the speed suits the
    // survey: for 50 m a unit is 0.05 m, and the initial 8 gives 0.4 m.
    const float unit = std::max(bounds.maxX() - bounds.minX(), bounds.maxY() - bounds.minY()) / 1000;
    EXPECT_FLOAT_EQ(m_view.world()->cameraSpeed(), 8 * unit);

    child<QSlider>(m_view, "m_speedHorizontalSlider").setValue(16);
    EXPECT_FLOAT_EQ(m_view.world()->cameraSpeed(), 16 * unit);

    // Later data and a flight leave the start where it was; Return goes back there.
    PData moved = projectOf({{lineKey(0, 1), {500, 300, 50}, 10}});
    // The focus at x = 500 would shift the middle of the bounds, so an unchanged camera x shows
    // that the first data alone set the start.
    m_view.setData(moved);
    EXPECT_FLOAT_EQ(-camera.x(), (bounds.minX() + bounds.maxX()) / 2);
    m_view.world()->setCameraPosition({1, 2, 3});
    click(m_view, "m_returnPushButton");
    EXPECT_FLOAT_EQ(camera.y(), bounds.minY() - 2 * (bounds.maxZ() - bounds.minZ()));
}

TEST_F(World, ShowsTheLinesOfSwitchedOnGroupsInsideAndOutsideTheScopeAndTheElectrodes)
{
    // The project begins with five points inside the scope. One moves outside, and the line not
    // enabled and the line not active appear in neither set, which leaves 5 - 1 - 2 = 2 inside.
    PData data = smallProject();
    PData::Lines lines = data.lxLines();
    lines[lineKey(0, 1)].setInside(false);
    lines[lineKey(0, 2)].setEnabled(false);
    lines[lineKey(1, 1)].setActive(false);
    data.setLxLines(lines);
    m_view.setData(data);
    EXPECT_THAT(m_view.insidePoints()->positions(),
                testing::ElementsAre(QVector3D(15, 0, 2), QVector3D(20, 0, 2)));
    EXPECT_THAT(m_view.outsidePoints()->positions(), testing::ElementsAre(QVector3D(5, 0, 2)));
    // Line (0, 3) now supplies the first inside point, so colours have to be filtered in step with
    // the positions.
    EXPECT_EQ(m_view.insidePoints()->colors().first(), colorVector(lines[lineKey(0, 3)].color()));
    EXPECT_EQ(m_view.electrodePoints()->positions().size(), 10);
    EXPECT_EQ(m_view.electrodePoints()->colors().first(), colorVector(Qt::darkGray));
    EXPECT_FALSE(m_view.floor()->lines().isEmpty());
    EXPECT_EQ(m_view.boundsBox()->edgeColor(), colorVector(Qt::gray));
    EXPECT_EQ(m_view.scopeBox()->edgeColor(), colorVector(Qt::yellow));
    EXPECT_EQ(m_view.editedBox()->edgeColor(), colorVector(Qt::green));

    // Each of these boxes starts ticked. The floor follows the bounds box, so three clicks hide
    // four drawables.
    click(m_view, "m_outsideCheckBox");
    click(m_view, "m_boundsCheckBox");
    click(m_view, "m_electrodesCheckBox");
    EXPECT_FALSE(m_view.outsidePoints()->isVisible());
    EXPECT_FALSE(m_view.boundsBox()->isVisible());
    EXPECT_FALSE(m_view.floor()->isVisible());
    EXPECT_FALSE(m_view.electrodePoints()->isVisible());
    click(m_view, "m_electrodesCheckBox");
    EXPECT_TRUE(m_view.electrodePoints()->isVisible());
    EXPECT_EQ(m_view.electrodePoints()->positions().size(), 10);
}

TEST_F(World, EditsACopyOfTheScopeStepByStep)
{
    const PScope scope = m_data.scope();
    // Only the moves use this step. A resize is relative, so a size of 10 becomes 10.1 or 9.9, and
    // a rotation takes its degrees from the slider, which starts at 8.
    const float step = 0.5f;
    struct Case
    {
        const char* what;
        WControls controls;
        std::function<void(PScope&)> expected;
    };
    const Case cases[] = {
        {"move x", WControls(step, WControls::X, WControls::Move, 0),
         [&](PScope& s) { s.setXPosition(s.xPosition() + step); }},
        {"move y back", WControls(step, WControls::Y, WControls::Move, 1),
         [&](PScope& s) { s.setYPosition(s.yPosition() - step); }},
        {"grow x", WControls(step, WControls::X, WControls::Resize, 0),
         [](PScope& s) { s.setXSize(s.xSize() * 1.01f); }},
        {"shrink y", WControls(step, WControls::Y, WControls::Resize, 1),
         [](PScope& s) { s.setYSize(s.ySize() * 0.99f); }},
        {"rotate by the slider's degrees", WControls(step, WControls::Z, WControls::Rotate, 0),
         [](PScope& s) { s.setAngle(s.angle() + 8); }},
        {"turn", WControls(step, WControls::Z, WControls::Turn, 0), [](PScope& s) { s.turn(true); }},
    };
    for (const Case& c : cases) {
        // Discarding resets the copy to the project's scope; without it the edits of earlier cases
        // would add up.
        control(discard());
        EXPECT_FALSE(m_view.editedBox()->isVisible());
        control(c.controls);
        PScope expected = scope;
        c.expected(expected);
        EXPECT_FALSE(m_view.editedScope().differs(expected)) << c.what;
        EXPECT_TRUE(m_view.editedBox()->isVisible()) << c.what;
    }
    control(discard());
    EXPECT_FALSE(m_view.editedScope().differs(scope));
}

TEST_F(World, RotationStopsAtAHalfTurnAndATurnIsUndoneByTheOtherWay)
{
    const PScope scope = m_data.scope();
    // 30 rotations of 8 degrees would make 240, so the angle has to be held at 180 and not wrap to
    // a negative one.
    for (int i = 0; i < 30; ++i)
        control(WControls(1, WControls::Z, WControls::Rotate, 0));
    EXPECT_FLOAT_EQ(m_view.editedScope().angle(), 180);
    // From 180 to -180 takes 360 / 8 = 45 rotations; the other 15 must change nothing.
    for (int i = 0; i < 60; ++i)
        control(WControls(1, WControls::Z, WControls::Rotate, 1));
    EXPECT_FLOAT_EQ(m_view.editedScope().angle(), -180);

    control(discard());
    control(WControls(1, WControls::Z, WControls::Turn, 0));
    control(WControls(1, WControls::Z, WControls::Turn, 1));
    EXPECT_FALSE(m_view.editedScope().differs(scope));
}

TEST_F(World, AcceptingAChangedScopeBecomesAnUndoableCommand)
{
    // The window's road: the request becomes a command, and the workspace sends the new data back.
    PWorkSpace workSpace(m_data, nullptr);
    QUndoStack stack;
    QObject::connect(&workSpace, &PWorkSpace::s_data, &m_view, &PWorldViewWidget::setData);
    // push() takes ownership of the command and runs its redo() at once, so the workspace and the
    // view are up to date when control(accept()) returns.
    QObject::connect(&m_view, &PViewWidget::s_scope, &m_view,
                     [&](const PScope& scope) { stack.push(new PScopeCommand(&workSpace, scope, "World")); });
    QSignalSpy requests(&m_view, &PViewWidget::s_scope);

    // Accepting an untouched copy ends the edit without a request, which keeps empty entries off
    // the undo stack.
    control(accept());
    EXPECT_EQ(requests.count(), 0) << "nothing changed";
    EXPECT_FALSE(m_view.editedBox()->isVisible());

    const PScope before = m_data.scope();
    // Two moves of 2 m gather in the copy and leave as one request, so a single undo takes back
    // all 4 m.
    control(WControls(2, WControls::X, WControls::Move, 0));
    control(WControls(2, WControls::X, WControls::Move, 0));
    control(accept());
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FLOAT_EQ(workSpace.data().scope().xPosition(), before.xPosition() + 4);
    EXPECT_EQ(m_view.scopeBox()->nearLoop(), m_view.editedBox()->nearLoop()) << "both boxes at the new place";
    EXPECT_FALSE(workSpace.data().lxLines()[lineKey(0, 1)].isInside()) << "x = 5 m is now left of the scope";

    // Undo uses the same road: the data with the old scope reach the view, which resets its copy
    // and has all five points inside again.
    stack.undo();
    EXPECT_FALSE(workSpace.data().scope().differs(before));
    EXPECT_FALSE(m_view.editedScope().differs(before));
    EXPECT_EQ(m_view.insidePoints()->positions().size(), 5);
}

TEST_F(World, TheWheelSizesThePoints)
{
    // A delta of 120 is one notch of a common wheel and changes the size by one pixel, from the
    // default 5 to 6.
    const auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(10, 10), m_view.mapToGlobal(QPoint(10, 10)), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_view, &event);
        EXPECT_TRUE(event.isAccepted());
    };
    wheel(120);
    EXPECT_EQ(m_view.insidePoints()->pointSize(), 6);
    EXPECT_EQ(m_view.electrodePoints()->pointSize(), 6);
    // Ten notches down from 6 would pass zero, and the size is an unsigned byte, so without a
    // lower bound it could wrap to a huge point.
    for (int i = 0; i < 10; ++i)
        wheel(-120);
    EXPECT_EQ(m_view.outsidePoints()->pointSize(), 1) << "a size of 1 stays 1";
    screenshot(m_view);
}

} // namespace

namespace {

TEST(WorldSurvey, ShowsATwoLayerSurveyFromTheFront)
{
    PWorldViewWidget view;
    int heard = 0;
    QObject::connect(
        &view, &PWorldViewWidget::s_shown, &view, [&heard] { ++heard; }, Qt::QueuedConnection);
    view.resize(1024, 560);
    view.show();
    ASSERT_TRUE(waitUntil([&heard] { return heard == 1; }));
    const PData data = twoLayerProject();
    view.setData(data);
    // One point for each line of the project: none may be left out or fall outside the scope.
    EXPECT_EQ(view.insidePoints()->positions().size(), data.lxLines().size());
    settle();
    screenshot(view);
}

} // namespace
