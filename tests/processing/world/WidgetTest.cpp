/*
 * Shows a real WOpenGLWidget, feeds it drawables, mouse and key events, and judges it by the
 * pixels of grabbed frames, its camera and its signals. A grabbed frame also advances the held
 * keys by one step, so a test presses a key, grabs, and then looks at the result. Keys and looks
 * act only between a mouse press and its release. The expected pixels follow from a vertical field
 * of view of 90 degrees: at a distance of d metres, one metre is 300 / d pixels.
 */
#include "processing/world/WAxes.h"
#include "processing/world/WBox.h"
#include "processing/world/WFloor.h"
#include "processing/world/WOpenGLWidget.h"
#include "processing/world/WPoints.h"
#include "support/Gui.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <memory>

namespace {

const QColor background(0, 0, 84); // the clear colour, blue 0.33

/// A shown world of the operator's smallest screen, its context ready. Each grab() draws one frame.
class World : public testing::Test
{
protected:
    void SetUp() override
    {
        m_widget.resize(1024, 600);
        // The spy has to exist before show(), or the first swap could be missed and the wait would
        // run out.
        QSignalSpy swapped(&m_widget, &QOpenGLWidget::frameSwapped);
        m_widget.show();
        ASSERT_TRUE(swapped.wait());
        ASSERT_TRUE(m_widget.isValid());
    }

    // Every call is also a step for the held keys, so the number of grabs in a test matters.
    QImage grab() { return m_widget.grabFramebuffer(); }

    QColor centre() { return grab().pixelColor(512, 300); }

    /// Creates a drawable as the world view does: with the widget's context current.
    template <class Object>
    std::unique_ptr<Object> make()
    {
        m_widget.makeCurrent();
        auto object = std::make_unique<Object>();
        m_widget.doneCurrent();
        // The widget gets a plain pointer while the caller keeps ownership. The caller's object is
        // a local of the test and goes before the fixture's widget does.
        m_widget.addObject(object.get());
        return object;
    }

    void mouse(QEvent::Type type, const QPointF& position)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, position, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }

    void key(int key, QEvent::Type type = QEvent::KeyPress)
    {
        // Sent straight to the widget, so the tests do not depend on which window has the keyboard
        // focus.
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }

    WOpenGLWidget m_widget;
};

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

MATCHER_P(IsColor, expected, "")
{
    *result_listener << "is " << arg.name().toStdString();
    return near(arg, expected);
}

} // namespace

TEST_F(World, DrawsItsObjectsInFrontOfTheCamera)
{
    EXPECT_THAT(centre(), IsColor(background)) << "an empty world";

    auto points = make<WPoints>();
    // A new camera is at the origin and looks along world +y, so this point falls on the centre
    // pixel.
    points->setPoints({{0, 10, 0}}, {Qt::red});
    auto none = make<WPoints>(); // no positions: draws nothing, disturbs nothing
    auto axes = make<WAxes>();
    EXPECT_THAT(centre(), IsColor(Qt::red));

    points->setVisible(false);
    EXPECT_THAT(centre(), IsColor(background));
    points->setVisible(true);
    points->setPoints({{0, 10, 0}}, {Qt::yellow});
    EXPECT_THAT(centre(), IsColor(Qt::yellow)) << "new geometry reaches the card";

    // The eye moves to world (0, 20, 0), past the point, which is then behind it.
    m_widget.setCameraPosition({0, -20, 0});
    EXPECT_THAT(centre(), IsColor(background));

    // From world (0.5, -1, 0) the red x axis crosses the middle of the picture and the blue z axis runs
    // down from it, to the left.
    m_widget.setCameraPosition({0.5f, 1, 0});
    const QImage frame = grab();
    // Thin smoothed lines cover their pixels only partly.
    const auto reddish = [](const QColor& c) { return c.red() > 60 && c.red() > c.green(); };
    const auto bluish = [](const QColor& c) { return c.blue() > 120 && c.red() < 40 && c.green() < 40; };
    const auto count = [&](const QRect& area, const std::function<bool(const QColor&)>& matches) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found += matches(frame.pixelColor(x, y)) ? 1 : 0;
        }
        return found;
    };
    // The axes are 1 m from the eye, where one metre is 300 pixels. The eye is at x = 0.5, so the
    // origin appears at column 512 - 150 = 362, and the red axis runs from there to the right
    // along row 300.
    EXPECT_GT(count(QRect(500, 298, 150, 5), reddish), 100);
    // The blue axis runs down column 362, in the middle of this strip of columns 352 to 371.
    EXPECT_GT(count(QRect(352, 400, 20, 100), bluish), 50);
    EXPECT_EQ(count(QRect(0, 0, 1024, 290), reddish) + count(QRect(0, 0, 1024, 290), bluish), 0);
}

TEST_F(World, ABoxFaceIsTranslucentAndDrawnOnlyWhenAsked)
{
    auto box = make<WBox>();
    box->setColor(Qt::green);
    box->setGeometry(100, 10, 100, -50, 5, -50, 0); // its face spans the view at 5 m ahead
    EXPECT_THAT(centre(), IsColor(background));

    box->setFace(true);
    // One fifth of green over the blue background.
    EXPECT_THAT(centre(), IsColor(QColor(0, 51, 67)));

    auto floor = make<WFloor>();
    floor->setColor(Qt::white);
    floor->setGeometry(-10, 10, 0, 100, 1, 0.5f);
    // Its lines show only where they are nearer than the face, below the horizon.
    const QImage frame = grab();
    // White has a lightness of 255 and the background 42, so 150 also catches lines that are
    // smoothed.
    const auto bright = [&](int x, int y) { return frame.pixelColor(x, y).lightness() > 150; };
    const auto brightIn = [&](int firstRow, int lastRow) {
        int count = 0;
        for (int y = firstRow; y <= lastRow; ++y) {
            for (int x = 0; x < 1024; ++x)
                count += bright(x, y) ? 1 : 0;
        }
        return count;
    };
    // The floor lies 1 m below the eye, so a floor point d metres ahead is at row 300 + 300 / d.
    // The face at 5 m meets it at row 360, and rows further down show floor in front of the face.
    EXPECT_GT(brightIn(361, 599), 500) << "nearer than the face";
    // 6 m ahead is row 350 and 100 m is row 303. Though translucent, the face has to hide the
    // lines behind it completely.
    EXPECT_EQ(brightIn(303, 350), 0) << "6 m to 100 m ahead, behind the face";
    EXPECT_EQ(brightIn(0, 299), 0) << "above the eye";
}

TEST_F(World, AMouseButtonHeldDownLetsKeysAndLooksAct)
{
    m_widget.setCameraSpeed(1);
    key(Qt::Key_W);
    grab();
    EXPECT_EQ(m_widget.camera().y(), 0) << "no button held";

    // The position is rounded to whole pixels, (100, 101), and the later move is measured from
    // there at 0.25 degrees a pixel.
    mouse(QEvent::MouseButtonPress, {100.4, 100.5});
    grab();
    EXPECT_EQ(m_widget.camera().y(), 0) << "the press forgets earlier keys";
    key(Qt::Key_W);
    grab();
    EXPECT_EQ(m_widget.camera().y(), 1);
    mouse(QEvent::MouseMove, {90, 120});
    EXPECT_EQ(m_widget.camera().yaw(), 2.5f);    // 10 pixels to the left
    EXPECT_EQ(m_widget.camera().pitch(), 4.75f); // 19 pixels down from 101
    EXPECT_EQ(m_widget.cursor().shape(), Qt::BlankCursor);

    mouse(QEvent::MouseButtonRelease, {90, 120});
    const float y = m_widget.camera().y();
    grab();
    EXPECT_EQ(m_widget.camera().y(), y) << "the release forgets held keys";
    // This move still reports the left button as down. The view must not turn all the same,
    // because the widget goes by the press and release it has received.
    mouse(QEvent::MouseMove, {0, 0});
    EXPECT_EQ(m_widget.camera().yaw(), 2.5f);
    EXPECT_EQ(m_widget.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(World, ScopeModeReportsStepsAndShowsItsIcon)
{
    QSignalSpy controls(&m_widget, &WOpenGLWidget::s_controls);
    auto& label = child<QLabel>(m_widget);
    EXPECT_FALSE(label.isVisible());

    m_widget.setScopeMode(true);
    m_widget.setCameraSpeed(0.75f);
    mouse(QEvent::MouseButtonPress, {10, 10});
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/png/Cube.png").toImage());
    key(Qt::Key_D);
    key(Qt::Key_BracketRight);
    grab();
    // An assertion, since the reads below would go past the end of a shorter list. One frame gives
    // both controls, the bracket's turn before the move.
    ASSERT_EQ(controls.size(), 2);
    const auto turn = controls.at(0).at(0).value<WControls>();
    EXPECT_EQ(turn.operation(), WControls::Turn);
    EXPECT_EQ(turn.negative(), 1);
    const auto move = controls.at(1).at(0).value<WControls>();
    EXPECT_EQ(move.step(), 0.75f);
    EXPECT_EQ(move.axis(), WControls::X);
    EXPECT_EQ(move.operation(), WControls::Move);
    EXPECT_EQ(move.negative(), 0);
    EXPECT_EQ(m_widget.camera().x(), 0) << "scope mode leaves the camera";

    // The icon is chosen at the press, so a change of mode while the button is down shows only at
    // the next one.
    m_widget.setScopeMode(false);
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/png/Cube.png").toImage())
        << "until the next press";
    mouse(QEvent::MouseButtonRelease, {10, 10});
    EXPECT_FALSE(label.isVisible());
    mouse(QEvent::MouseButtonPress, {10, 10});
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/png/Plane.png").toImage());
}

TEST_F(World, LooksLikeASurvey)
{
    // A two-layer profile of 48 electrodes seen from its first camera position.
    auto axes = make<WAxes>();
    auto bounds = make<WBox>();
    bounds->setColor(QColor(160, 160, 164));
    // The profile lies in the plane y = 0, so the box is widened by 1 mm on each side to keep some
    // thickness.
    bounds->setGeometry(47.002f, 0.002f, 12, -0.001f, -0.001f, 0, 0);
    auto floor = make<WFloor>();
    floor->setColor(QColor(160, 160, 164));
    floor->setGeometry(-0.001f, 47.001f, -0.001f, 10.001f, 12, 1);
    auto points = make<WPoints>();
    QVector<QVector3D> foci;
    QVector<QColor> colors;
    for (int level = 1; level <= 12; ++level) {
        // Deeper levels have fewer foci, 46 at level 1 and 35 at level 12. The shift of half a
        // metre per level keeps each row centred: level 1 runs from x = 1 to 46, with its middle
        // at 23.5.
        for (int i = 0; i + level < 47; ++i) {
            foci.append({float(i) + level * 0.5f + 0.5f, 0, level * 0.9f});
            colors.append(level < 6 ? QColor(30, 120, 255) : QColor(255, 80, 40));
        }
    }
    points->setPoints(foci, colors);
    auto electrodes = make<WPoints>();
    QVector<QVector3D> positions;
    for (int i = 0; i < 48; ++i)
        positions.append({float(i), 0, 0});
    electrodes->setPoints(positions, QVector<QColor>(positions.size(), QColor(128, 128, 128)));
    auto scope = make<WBox>();
    scope->setColor(Qt::yellow);
    scope->setFace(true);
    scope->setGeometry(30, 0.002f, 8, 8, -0.001f, 0, 0);
    // World (23.5, -24, 6): the middle of the profile, half its depth of 12 m, and twice that
    // depth in front of it.
    m_widget.setCameraPosition({23.5f, 24, 6});
    m_widget.setScopeMode(true);
    mouse(QEvent::MouseButtonPress, {512, 300});

    const QImage frame = grab();
    screenshot(m_widget);
    // The mode icon, whole, in the top-left corner.
    const QImage icon = QPixmap(":/png/Cube.png").toImage();
    // The framebuffer holds only the OpenGL picture. QWidget::grab() also renders child widgets,
    // and the icon is a label.
    const QImage shown = m_widget.grab().toImage();
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // Partly transparent pixels mix with the scene behind, so only the opaque ones can be
            // compared exactly.
            if (icon.pixelColor(x, y).alpha() == 255) {
                ++opaque;
                ASSERT_EQ(shown.pixelColor(x, y).rgb(), icon.pixelColor(x, y).rgb()) << x << ", " << y;
            }
        }
    }
    // Without this, an icon that is empty or failed to load would pass, as the loop above would
    // compare nothing.
    EXPECT_GT(opaque, 100);
    int drawn = 0;
    // Every fourth pixel both ways gives 256 * 150 = 38400 samples, of which more than 1000 have
    // to differ from the background.
    for (int y = 0; y < frame.height(); y += 4) {
        for (int x = 0; x < frame.width(); x += 4)
            drawn += near(frame.pixelColor(x, y), background, 6) ? 0 : 1;
    }
    EXPECT_GT(drawn, 1000);
}

TEST_F(World, APointWithoutAColourIsAHollowWhiteRing)
{
    auto points = make<WPoints>();
    points->setPointSize(20);
    // A default QColor is invalid, which is not the same as black, and that is what asks for the
    // ring. A size of 20 means a radius of 10, and the four points tested are 8 pixels out, midway
    // across the ring.
    points->setPoints({{0, 10, 0}}, {QColor()});
    QImage frame = grab();
    EXPECT_THAT(frame.pixelColor(512, 300), IsColor(background)) << "the centre is open";
    // The ring lies between 6 and 10 pixels from the centre.
    for (const QPoint& onRing : {QPoint(520, 300), QPoint(504, 300), QPoint(512, 292), QPoint(512, 308)})
        EXPECT_THAT(frame.pixelColor(onRing), IsColor(Qt::white)) << onRing.x() << ", " << onRing.y();

    // The ring is white as well, so the filled centre here shows that a valid colour makes the
    // difference, not the shade.
    points->setPoints({{0, 10, 0}}, {Qt::white});
    EXPECT_THAT(grab().pixelColor(512, 300), IsColor(Qt::white)) << "a point with a colour is filled";
}
