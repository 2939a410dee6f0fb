/*
 * Checks the tools for selecting and zooming in a plot at two levels. The Machine fixture hands
 * mouse events straight to the polygon state machine and looks at the commands it returns, with no
 * widget involved. The Plot fixture shows a real plot and sends events to its canvas, so pickers
 * and magnifier react as they do in use, and results are compared through the plot's own axis
 * transformation. The last test covers the context menu, whose answer is prepared before it opens.
 */
#include "MenuAnswer.h"
#include "processing/ui/views/PContextMenu.h"
#include "processing/ui/views/PPickerPolygonMachine.h"
#include "processing/ui/views/PPlotMagnifier.h"
#include "processing/ui/views/PPlotPolygonPicker.h"
#include "processing/ui/views/PPlotRectanglePicker.h"
#include "widgets/Measures.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <qwt_event_pattern.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <gmock/gmock.h>

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;
using Command = QwtPickerMachine::Command;

namespace {

/// Feeds one machine as the picker would, with the toolkit's default patterns.
class Machine : public testing::Test
{
protected:
    QList<Command> press(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        const QMouseEvent event(QEvent::MouseButtonPress, point, button, button, Qt::NoModifier);
        return m_machine.transition(m_pattern, &event);
    }

    // No button is held: corners are set by separate clicks, and the cursor hovers between them.
    QList<Command> move(QPoint point)
    {
        const QMouseEvent event(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        return m_machine.transition(m_pattern, &event);
    }

    QwtEventPattern m_pattern;
    PPickerPolygonMachine m_machine;
};

TEST_F(Machine, ClosesOnlyOnAClickWithinHalfACheckBoxOfTheFirstCorner)
{
    // Half the check box height, rounded half up: a height of 13 gives floor(6.5 + 0.5) = 7. It
    // follows the style in use, so the test takes its offsets from d instead of fixed pixels.
    const int d = m_machine.closeDistance();
    EXPECT_EQ(d, int(std::floor(checkBoxHeight() * 0.5f + 0.5f)));
    const QPoint first(100, 100);

    // The first press adds two points: the corner itself and a second one that later moves drag
    // along as the loose end of the line.
    EXPECT_THAT(press(first), ElementsAre(Command::Begin, Command::Append, Command::Append));
    EXPECT_THAT(press(first), IsEmpty()) << "the same pixel again adds nothing";
    EXPECT_THAT(press(first + QPoint(d, 0)), ElementsAre(Command::Append)) << "d away is not close";
    EXPECT_THAT(press(first + QPoint(40, 40)), ElementsAre(Command::Append));
    EXPECT_THAT(press(first + QPoint(40, 40), Qt::RightButton), IsEmpty()) << "another button ends nothing";
    // Being close is judged for x and y apart, not by straight distance: with d = 7 the point (6,
    // 6) is about 8.5 away and still closes. The limit itself is outside, as the press at (d, 0)
    // shows. The closing point is appended before the end, so it becomes part of the polygon.
    EXPECT_THAT(press(first + QPoint(d - 1, d - 1)), ElementsAre(Command::Append, Command::End));
    EXPECT_EQ(m_machine.state(), 0);

    // The next press starts anew, wherever it is.
    EXPECT_THAT(press(first + QPoint(d - 1, d - 1)),
                ElementsAre(Command::Begin, Command::Append, Command::Append));
}

TEST_F(Machine, TellsWhileDrawingWhetherAClickWouldClose)
{
    QSignalSpy close(&m_machine, &PPickerPolygonMachine::s_close);
    EXPECT_THAT(move({10, 10}), IsEmpty());
    EXPECT_EQ(close.count(), 0) << "nothing is drawn yet";

    press({100, 100});
    const int d = m_machine.closeDistance();
    EXPECT_THAT(move({150, 100}), ElementsAre(Command::Move));
    // Goes right and up, so that a negative offset is tested as well. The move after it is exactly
    // d away in y, which no longer counts as close.
    EXPECT_THAT(move({100 + d - 1, 100 - d + 1}), ElementsAre(Command::Move));
    EXPECT_THAT(move({100, 100 + d}), ElementsAre(Command::Move));
    // One signal came for each of the three moves made while drawing, and none for the move before
    // the first press.
    ASSERT_EQ(close.count(), 3);
    EXPECT_EQ(close.at(0).at(0).toBool(), false);
    EXPECT_EQ(close.at(1).at(0).toBool(), true);
    EXPECT_EQ(close.at(2).at(0).toBool(), false);
}

/// A shown plot over 0 to 100 on both axes.
class Plot : public testing::Test
{
protected:
    void SetUp() override
    {
        m_plot.setAxisScale(QwtPlot::xBottom, 0, 100);
        m_plot.setAxisScale(QwtPlot::yLeft, 0, 100);
        m_plot.resize(500, 400);
        m_plot.show();
        // Axis scales take effect on a replot, and without it interval() would still give the old
        // range. The plot is sized and shown first because pixel conversion needs a laid out
        // canvas.
        m_plot.replot();
    }

    QWidget* canvas() { return m_plot.canvas(); }

    // `buttons` is what is held during the event, so hovering moves and releases have to pass
    // Qt::NoButton. sendEvent delivers at once, and callers can check the outcome right after it.
    void mouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(type, point, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &event);
    }

    QPointF plotPoint(QPoint pixel) const
    {
        return {m_plot.invTransform(QwtPlot::xBottom, pixel.x()),
                m_plot.invTransform(QwtPlot::yLeft, pixel.y())};
    }

    QwtInterval interval(int axis) const { return m_plot.axisScaleDiv(axis).interval(); }

    QwtPlot m_plot;
};

TEST_F(Plot, PolygonPickerReportsTheCornersInPlotCoordinatesAndTurnsRedNearTheFirst)
{
    PPlotPolygonPicker picker(canvas());
    // selected is overloaded for points, rectangles and polygons, hence the explicit choice.
    QSignalSpy selected(&picker, qOverload<const QVector<QPointF>&>(&QwtPlotPicker::selected));
    EXPECT_EQ(picker.rubberBandPen().color(), QColor(Qt::darkGray));

    // As an operator draws: the cursor moves to each corner, then clicks there.
    const QVector<QPoint> corners{{50, 50}, {250, 60}, {200, 250}, {52, 51}};
    for (int i = 0; i < 3; ++i) {
        mouse(QEvent::MouseMove, corners.at(i), Qt::NoButton);
        mouse(QEvent::MouseButtonPress, corners.at(i));
        mouse(QEvent::MouseButtonRelease, corners.at(i), Qt::NoButton);
    }
    mouse(QEvent::MouseMove, {52, 51}, Qt::NoButton);
    EXPECT_EQ(picker.rubberBandPen().color(), QColor(Qt::red));
    // Moving away again must bring the grey back, as a click here would add a corner and not
    // close.
    mouse(QEvent::MouseMove, {120, 120}, Qt::NoButton);
    EXPECT_EQ(picker.rubberBandPen().color(), QColor(Qt::darkGray));
    EXPECT_EQ(selected.count(), 0);

    mouse(QEvent::MouseMove, {52, 51}, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {52, 51});
    ASSERT_EQ(selected.count(), 1);
    QVector<QPointF> polygon;
    // Equal neighbours are dropped before counting, because a press can add a point where the
    // preceding move has already put the loose end.
    for (const QPointF& point : selected.at(0).at(0).value<QVector<QPointF>>()) {
        if (polygon.isEmpty() || polygon.last() != point)
            polygon << point;
    }
    ASSERT_EQ(polygon.size(), 4) << "the closing click stays as the last corner";
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(polygon.at(i).x(), plotPoint(corners.at(i)).x(), 1e-9);
        EXPECT_NEAR(polygon.at(i).y(), plotPoint(corners.at(i)).y(), 1e-9);
    }
    EXPECT_EQ(picker.rubberBandPen().color(), QColor(Qt::red)) << "the pen stays until the cursor leaves";
}

TEST_F(Plot, RectanglePickerReportsTheDraggedRectangle)
{
    PPlotRectanglePicker picker(canvas());
    QSignalSpy selected(&picker, qOverload<const QRectF&>(&QwtPlotPicker::selected));
    EXPECT_EQ(picker.rubberBandPen().color(), QColor(Qt::red));

    mouse(QEvent::MouseButtonPress, {40, 30});
    mouse(QEvent::MouseMove, {100, 100});
    mouse(QEvent::MouseMove, {200, 150});
    mouse(QEvent::MouseButtonRelease, {200, 150}, Qt::NoButton);
    ASSERT_EQ(selected.count(), 1);
    // Pixel y grows downwards and plot y upwards, so a drag down the screen ends at a smaller plot
    // y and could give a negative height. normalized() settles the order, and the min and max
    // below do the same for the expected corners.
    const QRectF rect = selected.at(0).at(0).toRectF().normalized();
    const QPointF a = plotPoint({40, 30});
    const QPointF b = plotPoint({200, 150});
    EXPECT_NEAR(rect.left(), std::min(a.x(), b.x()), 1e-9);
    EXPECT_NEAR(rect.right(), std::max(a.x(), b.x()), 1e-9);
    EXPECT_NEAR(rect.top(), std::min(a.y(), b.y()), 1e-9);
    EXPECT_NEAR(rect.bottom(), std::max(a.y(), b.y()), 1e-9);
}

// Makes the protected rescale() callable, so that a test can pass an exact factor.
class Magnifier : public PPlotMagnifier
{
public:
    using PPlotMagnifier::PPlotMagnifier;
    using PPlotMagnifier::rescale;
};

TEST_F(Plot, MagnifierZoomsTheOtherWayRound)
{
    Magnifier magnifier(canvas());
    // The range of 100 divided by 0.5 gives 200.
    magnifier.rescale(0.5);
    EXPECT_DOUBLE_EQ(interval(QwtPlot::xBottom).width(), 200) << "0.5 doubles where the toolkit halves";
    EXPECT_DOUBLE_EQ(interval(QwtPlot::yLeft).width(), 200);
    // Zero and negative factors have no meaning as a zoom and must leave the range at 200.
    magnifier.rescale(0);
    magnifier.rescale(-2);
    EXPECT_DOUBLE_EQ(interval(QwtPlot::xBottom).width(), 200);

    // A wheel turn away from the operator: the toolkit widens the view, this narrows it.
    QWheelEvent wheel(QPointF(100, 100), canvas()->mapToGlobal(QPoint(100, 100)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas(), &wheel);
    EXPECT_LT(interval(QwtPlot::xBottom).width(), 200);
}

TEST(ContextMenu, OffersItsFourActionsByIndex)
{
    PContextMenu menu;
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    EXPECT_THAT(texts, ElementsAre("Disable", "Mark", "Unmark", "Copy"));

    // The order is mixed so that a result left from the previous round can't pass by chance. -1
    // stands for a menu closed without a choice. The answer has to be set up first, since
    // execAtCursor returns with the choice already made.
    for (int index : {0, 3, 1, 2, -1}) {
        answerMenu(index);
        EXPECT_EQ(PContextMenu::execAtCursor(&menu), index);
    }
}

} // namespace
