/*
 * Checks that the processing commands change a workspace, describe themselves and can be taken
 * back. The fixture holds a workspace on a sample project, a spy on its data signal and an undo
 * stack, so a test can push a command and then look at both the data and the number of redraw
 * signals. States are compared as lists of text lines, taken before a push, after it and after
 * undo. The filter and solo tests look closer at what undo must leave alone, namely whatever was
 * already off or disabled before the command ran.
 */
#include "Projects.h"
#include "processing/ui/PTargets.h"
#include "processing/ui/PWorkSpace.h"
#include "processing/ui/commands/PAbsoluteCommand.h"
#include "processing/ui/commands/PActiveCommand.h"
#include "processing/ui/commands/PEnableCommand.h"
#include "processing/ui/commands/PFilterCommand.h"
#include "processing/ui/commands/PMarkCommand.h"
#include "processing/ui/commands/PScopeCommand.h"
#include "processing/ui/commands/PSoloCommand.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

/// The flags and values that the commands change, line by line.
QStringList state(const PData& data)
{
    QStringList lines;
    for (auto line = data.lxLines().begin(); line != data.lxLines().end(); ++line) {
        quint32 bits = 0;
        const float resistivity = line->resistivity();
        // Compares the bits rather than the value, so NaN equals itself and a change between 0 and
        // -0 still shows.
        std::memcpy(&bits, &resistivity, sizeof bits);
        lines.append(QString("%1 %2%3%4%5 %6")
                         .arg(line.key())
                         .arg(line->isActive())
                         .arg(line->isEnabled())
                         .arg(line->isInside())
                         .arg(line->isMarked())
                         .arg(bits));
    }
    for (auto group = data.gxGroupsNamesActives().begin(); group != data.gxGroupsNamesActives().end();
         ++group)
        lines.append(QString("g%1 %2").arg(group.key()).arg(group->second));
    return lines;
}

// A rule on one column, named by its header id, with both bounds belonging to the range.
PFilter rule(int header, float minimum, float maximum)
{
    PFilter filter;
    filter.setHeader(header);
    filter.setMinimum(minimum);
    filter.setMaximum(maximum);
    return filter;
}

// The order of the members matters: the spy needs a built workspace, and the stack, declared last,
// is destroyed first, so its commands go while the workspace they point to still exists.
struct Fixture : testing::Test
{
    PWorkSpace workSpace{sampleProject(), nullptr};
    QSignalSpy emitted{&workSpace, &PWorkSpace::s_data};
    QUndoStack stack;
};

} // namespace

using WorkSpace = Fixture;

TEST_F(WorkSpace, TellsTheViewsOnceAfterEachChangeButTheSilentOne)
{
    const PData before = workSpace.data();
    // The third argument makes this the silent change: the data is altered, but no signal goes
    // out.
    workSpace.active({0}, false, true);
    EXPECT_EQ(emitted.count(), 0);
    EXPECT_FALSE(workSpace.data().lxLines().value(lineKey(0, 0)).isActive());

    workSpace.active({}, true, false);
    workSpace.enable({}, false);
    workSpace.mark({lineKey(1, 0)}, true);
    workSpace.absolute({});
    workSpace.setScope(workSpace.data().scope());
    workSpace.setTarget(1);
    workSpace.update();
    // Seven calls, seven signals: a call that is given an empty set, or the scope that is already
    // set, still reports once.
    EXPECT_EQ(emitted.count(), 7);
    const PData last = emitted.last().at(0).value<PData>();
    EXPECT_TRUE(last.lxLines().value(lineKey(1, 0)).isMarked());
    EXPECT_EQ(last.target(), 1);
    // A snapshot that a view kept is not touched by what came later.
    EXPECT_TRUE(before.lxLines().value(lineKey(0, 0)).isActive());
}

using Commands = Fixture;

TEST_F(Commands, SayWhatTheyDoAndUndoRestoresTheFormerState)
{
    struct Case
    {
        // Returns a new command that the test does not delete, because the stack takes ownership
        // when it is pushed.
        std::function<QUndoCommand*(PWorkSpace*)> make;
        QString text;
        std::function<bool(const PData&)> applied;
    };
    // Starts from the current scope so that only the X size differs; the lambda below captures
    // this copy by value.
    PScope moved = workSpace.data().scope();
    moved.setXSize(2);
    // The second solo case names group 7, while the sample has only 0 and 1: the text then gets an
    // empty name, and group 0 is switched off all the same.
    const Case cases[] = {
        {[](PWorkSpace* w) {
             // Group 1 is given twice, yet the text counts one group.
             return new PActiveCommand(w, {1, 1}, false, "Groups");
         },
         "Groups: Switch off 1 group(s)",
         [](const PData& d) { return !d.lxLines().value(lineKey(1, 2)).isActive(); }},
        {[](PWorkSpace* w) { return new PEnableCommand(w, {lineKey(0, 1)}, false, "Table"); },
         "Table: Disable 1 sample(s)",
         [](const PData& d) { return !d.lxLines().value(lineKey(0, 1)).isEnabled(); }},
        {[](PWorkSpace* w) {
             return new PMarkCommand(w, {lineKey(0, 1), lineKey(1, 1)}, true, "Projection");
         },
         "Projection: Mark 2 sample(s)",
         [](const PData& d) { return d.lxLines().value(lineKey(1, 1)).isMarked(); }},
        {[](PWorkSpace* w) {
             // Line (0, 2) starts with a resistivity of -3, so its absolute value is 3.
             return new PAbsoluteCommand(w, {lineKey(0, 0), lineKey(0, 2)}, "Menu");
         },
         "Menu: Absolute 2 resistivity value(s)",
         [](const PData& d) { return d.lxLines().value(lineKey(0, 2)).resistivity() == 3; }},
        {[moved](PWorkSpace* w) { return new PScopeCommand(w, moved, "World"); }, "World: Move scope",
         [](const PData& d) {
             // With an X size of 2 the scope no longer reaches line (0, 2), so moving it also
             // changes the line's inside flag.
             return !d.lxLines().value(lineKey(0, 2)).isInside() && d.scope().xSize() == 2;
         }},
        {[](PWorkSpace* w) { return new PSoloCommand(w, 1, "Groups"); }, "Groups: Solo \"b\"",
         [](const PData& d) {
             return !d.gxGroupsNamesActives().value(0).second && d.gxGroupsNamesActives().value(1).second;
         }},
        {[](PWorkSpace* w) { return new PSoloCommand(w, 7, "Groups"); }, "Groups: Solo \"\"",
         [](const PData& d) { return !d.lxLines().value(lineKey(0, 0)).isActive(); }},
        {[](PWorkSpace* w) { return new PFilterCommand(w, {rule(38, 0, 1)}, true, false, "Menu"); },
         "Menu: Keep \"CV [%]\" in range [0.000 ... 1.000] ",
         [](const PData& d) { return !d.lxLines().value(lineKey(0, 2)).isEnabled(); }},
    };
    // The cases share one workspace, so each has to leave it as it found it.
    for (const Case& test : cases) {
        const QStringList before = state(workSpace.data());
        QUndoCommand* command = test.make(&workSpace);
        EXPECT_EQ(command->text(), test.text);
        // Qt merges only commands that share an id other than -1, so these stay separate undo
        // steps.
        EXPECT_EQ(command->id(), -1);
        emitted.clear();
        // Pushing runs redo() at once, so this is the moment when the command takes effect and the
        // first signal is sent.
        stack.push(command);
        EXPECT_EQ(emitted.count(), 1) << test.text.toStdString();
        EXPECT_TRUE(test.applied(workSpace.data())) << test.text.toStdString();
        const QStringList after = state(workSpace.data());
        stack.undo();
        EXPECT_EQ(emitted.count(), 2) << test.text.toStdString();
        EXPECT_EQ(state(workSpace.data()), before) << test.text.toStdString();
        stack.redo();
        EXPECT_EQ(state(workSpace.data()), after) << test.text.toStdString();
        // Brings back the starting state for the next case; the next push deletes this undone
        // command.
        stack.undo();
    }
}

TEST_F(Commands, SoloRestoresExactlyTheGroupsThatWereActive)
{
    // With both groups off, an undo that simply switched everything on would be caught below.
    workSpace.active({0, 1}, false, false);
    stack.push(new PSoloCommand(&workSpace, 1, "Groups"));
    EXPECT_TRUE(workSpace.data().gxGroupsNamesActives().value(1).second);
    EXPECT_FALSE(workSpace.data().gxGroupsNamesActives().value(0).second);
    stack.undo();
    EXPECT_FALSE(workSpace.data().gxGroupsNamesActives().value(1).second);
    EXPECT_FALSE(workSpace.data().lxLines().value(lineKey(1, 0)).isActive());

    // Already the only active group: nothing changes, and each step still redraws once.
    workSpace.active({1}, true, false);
    const QStringList before = state(workSpace.data());
    // Dropping the earlier signals leaves two to count: one from the push and one from the undo.
    emitted.clear();
    stack.push(new PSoloCommand(&workSpace, 1, "Groups"));
    stack.undo();
    EXPECT_EQ(emitted.count(), 2);
    EXPECT_EQ(state(workSpace.data()), before);
}

TEST_F(Commands, FilterDisablesOnlyLinesBeingWorkedOnAndUndoEnablesJustThose)
{
    // CV of line n is n; line (0, 0) is already disabled and group b is off.
    workSpace.enable({lineKey(0, 0)}, false);
    // Leaves lines (0, 1) and (0, 2), with CV 1 and 2, as the only ones a filter may disable.
    workSpace.active({1}, false, false);
    // Lists all lines disabled after the filter, including (0, 0), then undoes it so that each
    // call starts from the same data.
    auto disabledBy = [&](const QVector<PFilter>& rules, bool andLogic, bool remove) {
        stack.push(new PFilterCommand(&workSpace, rules, andLogic, remove, "Menu"));
        QList<quint32> disabled;
        for (auto line = workSpace.data().lxLines().begin(); line != workSpace.data().lxLines().end();
             ++line) {
            if (!line->isEnabled())
                disabled.append(line.key());
        }
        stack.undo();
        return disabled;
    };
    const QList<quint32> none{lineKey(0, 0)};
    const QList<quint32> one{lineKey(0, 0), lineKey(0, 1)};
    const QList<quint32> both{lineKey(0, 0), lineKey(0, 1), lineKey(0, 2)};
    EXPECT_EQ(disabledBy({rule(38, 1, 1)}, true, true), one) << "bounds are inclusive";
    EXPECT_EQ(disabledBy({rule(38, 0, 5)}, true, false), none);
    // CV 1 meets only the first range and CV 2 only the second, so keeping what meets both
    // disables both lines, while removing what meets both, as in the next check, disables neither.
    EXPECT_EQ(disabledBy({rule(38, 0, 1), rule(38, 2, 3)}, true, false), both) << "disjoint AND never holds";
    EXPECT_EQ(disabledBy({rule(38, 0, 1), rule(38, 2, 3)}, true, true), none);
    // Line (0, 2) meets the CV rule and line (0, 1) the rule on header 5; with AND, each fails the
    // other rule.
    EXPECT_EQ(disabledBy({rule(38, 2, 2), rule(5, 2, 2)}, false, true), both) << "OR: one rule is enough";
    EXPECT_EQ(disabledBy({rule(38, 2, 2), rule(5, 2, 2)}, true, false), both) << "AND: one failure is enough";
    EXPECT_EQ(disabledBy({rule(34, -INFINITY, INFINITY)}, true, false), none);
    EXPECT_EQ(disabledBy({rule(35, 5, 5), rule(6, 1, 1)}, true, true), both);

    // A second filter sees only what the first left; undoing it enables only its own lines.
    stack.push(new PFilterCommand(&workSpace, {rule(38, 0, 1)}, true, false, "Menu"));
    // The first filter took line (0, 2) for its CV of 2; this one keeps only CV 2 and so takes
    // line (0, 1). Its undo must give back (0, 1) alone.
    stack.push(new PFilterCommand(&workSpace, {rule(38, 2, 2)}, true, false, "Menu"));
    EXPECT_FALSE(workSpace.data().lxLines().value(lineKey(0, 1)).isEnabled());
    stack.undo();
    EXPECT_TRUE(workSpace.data().lxLines().value(lineKey(0, 1)).isEnabled());
    EXPECT_FALSE(workSpace.data().lxLines().value(lineKey(0, 2)).isEnabled());
    EXPECT_FALSE(workSpace.data().lxLines().value(lineKey(0, 0)).isEnabled());
}

TEST(PTargets, CaptionsFollowTheTargetIds)
{
    EXPECT_EQ(PTargets::targets().values(),
              (QStringList{"Resistivity [Ohm*m]", "Chargeability [mV/V]", "Coefficient of variation [%]",
                           "Absolute input voltage [mV]", "Output current [mA]", "Output voltage [V]",
                           "Output power [W]"}));
    // Comparing addresses shows that both calls return the same table rather than a copy.
    EXPECT_EQ(&PTargets::targets(), &PTargets::targets());
}
