/*
 * Connects the screens for processing measured data. The menu leads to a new project, to a wizard
 * for an existing one or to a session export wizard; a project screen can in turn open a wizard
 * that adds sessions to it. Quick processing skips the menu and takes the data it is given through
 * a conversion and a dialog to the processing window.
 */
#include "app/MainWindow.h"
#include "app/routes/Routes.h"
#include "core/Constants.h"
#include "core/Paths.h"
#include "processing/data/PDataMaker.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "processing/ui/project/PEriProjectCentralWidget.h"
#include "processing/ui/project/PEriProjectWizardCentralWidget.h"
#include "processing/ui/project/PEriSessionWizardCentralWidget.h"
#include "processing/ui/project/PProcessingMenuCentralWidget.h"
#include "processing/ui/sessions/PSessionExportWizards.h"
#include "widgets/dialogs/MsgBox.h"

namespace {

using Menu = PProcessingMenuCentralWidget;
using ProjectScreen = PEriProjectCentralWidget;

// Called for new and modified projects alike, so that both can load sessions. The captured pointer
// stays valid because the wizard is opened after the project screen and the window deletes from
// the end of the path.
void routeProjectScreen(MainWindow& window, ProjectScreen* screen)
{
    window.route(screen, &ProjectScreen::s_loadEriSession, [screen](MainWindow& window) {
        auto* wizard = window.open<PEriSessionWizardCentralWidget>();
        window.route(wizard, &PEriSessionWizardCentralWidget::s_eriDataList,
                     [screen](MainWindow& window, const QList<SEriData>& sessions) {
                         // The project screen is shown again before it receives the sessions. The
                         // wizard is closed by this but deleted only later, so the list from its
                         // signal can still be read.
                         window.returnTo(screen);
                         for (const SEriData& session : sessions)
                             screen->addEriData(session);
                     });
    });
}

/// Both wizards lead on to their project and stay behind it, and go with it.
void openProjectWizard(MainWindow& window, bool modify)
{
    auto* wizard = window.open<PEriProjectWizardCentralWidget>(modify);
    window.route(wizard, &PEriProjectWizardCentralWidget::s_filePathDataModify,
                 [](MainWindow& window, const QString& filePath, const PData& data, bool modify) {
                     // The flag comes back with the wizard's signal: true opens the project screen
                     // under the bare file name, false opens the processing window with the full
                     // path.
                     if (modify) {
                         routeProjectScreen(window, window.open<ProjectScreen, Menu>(
                                                        data, bareFileName(filePath, eriProjectExtension)));
                     } else {
                         window.open<PMainWindowCentralWidget, Menu>(filePath, data);
                     }
                 });
}

} // namespace

void openProcessing(MainWindow& window)
{
    auto* menu = window.open<Menu>();
    window.route(menu, &Menu::s_newEriProject,
                 [](MainWindow& window) { routeProjectScreen(window, window.open<ProjectScreen>()); });
    window.route(menu, &Menu::s_modifyEriProject,
                 [](MainWindow& window) { openProjectWizard(window, true); });
    window.route(menu, &Menu::s_openEriProject, [](MainWindow& window) { openProjectWizard(window, false); });
    window.route<PVesSessionWizardCentralWidget>(menu, &Menu::s_exportVesSession);
    window.route<PSpSessionWizardCentralWidget>(menu, &Menu::s_exportSpSession);
    window.route<PWlSessionWizardCentralWidget>(menu, &Menu::s_exportWlSession);
    window.route<PCrpSessionWizardCentralWidget>(menu, &Menu::s_exportCrpSession);
}

void openQuickProcessing(MainWindow& window, const SEriData& eriData)
{
    PData data;
    QString error;
    if (!PDataMaker::make(data, eriData, error)) {
        showMessage(error);
        return;
    }
    PDataThreadDialog recomputation(data);
    // Cancelling opens no screen. After acceptance the dialog's own data is used, not the data it
    // was built from.
    if (recomputation.exec() != QDialog::Accepted)
        return;
    // Nothing is written until the operator saves.
    window.open<PMainWindowCentralWidget>(
        filePath(dataRootDirectory, projectsDirectory, "Temp", eriProjectExtension), recomputation.data());
}
