#include "app/MainWindow.h"
#include "app/WelcomeCentralWidget.h"
#include "app/routes/Routes.h"
#include "link/ui/SConnectCentralWidget.h"
#include "link/ui/SSearchCentralWidget.h"
#include "link/ui/SSessionMenuCentralWidget.h"

// The instrument branch: search, connect, and the menu of the connected instrument. Closing the menu ends
// the branch, back on the welcome screen, which drops the link.

namespace {

void openSessionMenu(MainWindow& window)
{
    window.open<SSessionMenuCentralWidget, WelcomeCentralWidget>();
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
