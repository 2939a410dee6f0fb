/*
 * Runs each way of saving or exporting from the processing side while files cannot grow, and
 * checks that the old file survives and that the user is told why. A table gives each flow a
 * target path and a function that starts it; one loop prepares the old file, announces the
 * expected dialogs in the order they appear, and starts the flow under the size limit. The window,
 * the composer and the session files are made beforehand, while writing still works.
 */
#include "Projects.h"
#include "processing/ui/PMainWindow.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "processing/ui/project/PEriProjectCentralWidget.h"
#include "processing/ui/sessions/PSessionExportWizards.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/eri/SEriData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"
#include "support/Operator.h"
#include "support/Sandbox.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

/// Opens the file of `sessionPath` in a session export wizard.
template <class Wizard>
void exportSession(const QString& sessionPath)
{
    // The click on OK runs the export, so the dialogs it opens must be announced before this
    // function is called.
    Wizard wizard;
    wizard.show();
    auto& list = child<QListWidget>(wizard, "m_listWidget");
    for (int row = 0; row < list.count(); ++row) {
        // Compares only the end of the text, so a longer path in the list still matches.
        if (list.item(row)->text().endsWith(sessionPath))
            list.setCurrentRow(row);
    }
    click(wizard, "m_okPushButton");
}

} // namespace

// With the disk full, every way out of the processing window and its wizards keeps the file that was there
// and says why, never "File saved".
TEST(FullDisk, EveryProjectSaveAndExportKeepsTheOldFileAndSaysSo)
{
    Operator user;
    PMainWindowCentralWidget screen("./projects/Line1.eripro", sampleProject());
    PMainWindow& window = *screen.mainWindow();
    screen.show();
    // The seven entries, one for each target, show that the window has been filled; the actions
    // are triggered only after that.
    ASSERT_TRUE(waitUntil([&] { return child<QComboBox>(window, "m_targetsComboBox").count() == 7; }));
    const auto trigger = [&window](const char* action) { window.findChild<QAction*>(action)->trigger(); };

    ASSERT_TRUE(writeVesSession("sessions/V.vesses", SVesData()));
    ASSERT_TRUE(writeSpSession("sessions/S.spses", SSpData()));
    ASSERT_TRUE(writeWlSession("sessions/W.wlses", SWlData()));
    ASSERT_TRUE(writeCrpSession("sessions/C.crpses", SCrpData()));
    PEriProjectCentralWidget composer;
    composer.addEriData(measuredSession());

    struct Flow
    {
        const char* name;
        QString path; ///< Of the file that is there already.
        std::function<void()> start;
        bool recomputes = false; ///< The project is recomputed between the questions and the write.
    };
    // The functions hold references to the window, the composer and the trigger helper, which all
    // outlive the loop.
    const Flow flows[] = {
        {"project save as", "./projects/Line2.eripro", [&] { window.saveAs(); }},
        {"project composed", "./projects/a.eripro", [&] { (void)composer.saveEriProject(); }, true},
        {"2-D BERT export", "./exports/k2.bert", [&] { trigger("m_koralt2dAction"); }},
        {"3-D BERT export", "./exports/k3.bert", [&] { trigger("m_koralt3dAction"); }},
        {"ERTLab export", "./exports/e.data", [&] { trigger("m_ertlabAction"); }},
        {"spreadsheet export", "./exports/x.csv", [&] { trigger("m_excelAction"); }},
        {"Prosys export", "./exports/p.csv", [&] { trigger("m_prosysAction"); }},
        {"2-D inversion export", "./exports/r2.dat", [&] { trigger("m_res2dinvAction"); }},
        {"3-D inversion export", "./exports/r3.dat", [&] { trigger("m_res3dinvAction"); }},
        {"ZondRes2D export", "./exports/z.z2d", [&] { trigger("m_zondres2dAction"); }},
        {"VES session export", "./exports/V.csv",
         [] { exportSession<PVesSessionWizardCentralWidget>("sessions/V.vesses"); }},
        {"SP session export", "./exports/S.csv",
         [] { exportSession<PSpSessionWizardCentralWidget>("sessions/S.spses"); }},
        {"WL session export", "./exports/W.csv",
         [] { exportSession<PWlSessionWizardCentralWidget>("sessions/W.wlses"); }},
        {"CRP session export", "./exports/C.csv",
         [] { exportSession<PCrpSessionWizardCentralWidget>("sessions/C.crpses"); }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        // The old file must exist, both to bring up the overwrite question and to have content to
        // lose.
        makeFile(flow.path, "old");
        // Gives the name without its suffix, such as "k2" for k2.bert, so the flow has to add the
        // suffix itself to hit the old file.
        user.expectSave(QFileInfo(flow.path).completeBaseName());
        user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        if (flow.recomputes)
            user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
        // This is the system's text for a write beyond the size limit, so the real cause must
        // reach the user.
        user.expectMessage("File too large");
        {
            // Lives only in this block: the limit has to be lifted before the next round writes
            // its own old file.
            const FileSizeLimit full(0); // not one byte more
            flow.start();
        }
        EXPECT_TRUE(user.isDone());
        EXPECT_EQ(fileContent(flow.path), "old");
    }
    EXPECT_EQ(window.filePath(), "./projects/Line1.eripro") << "a failed save-as does not move the window";
    // The failed save must not mark the composed project as saved.
    EXPECT_TRUE(composer.isModified());
}
