/*
 * Drives the processing main window through its own widgets and actions, then checks the resulting
 * data, history, title, files and clipboard. The Window fixture builds the screen over a sample
 * project; open() shows it and waits until it is filled, after which tests act through trigger()
 * for named actions and fromTable() for the table's menu. Messages and dialogs are answered by a
 * script in `user`, so each expectation has to be queued before the action that raises it. Derived
 * fixtures supply projects with buried electrodes or values that were not measured.
 */
#include "Projects.h"
#include "processing/data/PHeaders.h"
#include "processing/data/POptions.h"
#include "processing/export/ProjectExports.h"
#include "processing/ui/PGarlandWidget.h"
#include "processing/ui/PMainWindow.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/dialogs/PFilterDialog.h"
#include "processing/ui/dialogs/PHeadersDialog.h"
#include "processing/ui/dialogs/POptionsDialog.h"
#include "processing/ui/dialogs/PSortDialog.h"
#include "processing/ui/info/PInfoDialog.h"
#include "processing/ui/info/PSettingsWidget.h"
#include "processing/ui/views/PGroupsViewWidget.h"
#include "processing/ui/views/PLinesTableModel.h"
#include "processing/ui/views/PTableViewWidget.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QUndoView>

#include <gtest/gtest.h>

#include <cfloat>

namespace {

const QString projectPath = "./projects/Line1.eripro";

// Googletest constructs a new fixture for each test, so the data, the history and the modified
// mark start afresh. The project is handed over at construction; a test that needs another one
// derives a fixture or builds its own screen.
class Window : public testing::Test
{
protected:
    explicit Window(const PData& data = sampleProject())
        : screen(projectPath, data)
        , window(*screen.mainWindow())
    {
        screen.resize(1024, 600);
    }

    // The options live in one shared instance, so a switch set by one test would otherwise carry
    // over into the next.
    ~Window() override { POptions::release(); }

    /// On the Table tab, from which the edits are made; a hidden view is brought up to date when shown.
    void open()
    {
        screen.show();
        // The window fills itself only after it is shown, and the seven targets are the sign that
        // it has. A failed ASSERT returns from open() alone; the calling test still goes on.
        ASSERT_TRUE(waitUntil([this] { return child<QComboBox>(window, "m_targetsComboBox").count() == 7; }));
        child<QTabWidget>(window, "m_tabWidget").setCurrentWidget(&child(window, "m_tableTab"));
    }

    void trigger(const QString& actionName) { window.findChild<QAction*>(actionName)->trigger(); }

    QString title() const { return screen.windowTitle(); }

    PTableViewWidget& table() const { return child<PTableViewWidget>(window); }

    /// Selects the table rows of these lines and runs an entry of the table's menu.
    void fromTable(const QList<quint32>& lxs, const QString& entry)
    {
        auto& view = child<QTableView>(table(), "m_tableWidget");
        // Without this, rows left selected by an earlier call would be included. An empty list
        // thus runs the entry on no selection at all.
        view.clearSelection();
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            // Column 0 shows the line key as a number, so rows are found by key whatever the sort
            // order. A key that is not in the table is passed over silently.
            if (lxs.contains(view.model()->index(row, 0).data().toUInt()))
                view.selectionModel()->select(view.model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // Only the first entry whose text matches exactly is run, and the return keeps the failure
        // below for a misspelt entry.
        for (QAction* action : table().findChild<QMenu*>()->actions()) {
            if (action->text() == entry)
                return action->trigger();
        }
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    bool isEnabled(quint32 lx) const { return window.data().lxLines().value(lx).isEnabled(); }

    // The order of these members matters: `window` refers to an object obtained from `screen`, so
    // `screen` has to be constructed first. Destruction runs the other way round, so `user`
    // outlives the screen it answers for.
    Operator user;
    PMainWindowCentralWidget screen;
    PMainWindow& window;
};

// Gives the text an exporter produces when called directly, as the reference for what the window
// saved or copied.
QString written(const std::function<void(QTextStream&)>& write)
{
    QString text;
    QTextStream out(&text);
    write(out);
    out.flush();
    return text;
}

} // namespace

TEST_F(Window, ShowsNothingUntilOnScreenThenOpensOnResistivity)
{
    auto& view = child<QTableView>(table(), "m_tableWidget");
    // The project was already passed to the constructor, yet no row may appear before the screen
    // is shown.
    EXPECT_EQ(view.model()->rowCount(), 0);
    EXPECT_EQ(title(), "Processing");

    open();
    const auto& targets = child<QComboBox>(window, "m_targetsComboBox");
    EXPECT_EQ(targets.currentIndex(), 0);
    EXPECT_EQ(targets.itemText(6), "Output power [W]");
    EXPECT_EQ(window.data().target(), 0);
    EXPECT_EQ(view.model()->rowCount(), 6);
    EXPECT_EQ(title(), "Processing (./projects/Line1.eripro)");
    EXPECT_FALSE(window.isModified());
    screenshot(screen);

    // A later showing of the World view starts nothing again.
    auto& tabs = child<QTabWidget>(window, "m_tabWidget");
    tabs.setCurrentWidget(&child(window, "m_worldTab"));
    settle();
    EXPECT_EQ(targets.count(), 7);
    EXPECT_EQ(title(), "Processing (./projects/Line1.eripro)");
}

TEST_F(Window, EveryMoveThroughTheHistoryMarksTheWindow)
{
    open();
    // A copy, not a reference: it is compared with the window's data at the end, after many edits.
    const PData original = window.data();
    trigger("m_undoAction");
    EXPECT_FALSE(window.isModified()) << "nothing to undo";

    fromTable({lineKey(0, 1), lineKey(1, 1)}, "Disable");
    EXPECT_FALSE(isEnabled(lineKey(1, 1)));
    EXPECT_EQ(title(), "Processing (./projects/Line1.eripro*)");
    // Line (0, 1) is already disabled, so no command is pushed. The two rows are the empty first
    // step, which the history view lists as row 0, and the first Disable.
    fromTable({lineKey(0, 1)}, "Disable");
    EXPECT_EQ(child<QUndoView>(window).model()->rowCount(), 2) << "a disabled line is not disabled again";

    fromTable({lineKey(0, 0), lineKey(0, 1)}, "Mark");
    // Marking a marked line pushes nothing either. The four rows are then the empty step, Disable,
    // Mark and Unmark. The Mark entry counts 2 samples because a disabled line can be marked too.
    fromTable({lineKey(0, 0)}, "Mark");
    trigger("m_unmarkAllAction");
    auto& history = child<QUndoView>(window);
    ASSERT_EQ(history.model()->rowCount(), 4);
    EXPECT_EQ(history.model()->index(2, 0).data().toString(), "Table: Mark 2 sample(s)");
    EXPECT_EQ(history.model()->index(3, 0).data().toString(), "Menu: Unmark 2 sample(s)");

    // Three steps back pass Unmark, Mark and Disable and reach the state before any edit; one redo
    // then applies Disable alone.
    trigger("m_undoAction");
    trigger("m_undoAction");
    trigger("m_undoAction");
    EXPECT_TRUE(isEnabled(lineKey(1, 1)));
    trigger("m_redoAction");
    EXPECT_FALSE(isEnabled(lineKey(1, 1)));

    // A click in the History tab moves the data as well, and so marks the window.
    user.expectMessage("File saved");
    window.save();
    ASSERT_FALSE(window.isModified());
    // Row 0 is the state before the first command, so selecting it undoes the Disable that was
    // just saved.
    history.setCurrentIndex(history.model()->index(0, 0));
    EXPECT_TRUE(isEnabled(lineKey(1, 1)));
    EXPECT_TRUE(window.isModified());

    // Solo twice on one group is one entry; after any other command it pushes again.
    emit table().s_solo(1);
    emit table().s_solo(1);
    // The history stood at row 0, so pushing Solo discarded the undone Disable, Mark and Unmark.
    // What remains is the empty step and a single Solo, although the signal came twice.
    EXPECT_EQ(history.model()->rowCount(), 2);
    EXPECT_EQ(history.model()->index(1, 0).data().toString(), "Table: Solo \"b\"");
    trigger("m_undoAction");
    // Solo may touch both flags of a line, so one undo has to bring back each of them for every
    // line of the project.
    for (auto line = original.lxLines().begin(); line != original.lxLines().end(); ++line) {
        EXPECT_EQ(window.data().lxLines().value(line.key()).isEnabled(), line->isEnabled());
        EXPECT_EQ(window.data().lxLines().value(line.key()).isActive(), line->isActive());
    }
}

TEST_F(Window, UndoAndRedoAreOfferedOnlyWithAStepToTakeBackOrRepeat)
{
    open();
    // The first of the pair is undo, the second redo.
    const auto offered = [this] {
        return std::make_pair(window.findChild<QAction*>("m_undoAction")->isEnabled(),
                              window.findChild<QAction*>("m_redoAction")->isEnabled());
    };
    EXPECT_EQ(offered(), std::make_pair(false, false)) << "an empty history";
    fromTable({lineKey(0, 1)}, "Disable");
    fromTable({lineKey(0, 0)}, "Mark");
    EXPECT_EQ(offered(), std::make_pair(true, false));
    trigger("m_undoAction");
    EXPECT_EQ(offered(), std::make_pair(true, true));
    // Going to row 0 takes back both commands at once: nothing is left to undo and two steps are
    // left to redo, which the two triggers below use up.
    child<QUndoView>(window).setCurrentIndex(child<QUndoView>(window).model()->index(0, 0));
    EXPECT_EQ(offered(), std::make_pair(false, true)) << "the History tab moves them as well";
    trigger("m_redoAction");
    trigger("m_redoAction");
    EXPECT_EQ(offered(), std::make_pair(true, false));
    EXPECT_FALSE(isEnabled(lineKey(0, 1)));
}

TEST_F(Window, AbsoluteAndTheIpFilterAreUndoableEditsThatMarkTheWindow)
{
    PData data = sampleProject();
    setIpCurve(data, 1, {10, 12});
    setIpCurve(data, 2, {10, 10.5F});
    setIpCurve(data, 3, {10});
    // The curves have to be in the data before the window is built, so this test makes its own
    // screen. These locals hide the fixture's members, whereas trigger() and isEnabled() would
    // still address the fixture's window; hence the direct lookups below.
    PMainWindowCentralWidget screen(projectPath, data);
    PMainWindow& window = *screen.mainWindow();
    screen.show();
    // Waits on the data itself, because an action triggered before the lines arrive would have
    // nothing to work on.
    ASSERT_TRUE(waitUntil([&] { return !window.data().lxLines().isEmpty() && window.data().target() == 0; }));

    user.expectMessage("Filter IP curves?", QMessageBox::Yes);
    window.findChild<QAction*>("m_ipCurvesFilterAction")->trigger();
    // The curve rising from 10 to 12 costs its line the enabled state. The rise from 10 to 10.5
    // and the curve of one sample leave theirs enabled.
    EXPECT_FALSE(window.data().lxLines().value(lineKey(0, 0)).isEnabled());
    EXPECT_TRUE(window.data().lxLines().value(lineKey(0, 1)).isEnabled());
    EXPECT_TRUE(window.data().lxLines().value(lineKey(0, 2)).isEnabled());
    EXPECT_TRUE(window.isModified());

    // Lines with a negative resistivity that are still enabled: (0, 2), (1, 0) and (1, 2).
    user.expectMessage("Absolute resistivity values?", QMessageBox::Yes);
    window.findChild<QAction*>("m_absoluteAction")->trigger();
    EXPECT_EQ(window.data().lxLines().value(lineKey(1, 2)).resistivity(), 3);
    EXPECT_EQ(window.data().lxLines().value(lineKey(0, 0)).resistivity(), -1) << "disabled lines stay";
    // The question is asked again, but with no enabled negative value left no command follows. The
    // three rows are the empty step, the filter and the first Absolute.
    user.expectMessage("Absolute resistivity values?", QMessageBox::Yes);
    window.findChild<QAction*>("m_absoluteAction")->trigger();
    EXPECT_EQ(child<QUndoView>(window).model()->rowCount(), 3) << "nothing left to make absolute";
    EXPECT_TRUE(user.isDone());
}

TEST(WindowIpFilter, SaysSoWhenNoLineShownHasACurveToFilterAndWritesNoStep)
{
    // A single sample has no later one to be compared with, so it counts as no curve to filter.
    PData single = sampleProject();
    setIpCurve(single, 3, {10});
    // A rising curve, but on a line switched off.
    PData disabled = sampleProject();
    setIpCurve(disabled, 1, {10, 12});
    disabled.enable({lineKey(0, 0)}, false);
    for (const auto& [what, data] :
         {std::make_pair("no curve", sampleProject()), std::make_pair("a curve of one sample", single),
          std::make_pair("a disabled line's curve", disabled)}) {
        // Each case gets its own operator and screen, so neither a leftover expectation nor a
        // history entry passes from one project to the next.
        Operator user;
        PMainWindowCentralWidget screen(projectPath, data);
        PMainWindow& window = *screen.mainWindow();
        screen.show();
        ASSERT_TRUE(
            waitUntil([&] { return !window.data().lxLines().isEmpty() && window.data().target() == 0; }));
        user.expectMessage("No line shown has an IP curve to filter");
        window.findChild<QAction*>("m_ipCurvesFilterAction")->trigger();
        EXPECT_TRUE(user.isDone()) << what;
        EXPECT_EQ(child<QUndoView>(window).model()->rowCount(), 1) << what << ": only the empty first step";
        EXPECT_FALSE(window.isModified()) << what;
    }
}

TEST_F(Window, ResetScopeTurnsTheBoxOfTheBoundsOnce)
{
    open();
    trigger("m_resetScopeAction");
    const PScope& scope = window.data().scope();
    EXPECT_EQ(scope.angle(), -90);
    EXPECT_EQ(scope.xPosition(), 0);
    EXPECT_EQ(scope.yPosition(), 10);
    // The scope already has this position and angle, so the second reset adds no command: two rows
    // are the empty step and one move.
    trigger("m_resetScopeAction");
    EXPECT_EQ(child<QUndoView>(window).model()->rowCount(), 2);
    EXPECT_EQ(child<QUndoView>(window).model()->index(1, 0).data().toString(), "Menu: Move scope");
}

TEST_F(Window, SavesOnlyAWholeFileAndThenDropsTheStar)
{
    open();
    fromTable({lineKey(0, 1)}, "Disable");
    // The project file does not exist yet, so the first save raises no overwrite question; the
    // later ones do.
    user.expectMessage("File saved");
    EXPECT_TRUE(window.save());
    EXPECT_EQ(title(), "Processing (./projects/Line1.eripro)");
    PData read;
    ASSERT_TRUE(readProject(projectPath, read));
    EXPECT_FALSE(read.lxLines().value(lineKey(0, 1)).isEnabled());
    // The bytes of the good save are kept, to show that neither a refused nor a failed save
    // changes the file.
    const QByteArray saved = fileContent(projectPath);

    fromTable({lineKey(0, 2)}, "Disable");
    user.expectMessage("Overwrite existing file?", QMessageBox::No);
    EXPECT_FALSE(window.save());
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File too large");
    {
        // The limit lasts only for this block. The write breaks off after the overwrite was agreed
        // to, and save() has to report that, keep the earlier file whole and leave the window
        // modified.
        FileSizeLimit full(100);
        EXPECT_FALSE(window.save());
    }
    EXPECT_EQ(fileContent(projectPath), saved);
    EXPECT_TRUE(window.isModified());

    // Leaving asks; a refused save keeps the screen, No leaves without writing.
    QSignalSpy closed(&screen, &CentralWidget::s_centralWidgetClosed);
    // Yes leads into the save, whose own overwrite question is then declined. The save fails, and
    // the screen must stay open just as it does after Cancel.
    user.expectMessage("Save current project?", QMessageBox::Yes);
    user.expectMessage("Overwrite existing file?", QMessageBox::No);
    screen.close();
    user.expectMessage("Save current project?", QMessageBox::Cancel);
    screen.close();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(screen.isVisible());
    user.expectMessage("Save current project?", QMessageBox::No);
    screen.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(fileContent(projectPath), saved);
    EXPECT_TRUE(user.isDone());
}

TEST_F(Window, SaveAsProposesTheProjectNameAndMovesToTheNewFile)
{
    open();
    // The callback plays the user while the dialog is open, and its click on OK is what closes the
    // dialog.
    user.expect<SaveDialog>([](SaveDialog& dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), "Line1");
        enter(dialog, "m_lineEdit", "Line2");
        click(dialog, "m_okPushButton");
    });
    user.expectMessage("File saved");
    window.saveAs();
    // Only the bare name is proposed and typed; the folder and the extension are added around it,
    // so Line2 becomes ./projects/Line2.eripro.
    EXPECT_EQ(window.filePath(), "./projects/Line2.eripro");
    EXPECT_EQ(title(), "Processing (./projects/Line2.eripro)");
    EXPECT_TRUE(QFile::exists("./projects/Line2.eripro"));
}

namespace {

/// The sample with one line whose potential electrodes are in a borehole.
PData withABuriedLine()
{
    PData data = sampleProject();
    PData::Lines lines = data.lxLines();
    PLine& line = lines.first();
    // z grows downwards, so adding 5 puts the electrode below the surface. Moving M alone is
    // enough for the whole line to be refused by the surface formats.
    line.setMElectrodePosition(line.mElectrodePosition() + QVector3D(0, 0, 5));
    data.setLxLines(lines);
    return data;
}

// The screen takes its project in the fixture's constructor, so another project needs a fixture
// class of its own.
class BuriedWindow : public Window
{
protected:
    BuriedWindow()
        : Window(withABuriedLine())
    {
    }
};

} // namespace

TEST_F(BuriedWindow, TheSurfaceFormatsSayHowManyLinesTheyCouldNotTake)
{
    open();
    for (const char* action : {"m_res2dinvAction", "m_res3dinvAction"}) {
        // The expectations follow the order of events: the name is asked for, the file is written
        // and reported as saved, and only then comes the note about the line left out.
        user.expectSave(action);
        user.expectMessage("File saved");
        user.expectMessage(
            "Lines not written: 1. This format takes electrodes on the surface only, and each of "
            "these lines has one below it.");
        trigger(action);
        EXPECT_TRUE(user.isDone()) << action;
    }
    // The other formats take it.
    user.expectSave("z");
    user.expectMessage("File saved");
    trigger("m_zondres2dAction");
    EXPECT_TRUE(user.isDone());
}

namespace {

/// The buried line's project, where a surface line of the same group was measured without pause samples,
/// and a line of the other group without a reply from its receiver channel.
PData withABuriedLineAndOneWithoutIp()
{
    PData data = withABuriedLine();
    PData::Lines lines = data.lxLines();
    // FLT_MAX stands for a value that was not measured. This line still has its resistivity, so a
    // format can keep it and drop only the chargeability.
    lines[lineKey(0, 1)].setChargeability(FLT_MAX);
    // Without a resistivity the line cannot be written at all. It is counted among the lines not
    // written and not again among those without chargeability, which is why both notes say 1.
    PLine& unmeasured = lines[lineKey(1, 1)];
    unmeasured.setInputVoltage(FLT_MAX);
    unmeasured.setResistivity(FLT_MAX);
    unmeasured.setChargeability(FLT_MAX);
    data.setLxLines(lines);
    return data;
}

class MixedWindow : public Window
{
protected:
    MixedWindow()
        : Window(withABuriedLineAndOneWithoutIp())
    {
    }
};

// Both notes come in one message, separated by a blank line. For the two formats that also refuse
// buried electrodes the expected text is put together from three parts in the test below.
const char* const withoutIpNote =
    "Lines not written: 1. Their resistivity was not measured, and this format cannot hold a value that was "
    "not measured.\n\nLines without chargeability: 1. This format cannot hold a value that was not measured, "
    "so the file was written without chargeability and keeps every resistivity. Disable these lines and "
    "export again to write it for the rest.";

} // namespace

TEST_F(MixedWindow, TheFormatsThatCannotHoldAMissingValueSayHowManyLinesLackedIt)
{
    open();
    const QString unmeasuredNote =
        "Lines not written: 1. Their resistivity was not measured, and this format "
        "cannot hold a value that was not measured.";
    const QString buriedNote =
        "Lines not written: 1. This format takes electrodes on the surface only, and each "
        "of these lines has one below it.";
    const QString chargeabilityNote =
        "Lines without chargeability: 1. This format cannot hold a value that was not measured, so the file "
        "was written without chargeability and keeps every resistivity. Disable these lines and export again "
        "to write it for the rest.";
    // An empty message means that nothing but "File saved" may appear: the spreadsheet can leave a
    // cell empty, so it has no line to report.
    const struct
    {
        const char* action;
        QString message;
    } cases[] = {
        {"m_koralt2dAction", withoutIpNote},
        {"m_koralt3dAction", withoutIpNote},
        {"m_ertlabAction", withoutIpNote},
        {"m_zondres2dAction", withoutIpNote},
        {"m_prosysAction", withoutIpNote},
        {"m_res2dinvAction", unmeasuredNote + "\n\n" + buriedNote + "\n\n" + chargeabilityNote},
        {"m_res3dinvAction", unmeasuredNote + "\n\n" + buriedNote + "\n\n" + chargeabilityNote},
        {"m_excelAction", {}},
    };
    for (const auto& c : cases) {
        user.expectSave(c.action);
        user.expectMessage("File saved");
        if (!c.message.isEmpty())
            user.expectMessage(c.message);
        trigger(c.action);
        EXPECT_TRUE(user.isDone()) << c.action;
    }
    // Without the chargeability option only the unmeasured line was left out.
    POptions::instance()->setChargeability(false);
    // Line (0, 1) lacked only its chargeability, so with that option off it is no longer
    // mentioned.
    user.expectSave("k");
    user.expectMessage("File saved");
    user.expectMessage(unmeasuredNote);
    trigger("m_koralt2dAction");
    EXPECT_TRUE(user.isDone());
}

TEST_F(Window, EachExportEntryWritesItsFormatWithTheOptionsOfTheMoment)
{
    open();
    fromTable({lineKey(1, 2)}, "Disable");
    // Taken after the Disable, so the reference texts are made from the same edited state that the
    // window exports.
    const PData data = window.data();
    // The options change after the window was opened, so the files match only if each export reads
    // them when it is triggered.
    POptions::instance()->setIpCurve(true);
    POptions::instance()->setIpWindows(2);
    // One menu entry, the file it should create and the direct exporter call that yields the
    // expected content.
    struct Case
    {
        QString action;
        QString path;
        std::function<void(QTextStream&)> write;
    };
    // The first two entries share one exporter and differ only in its last flag: false for
    // m_koralt2dAction, true for m_koralt3dAction.
    const Case cases[] = {
        {"m_koralt2dAction", "./exports/k2.bert",
         [&](QTextStream& o) { exportBert(data, o, true, false, false); }},
        {"m_koralt3dAction", "./exports/k3.bert",
         [&](QTextStream& o) { exportBert(data, o, true, false, true); }},
        {"m_ertlabAction", "./exports/e.data", [&](QTextStream& o) { exportErtlab(data, o, true); }},
        {"m_excelAction", "./exports/x.csv", [&](QTextStream& o) { exportExcelFile(data, o, true); }},
        {"m_prosysAction", "./exports/p.csv", [&](QTextStream& o) { exportProsys(data, o, true, true, 2); }},
        {"m_res2dinvAction", "./exports/r2.dat",
         [&](QTextStream& o) { exportRes2dinv(data, o, "r2", true, false); }},
        {"m_res3dinvAction", "./exports/r3.dat",
         [&](QTextStream& o) { exportRes3dinv(data, o, "r3", true); }},
        {"m_zondres2dAction", "./exports/z.z2d",
         [&](QTextStream& o) { exportZondres2d(data, o, true, true, 2, false); }},
    };
    for (const Case& test : cases) {
        // Only the base name is given; the folder and the extension have to come from the entry.
        // For "k2" the file is looked for at ./exports/k2.bert.
        user.expectSave(QFileInfo(test.path).completeBaseName());
        user.expectMessage("File saved");
        trigger(test.action);
        EXPECT_EQ(fileContent(test.path), written(test.write).toUtf8()) << test.action.toStdString();
    }
    // The exporter was handed "r2" as the title above, so this first line shows that the window
    // derives it from the chosen file name.
    EXPECT_TRUE(fileContent("./exports/r2.dat").startsWith("r2\r\n"));
    EXPECT_TRUE(window.isModified()) << "exports leave the mark alone";
    EXPECT_TRUE(user.isDone());
}

TEST_F(Window, CopyPutsTheSpreadsheetTextOfTheEnabledRowsOnTheClipboard)
{
    open();
    fromTable({lineKey(0, 0), lineKey(0, 1)}, "Copy");
    const QSet<quint32> lxs{lineKey(0, 0), lineKey(0, 1)};
    EXPECT_EQ(QApplication::clipboard()->text(),
              written([&](QTextStream& out) { exportExcel(window.data(), out, false, &lxs); }));
    // Copying with no row selected empties the clipboard instead of leaving the two lines of the
    // previous copy on it.
    fromTable({}, "Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

namespace {

/// Line 0 of group a was measured without pause samples and without a coefficient of variation; line 1 in
/// full.
PData projectWithoutIp()
{
    PData data = sampleProject();
    PData::Lines lines = data.lxLines();
    lines[lineKey(0, 0)].setChargeability(FLT_MAX);
    lines[lineKey(0, 0)].setCoefficientOfVariation(FLT_MAX);
    data.setLxLines(lines);
    return data;
}

class WindowWithoutIp : public Window
{
protected:
    WindowWithoutIp()
        : Window(projectWithoutIp())
    {
    }
};

} // namespace

TEST_F(WindowWithoutIp, CopiedLinesLeaveAValueThatWasNotMeasuredEmpty)
{
    open();
    fromTable({lineKey(0, 0), lineKey(0, 1)}, "Copy");
    const QSet<quint32> lxs{lineKey(0, 0), lineKey(0, 1)};
    const QStringList sheet =
        written([&](QTextStream& out) { exportExcel(window.data(), out, false, &lxs); }).split("\r\n");
    const QStringList copied = QApplication::clipboard()->text().split("\r\n");
    // Each row ends with a line break, so splitting two rows and a header yields a fourth, empty
    // part.
    ASSERT_EQ(copied.size(), 4) << "header, two rows and the end of the last";
    EXPECT_EQ(copied, sheet) << "the copy is the spreadsheet text of the lines";

    // The sheet starts with the time stamp: field k holds the attribute k after it.
    constexpr int ch = PHeaders::Chargeability - PHeaders::Timestamp;
    constexpr int cv = PHeaders::CoefficientOfVariation - PHeaders::Timestamp;
    const QStringList fields = copied[1].split(',');
    EXPECT_EQ(fields.value(ch), "");
    EXPECT_EQ(fields.value(cv), "");
    // The fully measured line shows 4.000 in the same field. This proves that the index points at
    // the chargeability, since value() would also return an empty string for an index past the
    // end.
    EXPECT_EQ(copied[2].split(',').value(ch), "4.000");
}

TEST_F(Window, FilterAndOptionsComeFromTheirDialogs)
{
    open();
    user.expect<PFilterDialog>([](PFilterDialog& dialog) {
        enter(dialog, "m_minimumLineEdit", "0");
        enter(dialog, "m_maximumLineEdit", "1");
        click(dialog, "m_removeRadioButton");
        click(dialog, "m_okPushButton");
    });
    trigger("m_filterAction");
    // Row 0 is the empty step, so the filter's command is row 1. The space at the end belongs to
    // the expected text.
    EXPECT_EQ(child<QUndoView>(window).model()->index(1, 0).data().toString(),
              "Menu: Remove \"RC\" in range [0.000 ... 1.000] ");
    EXPECT_FALSE(isEnabled(lineKey(1, 0)));

    // The same dialog comes back as it was left.
    user.expect<PFilterDialog>([](PFilterDialog& dialog) {
        EXPECT_TRUE(child<QRadioButton>(dialog, "m_removeRadioButton").isChecked());
        EXPECT_EQ(child<QLineEdit>(dialog, "m_maximumLineEdit").text(), "1");
        // Leaving by reject must not filter again; the row count at the end of the test covers
        // this.
        dialog.reject();
    });
    trigger("m_filterAction");

    user.expect<POptionsDialog>([](POptionsDialog& dialog) {
        click(dialog, "m_ipCurveCheckBox");
        click(dialog, "m_okPushButton");
    });
    trigger("m_optionsAction");
    EXPECT_TRUE(POptions::instance()->ipCurve());
    // Still the empty step and one filter: neither the rejected dialog nor the change of options
    // is an undoable edit.
    EXPECT_EQ(child<QUndoView>(window).model()->rowCount(), 2);
    EXPECT_TRUE(user.isDone());
}

TEST_F(Window, InGarlandModeACopyDrawsTheMeasurementOfItsSmallestLine)
{
    // The presence of this file turns the mode on, so it is made before the window is opened.
    makeFile("garland.txt", "1 1 1");
    open();
    // Of the two lines (0, 1) has the smaller key, so its measurement is the one drawn, although
    // (0, 2) is named first.
    fromTable({lineKey(0, 2), lineKey(0, 1)}, "Copy");
    PGarlandWidget* garland = PGarlandWidget::instance();
    EXPECT_TRUE(garland->isVisible());
    EXPECT_EQ(child<QTextEdit>(*garland).toPlainText(), "| RC\nA  1  \n.  2 *\n.  3  \n");
    // The widget is a shared instance that the fixture does not release, so the test has to. The
    // checks above are EXPECTs, so this line is reached even when one fails.
    PGarlandWidget::release();
}

TEST_F(Window, TheTableKeepsTheChosenOrderAndColumnsThroughEdits)
{
    open();
    user.expect<PSortDialog>([](PSortDialog& dialog) {
        choose(dialog, "m_headersComboBox", "Resistivity (RE [Ohm*m])");
        click(dialog, "m_descendingRadioButton");
        click(dialog, "m_okPushButton");
    });
    click(table(), "m_sortPushButton");
    // 0x2193 is the downwards arrow, the sign of the descending order on the button.
    EXPECT_EQ(child<QPushButton>(table(), "m_sortPushButton").text(), QString("RE [Ohm*m] ") + QChar(0x2193));
    auto& view = child<QTableView>(table(), "m_tableWidget");
    auto order = [&] {
        QList<quint32> lxs;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            lxs.append(view.model()->index(row, 0).data().toUInt());
        return lxs;
    };
    // The order is by signed value, not by magnitude: (0, 0) with -1 comes third, after the two
    // positive lines, and (1, 2) with -3 comes last.
    const QList<quint32> sorted{lineKey(0, 1), lineKey(1, 1), lineKey(0, 0),
                                lineKey(1, 0), lineKey(0, 2), lineKey(1, 2)};
    EXPECT_EQ(order(), sorted);
    fromTable({lineKey(0, 0)}, "Disable");
    EXPECT_EQ(order(), sorted);
    // Row 2 is still line (0, 0), which was just disabled, so its cell in column 3 no longer shows
    // a mark.
    EXPECT_EQ(view.model()->index(2, 3).data().toString(), " ");

    user.expect<PHeadersDialog>([](PHeadersDialog& dialog) {
        // Every box is set one way or the other, so the result does not depend on which columns
        // were shown before.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(box->text() == "RE [Ohm*m]" || box->text() == "LX");
        click(dialog, "m_okPushButton");
    });
    click(table(), "m_headersPushButton");
    // Column 36 belongs to a checked box, its neighbour 35 to a cleared one.
    EXPECT_FALSE(view.isColumnHidden(36));
    EXPECT_TRUE(view.isColumnHidden(35));
    EXPECT_TRUE(user.isDone());
}

TEST_F(Window, AHiddenViewIsBroughtUpToDateWhenItsTabIsShown)
{
    open();
    auto& tabs = child<QTabWidget>(window, "m_tabWidget");
    tabs.setCurrentWidget(&child(window, "m_worldTab"));
    // The table's signal is emitted directly, since the table itself is hidden behind the World
    // tab at this point.
    emit table().s_enable({lineKey(0, 0)}, false);
    const QAbstractItemModel& rows = *child<QTableView>(table(), "m_tableWidget").model();
    // The window's data has already changed, but the hidden table's model keeps the old flag until
    // its tab is shown again.
    EXPECT_TRUE(rows.index(0, 3).data(PLinesTableModel::flagRole).toBool()) << "not redrawn while hidden";
    tabs.setCurrentWidget(&child(window, "m_tableTab"));
    EXPECT_FALSE(rows.index(0, 3).data(PLinesTableModel::flagRole).toBool());
}

TEST_F(Window, AGroupsInformationShowsTheArrangementOfItsFirstLine)
{
    open();
    auto& groups = child<PGroupsViewWidget>(window);
    const quint8 gx = window.data().gxGroupsNamesActives().firstKey();
    user.expect<PInfoDialog>([](PInfoDialog& dialog) {
        // The group's lines share the dialog: one settings widget appears for the first line's
        // arrangement, not one for each line.
        EXPECT_EQ(dialog.findChildren<PSettingsWidget*>().size(), 1);
        dialog.accept();
    });
    emit groups.s_info(gx);
    // The dialog is answered while the signal is being handled, so the script has to be finished
    // by the time emit returns.
    EXPECT_TRUE(user.isDone());

    // A group without lines has nothing to show.
    emit groups.s_info(quint8(250));
}
