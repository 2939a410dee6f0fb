/*
 * Walks the processing side of the program as an operator would, with no instrument: a session
 * file becomes a project, the project is edited, undone, exported and saved, and a measured
 * session is opened directly as a temporary project. The tests write their input files first, then
 * press buttons and register the answers to the dialogs that follow. Results are checked on the
 * window title, in the data held by the processing window and in the files on disk.
 */
#include "app/routes/Routes.h"
#include "processing/data/POptions.h"
#include "processing/export/ProjectExports.h"
#include "processing/ui/PMainWindow.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/Projects.h"
#include "processing/ui/dialogs/PFilterDialog.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "session/data/eri/SEriData.h"
#include "support/Journey.h"
#include "support/Sandbox.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTextStream>

using ProcessingJourney = Journey;

namespace {

PMainWindow& processingWindow(QWidget& screen)
{
    // The screen must be a PMainWindowCentralWidget, since the cast gives null for any other;
    // callers assert or wait for the screen name first.
    return *qobject_cast<PMainWindowCentralWidget*>(&screen)->mainWindow();
}

void disableFirstTableRow(PMainWindow& window)
{
    auto& view = child<QTableView>(window, "m_tableWidget");
    view.selectRow(0);
    // The menu is not opened: it is found through the table's parent, and its action is triggered
    // directly on the row selected above. The action is known by its English caption.
    for (QAction* action : view.parentWidget()->findChild<QMenu*>()->actions()) {
        if (action->text() == "Disable")
            action->trigger();
    }
}

} // namespace

TEST_F(ProcessingJourney, ASessionBecomesAProjectThatIsEditedSavedAndExported)
{
    // Written before the wizard opens, which is then accepted with no file picked by the test.
    ASSERT_TRUE(writeEriSession("./sessions/North.erises", measuredSession()));

    press("m_processingPushButton");
    ASSERT_EQ(screenName(), "PProcessingMenuCentralWidget");
    EXPECT_EQ(window.windowTitle(), "Processing");
    press("m_newEriProjectPushButton");
    ASSERT_EQ(screenName(), "PEriProjectCentralWidget");
    press("m_loadEriSessionPushButton");
    ASSERT_EQ(screenName(), "PEriSessionWizardCentralWidget");
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "PEriProjectCentralWidget");
    settle();
    QStringList names;
    for (const QLabel* label : screen().findChildren<QLabel*>("m_nameLabel"))
        names.append(label->text());
    // One session file brings two named entries into the project.
    EXPECT_EQ(names, (QStringList{"North : a", "North : b"}));

    user.expectSave("Line1");
    user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
    user.expectMessage("File saved");
    press("m_saveEriProjectPushButton");
    EXPECT_EQ(child<QLabel>(screen(), "m_fileNameLabel").text(), "./projects/Line1.eripro");
    goBack();
    ASSERT_EQ(screenName(), "PProcessingMenuCentralWidget");

    press("m_openEriProjectPushButton");
    ASSERT_EQ(screenName(), "PEriProjectWizardCentralWidget");
    // Becomes null by itself when the wizard is destroyed, which the end of the test checks.
    const QPointer<QWidget> wizard = &screen();
    press("m_okPushButton");
    ASSERT_TRUE(reaches("PMainWindowCentralWidget"));
    PMainWindow& processing = processingWindow(screen());
    const QString path = QDir::current().absoluteFilePath("projects/Line1.eripro");
    ASSERT_TRUE(waitUntil([&] { return window.windowTitle() == "Processing (" + path + ")"; }));
    // Kept from before the first edit, as the state that the undo steps must bring back.
    const PData opened = processing.data();
    EXPECT_EQ(opened.lxLines().size(), 4);

    showTab("m_tableTab");
    disableFirstTableRow(processing);
    // The asterisk marks unsaved changes.
    EXPECT_EQ(window.windowTitle(), "Processing (" + path + "*)");
    user.expectMessage("Absolute resistivity values?", QMessageBox::Yes);
    processing.findChild<QAction*>("m_absoluteAction")->trigger();
    user.expect<PFilterDialog>([](PFilterDialog& dialog) {
        enter(dialog, "m_minimumLineEdit", "2");
        enter(dialog, "m_maximumLineEdit", "2");
        click(dialog, "m_okPushButton");
    });
    processing.findChild<QAction*>("m_filterAction")->trigger();
    processing.findChild<QAction*>("m_resetScopeAction")->trigger();
    EXPECT_EQ(processing.data().scope().angle(), -90);
    // One undo for each edit above: the disabled row, the absolute values, the filter and the
    // scope reset.
    for (int step = 0; step < 4; ++step)
        processing.findChild<QAction*>("m_undoAction")->trigger();
    EXPECT_FALSE(opened.scope().differs(processing.data().scope()));
    // Lines are matched by key. The enabled flag would show a disabling that was not undone, and
    // the resistivity a change to absolute values that was not.
    for (auto line = opened.lxLines().begin(); line != opened.lxLines().end(); ++line) {
        EXPECT_EQ(processing.data().lxLines().value(line.key()).isEnabled(), line->isEnabled());
        EXPECT_EQ(processing.data().lxLines().value(line.key()).resistivity(), line->resistivity());
    }
    // Nothing is compared here; the tabs are just shown once with data that has been edited and
    // undone.
    for (const char* tab :
         {"m_worldTab", "m_groupsTab", "m_projectionTab", "m_soundingTab", "m_profilingTab", "m_historyTab"})
        showTab(tab);

    user.expectSave("Line1");
    user.expectMessage("File saved");
    processing.findChild<QAction*>("m_excelAction")->trigger();
    // The expected text comes from the same exporter, so this checks that the menu action passes
    // on the current data and curve option, not that the format is right. Without the flush, text
    // could still be waiting in the stream's buffer.
    QString expected;
    QTextStream out(&expected);
    exportExcelFile(processing.data(), out, POptions::instance()->ipCurve());
    out.flush();
    EXPECT_EQ(fileContent("./exports/Line1.csv"), expected.toUtf8());

    // The project still counts as modified although all four edits were undone, so leaving asks
    // whether to save.
    user.expectMessage("Save current project?", QMessageBox::Yes);
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File saved");
    goBack();
    ASSERT_EQ(screenName(), "PProcessingMenuCentralWidget");
    settle();
    EXPECT_TRUE(wizard.isNull()) << "the wizard goes with the window it led to";
    EXPECT_TRUE(user.isDone());
}

TEST_F(ProcessingJourney, AProjectIsChangedUnderItsOwnNameAndLeftForTheMenu)
{
    ASSERT_TRUE(writeProject("./projects/site.eripro", sampleProject()));
    press("m_processingPushButton");
    press("m_modifyEriProjectPushButton");
    ASSERT_EQ(screenName(), "PEriProjectWizardCentralWidget");
    const QPointer<QWidget> wizard = &screen();
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "PEriProjectCentralWidget");
    // An opened project is shown by its bare name, while a project just saved is shown with its
    // path and extension, as in the test above.
    EXPECT_EQ(child<QLabel>(screen(), "m_fileNameLabel").text(), "site");

    // A session added on the way makes the project modified; leaving without saving drops it.
    ASSERT_TRUE(writeEriSession("./sessions/North.erises", measuredSession()));
    press("m_loadEriSessionPushButton");
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "PEriProjectCentralWidget");
    user.expectMessage("Save current project?", QMessageBox::No);
    goBack();
    EXPECT_EQ(screenName(), "PProcessingMenuCentralWidget");
    settle();
    EXPECT_TRUE(wizard.isNull());
    // Read again from disk, so that the check does not depend on what the program held in memory.
    PData unchanged;
    ASSERT_TRUE(readProject("./projects/site.eripro", unchanged));
    EXPECT_EQ(unchanged.gxGroupsNamesActives().size(), 2);
    EXPECT_TRUE(user.isDone());
}

TEST_F(ProcessingJourney, AMeasuredSessionOpensAsATemporaryProjectAndComesBackIntact)
{
    // A session without data gives a message, and the program stays on the welcome screen.
    user.expectMessage("No data to work with");
    openQuickProcessing(window, SEriData());
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");

    user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
    openQuickProcessing(window, measuredSession());
    ASSERT_EQ(screenName(), "PMainWindowCentralWidget");
    ASSERT_TRUE(waitUntil([&] { return window.windowTitle() == "Processing (./projects/Temp.eripro)"; }));
    EXPECT_EQ(processingWindow(screen()).data().lxLines().size(), 4);
    goBack();
    EXPECT_EQ(screenName(), "WelcomeCentralWidget") << "unchanged, it leaves without a question";
    // No file remains under the name that the title showed.
    EXPECT_FALSE(QFile::exists("./projects/Temp.eripro"));
    EXPECT_TRUE(user.isDone());
}

TEST_F(ProcessingJourney, EachSessionExportOpensFromTheMenuAndGoesBack)
{
    press("m_processingPushButton");
    ASSERT_EQ(screenName(), "PProcessingMenuCentralWidget");
    const std::pair<const char*, const char*> exports[] = {
        {"m_exportVesSessionPushButton", "PVesSessionWizardCentralWidget"},
        {"m_exportSpSessionPushButton", "PSpSessionWizardCentralWidget"},
        {"m_exportWlSessionPushButton", "PWlSessionWizardCentralWidget"},
        {"m_exportCrpSessionPushButton", "PCrpSessionWizardCentralWidget"},
    };
    // The checks in the loop are not fatal, so one wrong wizard does not hide the result for the
    // others.
    for (const auto& [button, wizard] : exports) {
        press(button);
        EXPECT_EQ(screenName(), wizard);
        goBack();
        EXPECT_EQ(screenName(), "PProcessingMenuCentralWidget");
    }
}
