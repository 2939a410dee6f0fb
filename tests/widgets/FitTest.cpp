/*
 * Checks controlsOutOfReach() on windows whose geometry is set by hand, so that each expected line
 * follows from the coordinates. The tests place controls, let events settle where a layout or
 * scroll area is involved, and compare the sorted findings. ElementsAre matches the complete list,
 * so a control reported without cause fails a test just as a missed one does.
 */
#include "support/Fit.h"

#include "support/Gui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The check that journeys run on every screen: it must name what an operator could not reach, and nothing
// else.

namespace {

/// A 300x200 window whose controls are placed by hand.
struct Window
{
    Window()
    {
        widget.setFixedSize(300, 200);
        widget.show();
        settle();
    }

    // The geometry is relative to the parent, which is the window unless another is given. The
    // parent owns the control and deletes it.
    template <class Control>
    Control* add(const QString& name, const QRect& geometry, QWidget* parent = nullptr)
    {
        auto* control = new Control(parent ? parent : &widget);
        control->setObjectName(name);
        control->setGeometry(geometry);
        // A child added to a window already on screen stays hidden until it is shown itself.
        control->show();
        return control;
    }

    QWidget widget;
};

std::vector<std::string> outOfReach(const QWidget& window, const QSize& area = {})
{
    QStringList found = controlsOutOfReach(window, area);
    found.sort();
    std::vector<std::string> lines;
    for (const QString& line : found)
        lines.push_back(line.toStdString());
    return lines;
}

} // namespace

// halfBelow ends at 185 + 30 = 215 in a window 200 high, and beyondRight at 390 of 300. cutByFrame
// ends at 200 inside a frame 150 wide and is reported in window coordinates: 10 + 100 = 110 and
// 100 + 5 = 105. Siblings created later lie on top, so cover hides part of covered.
TEST(Fit, NamesTheControlsThatLieOutsideOrAreCutOrCovered)
{
    Window window;
    window.add<QPushButton>("inside", {10, 10, 100, 30});
    window.add<QPushButton>("halfBelow", {10, 185, 100, 30});
    window.add<QLineEdit>("beyondRight", {290, 50, 100, 24});
    auto* frame = window.add<QWidget>("frame", {10, 100, 150, 40});
    window.add<QPushButton>("cutByFrame", {100, 5, 100, 30}, frame);
    window.add<QPushButton>("covered", {200, 10, 80, 30});
    window.add<QWidget>("cover", {210, 20, 20, 20});

    EXPECT_THAT(outOfReach(window.widget),
                ElementsAre(HasSubstr("beyondRight (QLineEdit) at 290,50 100x24: cut by"),
                            HasSubstr("covered (QPushButton) at 200,10 80x30: covered by cover (QWidget)"),
                            HasSubstr("cutByFrame (QPushButton) at 110,105 100x30: cut by frame"),
                            HasSubstr("halfBelow (QPushButton) at 10,185 100x30: cut by")));
}

TEST(Fit, AVisibleAreaSmallerThanTheWindowCutsItToo)
{
    Window window;
    window.add<QPushButton>("top", {10, 10, 100, 30});
    window.add<QPushButton>("bottom", {10, 160, 100, 30});
    EXPECT_THAT(outOfReach(window.widget), IsEmpty());
    // bottom ends at 160 + 30 = 190: within the window's 200, but past a visible height of 180.
    EXPECT_THAT(
        outOfReach(window.widget, {300, 180}),
        ElementsAre(HasSubstr("bottom (QPushButton) at 10,160 100x30: outside the window's visible area")));
}

// far starts at 350, well below the view, yet scrolling brings it in whole. tall needs 150 pixels
// and the area is 100 high, so no scroll position shows all of it.
TEST(Fit, AControlThatScrollsIntoViewIsReachableUnlessItsViewCannotHoldIt)
{
    Window window;
    auto* area = window.add<QScrollArea>("area", {0, 0, 300, 100});
    auto* content = new QWidget;
    content->resize(280, 400);
    // Neither button is added to this layout, so both keep the geometry set below.
    new QVBoxLayout(content);
    auto* far = new QPushButton("Far", content);
    far->setObjectName("far");
    far->setGeometry(10, 350, 100, 30);
    auto* tall = new QPushButton("Tall", content);
    tall->setObjectName("tall");
    tall->setGeometry(150, 10, 100, 150);
    area->setWidget(content);
    settle();

    EXPECT_THAT(
        outOfReach(window.widget),
        ElementsAre(HasSubstr("tall (QPushButton) at 151,11 100x150: larger than its scroll area's view")));
}

TEST(Fit, AControlSqueezedBelowItsSizeOrTextIsCut)
{
    Window window;
    // The window's fixed size stops the layout from widening it to the caption, so the button is
    // squeezed instead.
    auto* layout = new QVBoxLayout(&window.widget);
    auto* button = new QPushButton("A caption far too long to be read in a window this narrow");
    button->setObjectName("long");
    layout->addWidget(button);
    settle();
    EXPECT_THAT(outOfReach(window.widget), ElementsAre(HasSubstr("long (QPushButton)")));
    button->setText("Short");
    settle();
    EXPECT_THAT(outOfReach(window.widget), IsEmpty());
}
