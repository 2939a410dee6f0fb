#include "app/MainWindow.h"
#include "app/WelcomeCentralWidget.h"
#include "app/routes/Routes.h"
#include "link/ui/SConnectCentralWidget.h"
#include "link/ui/SSearchCentralWidget.h"
#include "link/ui/SSessionMenuCentralWidget.h"
#include "session/common/status/SInstrumentStatusCentralWidget.h"
#include "session/data/LastElectrodeTest.h"
#include "session/eri/SEriSessionCentralWidget.h"
#include "session/eri/SEriSessionWizardCentralWidget.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCoreApplication>

// The instrument branch: search, connect, and the menu of the connected instrument. Closing the menu ends
// the branch, back on the welcome screen, which drops the link.

bool electrodesTestedOrAccepted()
{
    return !lastElectrodeTestResistances().isEmpty() ||
           askYesNo(QCoreApplication::translate("MainWindow",
                                                "Can not find electrodes testing results. Continue?"));
}

namespace {

void openEriSession(MainWindow& window, const QString& fileName, const SEriData& eriData)
{
    window.open<SEriSessionCentralWidget, SSessionMenuCentralWidget>(fileName, eriData);
}

void openEriSessionWizard(MainWindow& window, int mode)
{
    if (!electrodesTestedOrAccepted())
        return;
    auto* wizard = window.open<SEriSessionWizardCentralWidget>(mode);
    window.route(wizard, &SEriSessionWizardCentralWidget::s_fileNameEriData, openEriSession);
}

void openSessionMenu(MainWindow& window)
{
    using Menu = SSessionMenuCentralWidget;
    auto* menu = window.open<Menu, WelcomeCentralWidget>();
    window.route<SInstrumentStatusCentralWidget>(menu, &Menu::s_instrumentStatus);
    window.route(menu, &Menu::s_startEriSession, [](MainWindow& window) {
        openEriSessionWizard(window, SEriSessionWizardCentralWidget::Start);
    });
    window.route(menu, &Menu::s_continueEriSession, [](MainWindow& window) {
        openEriSessionWizard(window, SEriSessionWizardCentralWidget::Continue);
    });
    routeProfileSessions(window, menu);
}

void openConnect(MainWindow& window, const QHostAddress& hostAddress, const QString& instrumentName,
                 ushort softwareMajorVersion, ushort softwareMinorVersion, const QString& firmwareVersion)
{
    auto* connect = window.open<SConnectCentralWidget>(hostAddress, instrumentName, softwareMajorVersion,
                                                       softwareMinorVersion, firmwareVersion);
    window.route(connect, &SConnectCentralWidget::s_connected, openSessionMenu);
}

} // namespace

void openSearch(MainWindow& window)
{
    auto* search = window.open<SSearchCentralWidget>();
    window.route(search, &SSearchCentralWidget::s_searched, openConnect);
}
