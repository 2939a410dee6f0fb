/*
 * Chains the screens by routing a signal of one to the function that opens the next, with the
 * signal's arguments as the data handed over: search passes the instrument's address and versions
 * to connect, and a wizard passes a file name and data to its session screen. Starting a
 * well-logging session is the longest path, through two configuration screens, two dialogs and a
 * compilation. Steps that need the instrument fetch it through connectedInstrument() at that
 * moment.
 */
#include "app/MainWindow.h"
#include "app/WelcomeCentralWidget.h"
#include "app/routes/Routes.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "link/protocol/STaskManager.h"
#include "link/ui/SConnectCentralWidget.h"
#include "link/ui/SSearchCentralWidget.h"
#include "link/ui/SSessionMenuCentralWidget.h"
#include "models/Instrument.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/common/status/SInstrumentStatusCentralWidget.h"
#include "session/data/LastElectrodeTest.h"
#include "session/eri/SEriSessionCentralWidget.h"
#include "session/eri/SEriSessionWizardCentralWidget.h"
#include "session/tools/SDevicesListCentralWidget.h"
#include "session/tools/SGpsCentralWidget.h"
#include "session/tools/SHiddenMenuCentralWidget.h"
#include "session/tools/SHubsCentralWidget.h"
#include "session/tools/SServiceTestCentralWidget.h"
#include "session/tools/SSystemToolsCentralWidget.h"
#include "session/tools/STestElectrodesCentralWidget.h"
#include "session/tools/STestSettingsCentralWidget.h"
#include "session/wl/SWlConfiguration1CentralWidget.h"
#include "session/wl/SWlConfiguration2CentralWidget.h"
#include "session/wl/SWlSessionCentralWidget.h"
#include "session/wl/SWlSessionWizardCentralWidget.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCoreApplication>

// The instrument branch: search, connect, and the menu of the connected instrument. Closing the menu ends
// the branch, back on the welcome screen, which drops the link.

bool electrodesTestedOrAccepted()
{
    // The question appears only when the list is empty, because || stops at a true left side. The
    // translation context is spelled out since a free function has no tr() of its own.
    return !lastElectrodeTestResistances().isEmpty() ||
           askYesNo(QCoreApplication::translate("MainWindow",
                                                "Can not find electrodes testing results. Continue?"));
}

namespace {

// Reached from the wizard in either mode, so a started and a continued survey get the same screen
// and the same route to quick processing.
void openEriSession(MainWindow& window, const QString& fileName, const SEriData& eriData)
{
    auto* screen = window.open<SEriSessionCentralWidget, SSessionMenuCentralWidget>(fileName, eriData);
    window.route(screen, &SEriSessionCentralWidget::s_quickProcessing, openQuickProcessing);
}

void openEriSessionWizard(MainWindow& window, int mode)
{
    // A refusal returns before the wizard is opened, so the menu stays in place in both modes.
    if (!electrodesTestedOrAccepted())
        return;
    auto* wizard = window.open<SEriSessionWizardCentralWidget>(mode);
    window.route(wizard, &SEriSessionWizardCentralWidget::s_fileNameEriData, openEriSession);
}

void openTestSettings(MainWindow& window)
{
    // The dialog lives on the stack and exec() blocks until it is closed, so the settings are read
    // while it still exists, and only after acceptance.
    SSettingsDialog dialog(connectedInstrument(), true, false, false, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    window.open<STestSettingsCentralWidget>(dialog.eriSettings());
}

void openServiceTest(MainWindow& window, const SHiddenSettings& hiddenSettings)
{
    // The mode picks the screen, and the same settings object goes to whichever is opened. A mode
    // outside the three cases opens nothing and leaves the service menu showing.
    switch (hiddenSettings.mode()) {
    case SHiddenSettings::Insulation:
        window.open<SInsulationCentralWidget>(hiddenSettings);
        break;
    case SHiddenSettings::Connectors:
        window.open<SConnectorsCentralWidget>(hiddenSettings);
        break;
    case SHiddenSettings::Outputs:
        window.open<SOutputsCentralWidget>(hiddenSettings);
        break;
    default:
        break;
    }
}

void openServiceMenu(MainWindow& window)
{
    // Names the welcome screen as the one to return to, as the session menu does for itself,
    // whereas the session screens name the session menu.
    auto* menu = window.open<SHiddenMenuCentralWidget, WelcomeCentralWidget>();
    window.route(menu, &SHiddenMenuCentralWidget::s_hiddenSettings, openServiceTest);
}

// The file name is empty when the call comes from startWlSession, whose data has just been
// compiled; a continued session brings the name that its wizard sends.
void openWlSession(MainWindow& window, const QString& fileName, const SWlData& wlData)
{
    window.open<SWlSessionCentralWidget, SSessionMenuCentralWidget>(fileName, wlData);
}

/// Every electrode of the main unit starts enabled; the operator takes out those that must not be used.
void startWlSession(MainWindow& window, SWlConfiguration configuration)
{
    const Instrument* instrument = connectedInstrument();
    const QSet<quint8>& electrodes = instrument->electrodes();
    SEnabledElectrodesDialog electrodesDialog(electrodes.values());
    electrodesDialog.setEnabledElectrodes({{quint8(0), electrodes}});
    if (electrodesDialog.exec() != QDialog::Accepted)
        return;
    // Goes into the by-value parameter, so the object that the signal carried stays unchanged. It
    // has to happen before the configuration is copied into info, or the compilation would not
    // know of the disabled electrodes.
    configuration.setHubsDisabledElectrodes(electrodesDialog.disabledElectrodes());

    // One name both describes the session and picks the compiler, which keeps the two in step.
    const QString instrumentName = instrument->name();
    // Two of the flags follow the configuration: with RIP enabled and SP disabled the dialog gets
    // true, false.
    SSettingsDialog settingsDialog(instrument, configuration.wlRipConfiguration().isEnabled(),
                                   configuration.wlSpConfiguration().isEnabled(), false, true);
    if (settingsDialog.exec() != QDialog::Accepted)
        return;
    SWlDataInfo info;
    info.setInstrumentName(instrumentName);
    info.setEriSettings(settingsDialog.eriSettings());
    // Must be in place before compileWl, which takes its probes from this configuration and also
    // writes the cable moves back into it; that is why info is not const.
    info.setWlConfiguration(configuration);

    const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create(instrumentName);
    Q_CHECK_PTR(compiler);
    SWlData wlData;
    QString error;
    // A failed compilation shows its text and opens nothing, since wlData holds no result then.
    if (Compile::compileWl(info, *compiler, &error, &wlData) != CompileResult::Success) {
        showMessage(error);
        return;
    }
    openWlSession(window, QString(), wlData);
}

// The first configuration screen's result is the starting point of the second, and what the second
// one sends goes on to startWlSession.
void openWlConfiguration2(MainWindow& window, const SWlConfiguration& configuration)
{
    auto* screen = window.open<SWlConfiguration2CentralWidget>(configuration);
    window.route(screen, &SWlConfiguration2CentralWidget::s_wlConfiguration2, startWlSession);
}

// A route that names a screen type opens that screen directly. A route that names a function is
// used where something comes first or follows: a dialog, a check, a mode to choose or further
// routes for the opened screen.
void openSessionMenu(MainWindow& window)
{
    using Menu = SSessionMenuCentralWidget;
    auto* menu = window.open<Menu, WelcomeCentralWidget>();
    window.route(menu, &Menu::s_hidden, openServiceMenu);
    window.route<SHubsCentralWidget>(menu, &Menu::s_hubs);
    window.route<SSystemToolsCentralWidget>(menu, &Menu::s_systemTools);
    window.route<SGpsCentralWidget>(menu, &Menu::s_gps);
    window.route<SDevicesListCentralWidget>(menu, &Menu::s_devicesList);
    window.route<STestElectrodesCentralWidget>(menu, &Menu::s_testElectrodes);
    window.route(menu, &Menu::s_testSettings, openTestSettings);
    window.route(menu, &Menu::s_startWlSession, [](MainWindow& window) {
        auto* screen = window.open<SWlConfiguration1CentralWidget>();
        window.route(screen, &SWlConfiguration1CentralWidget::s_wlConfiguration1, openWlConfiguration2);
    });
    window.route(menu, &Menu::s_continueWlSession, [](MainWindow& window) {
        auto* wizard = window.open<SWlSessionWizardCentralWidget>();
        window.route(wizard, &SWlSessionWizardCentralWidget::s_sFileNameWlData, openWlSession);
    });
    window.route<SInstrumentStatusCentralWidget>(menu, &Menu::s_instrumentStatus);
    // The signal carries no mode, so this lambda and the next one supply it, and both share
    // openEriSessionWizard.
    window.route(menu, &Menu::s_startEriSession, [](MainWindow& window) {
        openEriSessionWizard(window, SEriSessionWizardCentralWidget::Start);
    });
    window.route(menu, &Menu::s_continueEriSession, [](MainWindow& window) {
        openEriSessionWizard(window, SEriSessionWizardCentralWidget::Continue);
    });
    // Adds six more routes to the same menu object, so it has to follow the call that opens the
    // menu.
    routeProfileSessions(window, menu);
}

// The parameters arrive in the order in which the search signal sends them and go on unchanged.
// Both version numbers are ushort, so the compiler would not notice if major and minor were
// exchanged.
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
