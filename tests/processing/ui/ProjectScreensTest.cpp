/*
 * Drives the project and session wizards, the project screen and their dialogs by pressing named
 * child widgets, then checks signals, project data and files. An Operator scripts the answers to
 * the dialogs that open on the way. Its expect calls stand before the action that opens the
 * dialog, in the order the dialogs appear, and tests that use one finish by checking that the
 * script is used up. Input comes from the shared builders, either written to disk or turned into
 * project data through PDataMaker. Rows and table cells are found by child order, so the indices
 * depend on how the widgets are laid out.
 */
#include "Projects.h"
#include "processing/data/PDataMaker.h"
#include "processing/ui/dialogs/PArrangementDialog.h"
#include "processing/ui/dialogs/PTurnArrangementDialog.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "processing/ui/project/PEriProjectCentralWidget.h"
#include "processing/ui/project/PEriProjectWizardCentralWidget.h"
#include "processing/ui/project/PEriSessionWizardCentralWidget.h"
#include "processing/ui/project/PProjectGroupWidget.h"
#include "session/data/eri/SEriData.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "widgets/dialogs/RenameDialog.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList groupNames(const PEriProjectCentralWidget& screen)
{
    settle();
    QStringList names;
    for (const PProjectGroupWidget* row : screen.findChildren<PProjectGroupWidget*>())
        names.append(row->name());
    return names;
}

// Looks the row up afresh on each call, because a removal changes which widget an index stands
// for: once group 0 is removed, index 0 is the former row 1. The widget belongs to the screen, so
// don't keep the reference across a change of groups. The index must be below the number of rows.
PProjectGroupWidget& row(const PEriProjectCentralWidget& screen, int index)
{
    settle();
    return *screen.findChildren<PProjectGroupWidget*>().at(index);
}

// Gives the cell texts in child order, five to a table row: hub, electrode, x, y, z. Cell 7 is
// therefore the x of the second row.
QStringList tableTexts(const PArrangementDialog& dialog)
{
    QStringList texts;
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        texts.append(edit->text());
    return texts;
}

} // namespace

TEST(PEriProjectWizard, OpensOnlyAProjectThatWasReadWhole)
{
    Operator user;
    ASSERT_TRUE(writeProject("./projects/a.eripro", sampleProject()));
    // A session written under a project's file name gives a file that exists and has the right
    // suffix but the wrong content.
    ASSERT_TRUE(writeEriSession("./projects/b.eripro", measuredSession()));
    PEriProjectWizardCentralWidget wizard(true);
    wizard.show();
    QSignalSpy opened(&wizard, &PEriProjectWizardCentralWidget::s_filePathDataModify);

    user.expectMessage("File \"b.eripro\" is corrupted");
    wizard.readEriProject("./projects/b.eripro");
    EXPECT_EQ(opened.count(), 0);

    // The failed read must leave the wizard usable: OK still opens a.eripro, and this is the first
    // time the signal is sent.
    click(wizard, "m_okPushButton");
    ASSERT_EQ(opened.count(), 1);
    // The file was written through a relative path, while the signal must carry the absolute one.
    EXPECT_EQ(opened[0][0].toString(), QDir::current().absoluteFilePath("projects/a.eripro"));
    // Two groups of three lines, the default of sampleProject, make 6.
    EXPECT_EQ(opened[0][1].value<PData>().lxLines().size(), 6);
    EXPECT_TRUE(opened[0][2].toBool());
    EXPECT_TRUE(user.isDone());
}

TEST(PEriSessionWizard, HandsOnEverySessionReadAndNamesItsGroupsAfterTheFile)
{
    Operator user;
    ASSERT_TRUE(writeEriSession("./sessions/North.erises", measuredSession()));
    ASSERT_TRUE(writeProject("./sessions/Bad.erises", sampleProject()));
    // The doubled suffix checks the naming: both parts have to go, so that group c becomes "x : c"
    // and not "x.erises : c".
    ASSERT_TRUE(writeEriSession("./sessions/x.erises.erises", measuredSession({{0, "c"}})));
    makeFile("./sessions/Broken.qrx", "not QRX");
    PEriSessionWizardCentralWidget wizard;
    wizard.show();
    QSignalSpy handed(&wizard, &PEriSessionWizardCentralWidget::s_eriDataList);

    // The unreadable file stands between two good ones, so reading must go on after its message.
    // The two good sessions then arrive together in one signal.
    user.expectFiles({"./sessions/North.erises", "./sessions/Bad.erises", "./sessions/x.erises.erises"});
    user.expectMessage("File \"Bad.erises\" is corrupted");
    click(wizard, "m_browsePushButton");
    ASSERT_EQ(handed.count(), 1);
    const auto sessions = handed[0][0].value<QList<SEriData>>();
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions[0].eriDataInfo().groupsNames().values(), (QStringList{"North : a", "North : b"}));
    EXPECT_EQ(sessions[1].eriDataInfo().groupsNames().values(), QStringList{"x : c"});

    // With no readable file in the choice, no empty list is sent, so the count stays at 1 from the
    // first round.
    user.expectFiles({"./sessions/Broken.qrx"});
    user.expectMessage("File \"Broken.qrx\" is corrupted");
    click(wizard, "m_qrxPushButton");
    EXPECT_EQ(handed.count(), 1) << "nothing to hand on";
    EXPECT_TRUE(user.isDone());
}

TEST(PEriProject, ComposesSessionsAndSavesTheRecomputedProject)
{
    Operator user;
    PEriProjectCentralWidget screen;
    screen.show();
    user.expectMessage("Can not save empty project");
    click(screen, "m_saveEriProjectPushButton");

    user.expectMessage("No data to work with");
    // An empty session is turned down with a message and must not mark the project as modified, or
    // closing would ask to save nothing.
    screen.addEriData(SEriData());
    EXPECT_FALSE(screen.isModified());
    screen.addEriData(measuredSession());
    settle();
    EXPECT_EQ(groupNames(screen), (QStringList{"a", "b"}));
    EXPECT_TRUE(screen.isModified());

    // Saving goes through three dialogs in this order: the file name, the calculation and the
    // confirmation. The handler for the calculation does nothing, because that dialog closes by
    // itself when its run ends.
    user.expectSave("a");
    user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
    user.expectMessage("File saved");
    EXPECT_TRUE(screen.saveEriProject());
    EXPECT_EQ(child<QLabel>(screen, "m_fileNameLabel").text(), "./projects/a.eripro");
    EXPECT_FALSE(screen.isModified());
    PData saved;
    ASSERT_TRUE(readProject("./projects/a.eripro", saved));
    EXPECT_EQ(saved.lxLines().size(), screen.data().lxLines().size());
    // The first line uses electrodes 1 and 4 at x = 0 and 3 and electrodes 2 and 3 at x = 1 and 2,
    // so its recomputed focus lies in the middle, at 1.5.
    EXPECT_EQ(saved.lxLines().first().focus().x(), 1.5F) << "the file has the recomputed project";
    EXPECT_NE(screen.data().lxLines().first().focus().x(), 1.5F) << "the screen keeps its own";

    // The next save proposes the name and asks before it overwrites.
    user.expect<SaveDialog>([](SaveDialog& dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), "a");
        click(dialog, "m_okPushButton");
    });
    // Refusing to overwrite makes the save return false, which lets a caller tell it from a
    // finished save.
    user.expectMessage("Overwrite existing file?", QMessageBox::No);
    EXPECT_FALSE(screen.saveEriProject());
    EXPECT_TRUE(user.isDone());
}

TEST(PEriProject, RenamesAndRemovesGroupsAndTheirLastArrangement)
{
    Operator user;
    PData data;
    QString error;
    ASSERT_TRUE(PDataMaker::make(data, measuredSession(), error));
    PEriProjectCentralWidget screen(data, "a");
    screen.show();
    EXPECT_EQ(child<QLabel>(screen, "m_fileNameLabel").text(), "a");

    user.expect<RenameDialog>([](RenameDialog& dialog) { click(dialog, "m_okPushButton"); });
    click(row(screen, 0), "m_renamePushButton");
    EXPECT_FALSE(screen.isModified()) << "the same name is no change";
    user.expect<RenameDialog>([](RenameDialog& dialog) {
        enter(dialog, "m_lineEdit", "North");
        click(dialog, "m_okPushButton");
    });
    click(row(screen, 0), "m_renamePushButton");
    EXPECT_EQ(screen.data().gxGroupsNamesActives().value(0).first, "North");
    EXPECT_TRUE(screen.isModified());

    // After No the row must still be there, since the next click goes to the same index and
    // expects the same question.
    user.expectMessage("Remove \"North\"?", QMessageBox::No);
    click(row(screen, 0), "m_removeToolButton");
    user.expectMessage("Remove \"North\"?", QMessageBox::Yes);
    click(row(screen, 0), "m_removeToolButton");
    EXPECT_EQ(groupNames(screen), QStringList{"b"});
    // Both groups refer to one arrangement. It has to outlive the first removal and go with the
    // last group that uses it, together with the lines.
    EXPECT_EQ(screen.data().axArrangements().size(), 1) << "group b still uses it";
    user.expectMessage("Remove \"b\"?", QMessageBox::Yes);
    click(row(screen, 0), "m_removeToolButton");
    EXPECT_TRUE(screen.data().axArrangements().isEmpty());
    EXPECT_TRUE(screen.data().lxLines().isEmpty());

    QSignalSpy closed(&screen, &CentralWidget::s_centralWidgetClosed);
    // The removals left the project modified, so closing asks. Cancel keeps the screen open
    // without a signal; No closes it and sends exactly one.
    user.expectMessage("Save current project?", QMessageBox::Cancel);
    screen.close();
    EXPECT_EQ(closed.count(), 0);
    user.expectMessage("Save current project?", QMessageBox::No);
    screen.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(user.isDone());
}

TEST(PEriProject, HighlightsTheGroupsOfAChangedArrangement)
{
    Operator user;
    PData data;
    QString error;
    ASSERT_TRUE(PDataMaker::make(data, measuredSession(), error));
    PEriProjectCentralWidget screen(data, "a");
    screen.show();
    // Row 1 is watched although the change is made through row 0: the two groups share the
    // arrangement, so the highlight has to reach the other row too.
    const QString grey = child<QLabel>(row(screen, 1), "m_nameLabel").styleSheet();

    user.expectClick<PArrangementDialog>();
    click(row(screen, 0), "m_arrangementPushButton");
    EXPECT_FALSE(screen.isModified()) << "accepting what was there changes nothing";

    user.expect<PArrangementDialog>([](PArrangementDialog& dialog) {
        // Cell 7 is 5 + 2, the x of the second row, which is electrode 2. It is read back below as
        // arrangement 0, hub 0, electrode 2.
        dialog.findChildren<QLineEdit*>().at(7)->setText("0.5");
        click(dialog, "m_okPushButton");
    });
    click(row(screen, 0), "m_arrangementPushButton");
    EXPECT_TRUE(screen.isModified());
    EXPECT_EQ(screen.data().axArrangements().value(0).hubsElectrodesPositions().value(0).value(2).x(), 0.5F);
    EXPECT_NE(child<QLabel>(row(screen, 1), "m_nameLabel").styleSheet(), grey);
    EXPECT_TRUE(user.isDone());
}

TEST(PArrangementDialog, KeepsExactValuesBehindUntouchedCells)
{
    Operator user;
    // 0.125 can't be shown with two decimals, so the cell reads 0.13 and a value parsed back from
    // the text would differ. The hub with key 0 is shown as 1.
    const PArrangement::Positions positions{{0, {{1, {0.125F, 0, -2}}, {2, {1, 0, 0}}, {3, {2, 0, 0}}}},
                                            {1, {{65, {999999, 0, 0}}}}};
    PArrangementDialog dialog(positions);
    dialog.show();
    screenshot(dialog);
    EXPECT_EQ(tableTexts(dialog).mid(0, 5),
              (QStringList{"1", " 1", "      0.13", "      0.00", "     -2.00"}));

    // The positions come back with z as a magnitude, -2 as 2, while 0.125 keeps its full
    // precision.
    const PArrangement::Positions absolute{{0, {{1, {0.125F, 0, 2}}, {2, {1, 0, 0}}, {3, {2, 0, 0}}}},
                                           {1, {{65, {999999, 0, 0}}}}};
    EXPECT_EQ(dialog.hubsElectrodesPositions(), absolute);

    // The remote electrode stays where it is; the cable turns round.
    user.expectClick<PTurnArrangementDialog>();
    click(dialog, "m_turnPushButton");
    // Turning hands the positions out in reverse: electrode 1 gets the x = 2 of electrode 3, and
    // electrode 3 gets 0.125. Electrode 2 in the middle keeps its place, so a second turn restores
    // the start.
    const auto turned = dialog.hubsElectrodesPositions();
    EXPECT_EQ(turned.value(0).value(1).x(), 2);
    EXPECT_EQ(turned.value(0).value(3).x(), 0.125F);
    EXPECT_EQ(turned.value(1).value(65).x(), 999999);
    user.expectClick<PTurnArrangementDialog>();
    click(dialog, "m_turnPushButton");
    EXPECT_EQ(dialog.hubsElectrodesPositions(), absolute);

    // The table has four rows, three for the first hub and one for the second. Here the row count
    // fits, but the last row has two cells, so the column check has to answer.
    QApplication::clipboard()->setText("1\t2\t3\n1\t2\t3\n1\t2\t3\n1\t2\n");
    user.expectMessage("The table should contain 3 columns");
    click(dialog, "m_pastePushButton");
    QApplication::clipboard()->setText("1\t2\t3\n\n");
    user.expectMessage("The table should contain 4 rows");
    click(dialog, "m_pastePushButton");
    // A paste of the right shape is taken without a message even with "x" in a cell. Values are
    // checked on OK.
    QApplication::clipboard()->setText("0\t0\t-2\n1\t0\t0\nx\t0\t0\n5\t0\t0\n");
    click(dialog, "m_pastePushButton");
    user.expectMessage("Table contains invalid values");
    click(dialog, "m_okPushButton");
    // Electrode 1 at z = -2 and electrode 3 at z = 2 collide because the sign of z doesn't count.
    // The message names the later one, as hub 1, electrode 3.
    QApplication::clipboard()->setText("0\t0\t-2\n1\t0\t0\n0\t0\t2\n5\t0\t0\n");
    click(dialog, "m_pastePushButton");
    user.expectMessage("Hub:Electrode = 1:3,\nelectrode position (0.00, 0.00, 2.00) already exists");
    click(dialog, "m_okPushButton");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(user.isDone());
}

TEST(PDataThreadDialog, EndsAcceptedWithTheRecomputedProjectOrStopsAtOnce)
{
    PData data;
    QString error;
    ASSERT_TRUE(PDataMaker::make(data, measuredSession(), error));
    {
        PDataThreadDialog dialog(data);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        // The bar counts lines, so at the end it stands at the number of lines in the project.
        EXPECT_EQ(child<QProgressBar>(dialog).value(), data.lxLines().size());
        EXPECT_EQ(dialog.data().lxLines().first().focus().x(), 1.5F);
    }
    {
        // Escape stops; the end of the run, already on its way to the dialog, no longer counts.
        PDataThreadDialog dialog(data);
        dialog.show();
        // wait() blocks this thread until the worker is done, so the notice of its end can't be
        // handled yet. The key press is delivered directly and gets in first; settle() then lets
        // the late notice arrive, and it must not turn the result into Accepted.
        dialog.findChild<QThread*>()->wait();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        settle();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Destroyed while it runs: it stops and waits first.
    PDataThreadDialog{data};
}
