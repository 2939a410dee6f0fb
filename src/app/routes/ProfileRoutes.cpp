/*
 * Connects six menu signals to three wizard openers through one function template, so a start
 * signal and its continue signal differ only in the mode passed on. An opener creates its wizard
 * in that mode and then routes the wizard's file name signal to the matching session screen. The
 * self-potential opener first consults electrodesTestedOrAccepted and may open nothing.
 */
#include "app/MainWindow.h"
#include "app/routes/Routes.h"
#include "link/ui/SSessionMenuCentralWidget.h"
#include "session/profiles/SCrpSessionCentralWidget.h"
#include "session/profiles/SCrpSessionWizardCentralWidget.h"
#include "session/profiles/SSpSessionCentralWidget.h"
#include "session/profiles/SSpSessionWizardCentralWidget.h"
#include "session/profiles/SVesSessionCentralWidget.h"
#include "session/profiles/SVesSessionWizardCentralWidget.h"

// From the session menu to the wizards of the profiling, sounding and self-potential sessions, and on to
// their screens. The wizard stays behind its session screen; leaving the session goes back to the menu.

namespace {

using Menu = SSessionMenuCentralWidget;

void openCrpWizard(MainWindow& window, int mode)
{
    using Wizard = SCrpSessionWizardCentralWidget;
    auto* wizard = window.open<Wizard>(mode);
    window.route<SCrpSessionCentralWidget, Menu>(wizard, &Wizard::s_fileNameCrpData);
}

void openVesWizard(MainWindow& window, int mode)
{
    using Wizard = SVesSessionWizardCentralWidget;
    auto* wizard = window.open<Wizard>(mode);
    window.route<SVesSessionCentralWidget, Menu>(wizard, &Wizard::s_sFileNameVesData);
}

void openSpWizard(MainWindow& window, int mode)
{
    // Asked before the wizard exists, so a refusal leaves the current screen in place. The test
    // applies to a continued session as well as to a new one.
    if (!electrodesTestedOrAccepted())
        return;
    using Wizard = SSpSessionWizardCentralWidget;
    auto* wizard = window.open<Wizard>(mode);
    window.route<SSpSessionCentralWidget, Menu>(wizard, &Wizard::s_fileNameSpData);
}

// Fixes opener and mode at compile time and so yields a function that takes just the window, as
// the menu routes need. With openCrpWizard and start it calls openCrpWizard(window, start).
template <void (*open)(MainWindow&, int), int mode>
void openWizard(MainWindow& window)
{
    open(window, mode);
}

} // namespace

void routeProfileSessions(MainWindow& window, Menu* menu)
{
    // Both become template arguments below, so they must be compile-time constants.
    constexpr int start = SessionWizardCentralWidget::Start;
    constexpr int resume = SessionWizardCentralWidget::Continue;
    window.route(menu, &Menu::s_startCrpSession, openWizard<openCrpWizard, start>);
    window.route(menu, &Menu::s_continueCrpSession, openWizard<openCrpWizard, resume>);
    window.route(menu, &Menu::s_startVesSession, openWizard<openVesWizard, start>);
    window.route(menu, &Menu::s_continueVesSession, openWizard<openVesWizard, resume>);
    window.route(menu, &Menu::s_startSpSession, openWizard<openSpWizard, start>);
    window.route(menu, &Menu::s_continueSpSession, openWizard<openSpWizard, resume>);
}
