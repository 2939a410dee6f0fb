/*
 * Checks the arithmetic of the flight camera and of the held keys, without a widget or OpenGL.
 * WCamera turns and moves, and its translation is compared with values worked out by hand. WKeys
 * collects presses, and step(), called once per frame, turns them into camera movement in fly mode
 * or into a list of scope controls in scope mode. In fly mode that list stays empty; in scope mode
 * the camera stays put.
 */
#include "processing/world/WCamera.h"
#include "processing/world/WKeys.h"

#include <gmock/gmock.h>

#include <tuple>

namespace {

// Sines and cosines of right angles are not exact in single precision, so a coordinate meant to be
// 0 may come out as a tiny number.
constexpr float tolerance = 1e-5f;

void expectTranslation(const WCamera& camera, const QVector3D& expected, const std::string& what)
{
    EXPECT_NEAR(camera.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(camera.y(), expected.y(), tolerance) << what;
    EXPECT_NEAR(camera.z(), expected.z(), tolerance) << what;
}

/// A camera at the origin of the display frame, turned by whole degrees.
WCamera turnedCamera(float yaw, float pitch)
{
    WCamera camera;
    camera.turnYaw(yaw);
    camera.turnPitch(pitch);
    return camera;
}

using Control =
    std::tuple<float, int, int, int, bool, bool>; // step, axis, operation, negative, accept, discard

// Spreads the fields out so that whole lists compare with one ==. The order must match Control:
// axis, operation and negative are all integers there, and a swap would still compile.
QVector<Control> asTuples(const QVector<WControls>& controls)
{
    QVector<Control> tuples;
    for (const WControls& c : controls)
        tuples.append({c.step(), c.axis(), c.operation(), c.negative(), c.accept(), c.discard()});
    return tuples;
}

} // namespace

TEST(WCamera, MovesAlongTheViewDirection)
{
    struct Case
    {
        const char* name;
        float yaw, pitch;
        void (WCamera::*move)(bool);
        bool fast;
        QVector3D translation;
    };
    // The translation is the negated eye in the display frame, whose y is the negated world y. A
    // step forward to world y = 1 is therefore +1 in y, while a step to the left is +1 in x. World
    // z points down, so moving up gives +1 in z. Forward follows the pitch, but up stays vertical
    // even when the camera looks straight down.
    const Case cases[] = {
        {"forward", 0, 0, &WCamera::moveForward, false, {0, 1, 0}},
        {"forward fast", 0, 0, &WCamera::moveForward, true, {0, 2, 0}},
        {"backward", 0, 0, &WCamera::moveBackward, false, {0, -1, 0}},
        {"left", 0, 0, &WCamera::moveLeft, false, {1, 0, 0}},
        {"right fast", 0, 0, &WCamera::moveRight, true, {-2, 0, 0}},
        {"up", 0, 0, &WCamera::moveUp, false, {0, 0, 1}},
        {"down", 0, 0, &WCamera::moveDown, false, {0, 0, -1}},
        {"forward turned left", 90, 0, &WCamera::moveForward, false, {1, 0, 0}},
        {"left turned left", 90, 0, &WCamera::moveLeft, false, {0, -1, 0}},
        {"forward looking down", 0, 90, &WCamera::moveForward, false, {0, 0, -1}},
        {"backward looking half up", 0, -30, &WCamera::moveBackward, false, {0, -0.8660254f, -0.5f}},
        {"up looking down", 0, 90, &WCamera::moveUp, false, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        WCamera camera = turnedCamera(c.yaw, c.pitch);
        (camera.*c.move)(c.fast);
        expectTranslation(camera, c.translation, c.name);
    }
}

TEST(WCamera, PitchStopsAtTheVerticalAndYawGoesOn)
{
    WCamera camera;
    camera.setSensitivity(0.25f);
    // 1000 * 0.25 would be 250 degrees; the pitch stops at 90.
    camera.turnPitch(1000);
    EXPECT_EQ(camera.pitch(), 90);
    // The surplus is dropped, not stored: a single unit back shows at once as 90 - 0.25 = 89.75.
    camera.turnPitch(-1);
    EXPECT_EQ(camera.pitch(), 89.75f);
    camera.turnPitch(-5000);
    EXPECT_EQ(camera.pitch(), -90);
    camera.turnYaw(1000);
    // Yaw has no limit and is not wrapped: 2 * 250 = 500, not 140.
    camera.turnYaw(1000);
    EXPECT_EQ(camera.yaw(), 500);
}

TEST(WCamera, SettingThePositionLooksStraightAheadFromThere)
{
    WCamera camera = turnedCamera(30, 40);
    camera.setPosition({5, -10, 2});
    expectTranslation(camera, {-5, 10, -2}, "translation");
    EXPECT_EQ(camera.pitch(), 0);
    EXPECT_EQ(camera.yaw(), 0);

    // The eye is at world (5, 10, 2) and looks towards world +y, x to the right and z down the screen.
    const QMatrix4x4 matrix = worldProjection(800, 600) * camera.viewMatrix();
    // Gives clip coordinates: w is positive in front of the eye, and x / w and y / w are the place
    // on the screen, with 0 in the middle and y upwards.
    const auto screen = [&](const QVector3D& world) {
        return matrix * QVector4D(world.x(), -world.y(), world.z(), 1); // as the vertex shaders negate y
    };
    const QVector4D ahead = screen({5, 20, 2});
    EXPECT_GT(ahead.w(), 0);
    EXPECT_NEAR(ahead.x() / ahead.w(), 0, tolerance);
    EXPECT_NEAR(ahead.y() / ahead.w(), 0, tolerance);
    const QVector4D right = screen({6, 20, 2});
    EXPECT_GT(right.x() / right.w(), 0.05f);
    // One metre deeper at 10 m ahead, with a vertical field of 90 degrees, is 1 / 10 below the
    // middle: y / w is about -0.1. To the right it is 0.1 / (800 / 600) = 0.075.
    const QVector4D deeper = screen({5, 20, 3});
    EXPECT_LT(deeper.y() / deeper.w(), -0.05f);
    EXPECT_LT(screen({5, 0, 2}).w(), 0) << "behind the eye";
}

TEST(WCamera, ACanvasWithoutHeightTakesItsWidthAsAspect)
{
    // A height of 0 counts as 1, which avoids a division by zero: the aspect is 640 / 1.
    QMatrix4x4 expected;
    expected.perspective(90, 640, 0.001f, 1000000);
    EXPECT_EQ(worldProjection(640, 0), expected);
    EXPECT_EQ(worldProjection(640, 1), expected);
}

TEST(WKeys, FlyModeTakesOneKeyOfEachPairAndShiftDoubles)
{
    struct Case
    {
        QVector<int> keys;
        QVector3D translation;
    };
    // W beats S, Q beats Z and A beats D. Directions are not scaled down when combined: with
    // Shift, three keys move 2 along each axis. Keys that mean something only in scope mode do
    // nothing here.
    const Case cases[] = {
        {{Qt::Key_W, Qt::Key_S}, {0, 1, 0}},
        {{Qt::Key_S}, {0, -1, 0}},
        {{Qt::Key_Q, Qt::Key_Z}, {0, 0, 1}},
        {{Qt::Key_Z}, {0, 0, -1}},
        {{Qt::Key_A, Qt::Key_D}, {1, 0, 0}},
        {{Qt::Key_D, Qt::Key_Shift}, {-2, 0, 0}},
        {{Qt::Key_W, Qt::Key_Q, Qt::Key_A, Qt::Key_Shift}, {2, 2, 2}},
        {{Qt::Key_E, Qt::Key_Return, Qt::Key_BracketLeft}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        WCamera camera;
        WKeys keys;
        for (int key : c.keys)
            keys.press(key);
        EXPECT_TRUE(keys.step(camera).isEmpty());
        expectTranslation(camera, c.translation, QString::number(c.keys.first(), 16).toStdString());
        EXPECT_TRUE(keys.isHeld(c.keys.first())) << "fly keys act every frame while held";
    }
}

TEST(WKeys, ScopeModeGivesOneStepAFrameAndLeavesTheCameraAlone)
{
    const float speed = 0.5f;
    // Accept and discard keep the default step of 1; the camera speed does not enter into them.
    const Control discard{1, 0, 0, 0, false, true};
    const Control accept{1, 0, 0, 0, true, false};
    struct Case
    {
        QVector<int> keys;
        QVector<Control> controls;
    };
    // Of several competing keys one wins: Q over W, Right over Left, Return over D, Escape over
    // Return. A bracket's turn does not compete: it comes first in the list, followed by the
    // winner of the others, so the last case gives two controls.
    const Case cases[] = {
        {{}, {}},
        {{Qt::Key_Shift, Qt::Key_Enter}, {}},
        {{Qt::Key_Q, Qt::Key_W}, {{speed, 2, 2, 0, false, false}}},
        {{Qt::Key_E}, {{speed, 2, 2, 1, false, false}}},
        {{Qt::Key_S, Qt::Key_A}, {{speed, 1, 0, 1, false, false}}},
        {{Qt::Key_D, Qt::Key_Up}, {{speed, 0, 0, 0, false, false}}},
        {{Qt::Key_Down}, {{speed, 1, 1, 1, false, false}}},
        {{Qt::Key_Left, Qt::Key_Right}, {{speed, 0, 1, 0, false, false}}},
        {{Qt::Key_Left}, {{speed, 0, 1, 1, false, false}}},
        {{Qt::Key_Return, Qt::Key_D}, {accept}},
        {{Qt::Key_Escape, Qt::Key_Return}, {discard}},
        {{Qt::Key_BracketRight, Qt::Key_Escape}, {{speed, 2, 3, 1, false, false}, discard}},
        {{Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_A},
         {{speed, 2, 3, 1, false, false}, {speed, 0, 0, 1, false, false}}},
    };
    for (const Case& c : cases) {
        WCamera camera;
        camera.setSpeed(speed);
        WKeys keys;
        keys.setScopeMode(true);
        for (int key : c.keys)
            keys.press(key);
        EXPECT_EQ(asTuples(keys.step(camera)), c.controls) << c.keys.size() << " keys";
        expectTranslation(camera, {0, 0, 0}, "camera");
    }
}

TEST(WKeys, ABracketTurnsOncePerPressAndTheEndOfAnEditLetsGoOfEveryKey)
{
    WCamera camera;
    WKeys keys;
    keys.setScopeMode(true);
    keys.press(Qt::Key_BracketLeft);
    keys.press(Qt::Key_BracketRight);
    // A step uses up one bracket, so with both pressed the second waits for the next frame.
    EXPECT_EQ(keys.step(camera).size(), 1);
    EXPECT_EQ(keys.step(camera).size(), 1) << "the other bracket, one frame later";
    EXPECT_TRUE(keys.step(camera).isEmpty());
    keys.press(Qt::Key_BracketLeft); // an auto-repeat press
    EXPECT_EQ(keys.step(camera).size(), 1);

    keys.press(Qt::Key_D);
    EXPECT_EQ(keys.step(camera).size(), 1);
    EXPECT_EQ(keys.step(camera).size(), 1) << "a held key steps every frame";
    // D is still held here. The accept wins this frame and then clears all keys, so the next frame
    // gives nothing until D is pressed again. Otherwise the finished edit would start anew at
    // once.
    keys.press(Qt::Key_Return);
    EXPECT_TRUE(asTuples(keys.step(camera)).first() == (Control{1, 0, 0, 0, true, false}));
    EXPECT_TRUE(keys.step(camera).isEmpty());
    EXPECT_FALSE(keys.isHeld(Qt::Key_D));
}
