/*
 * Opens the welcome screen and gives its signals their targets: the update and search branches,
 * the settings and version screens, the help, and three languages whose handlers come from one
 * factory function.
 */
#include "app/MainWindow.h"
#include "app/SettingsCentralWidget.h"
#include "app/VersionCentralWidget.h"
#include "app/WelcomeCentralWidget.h"
#include "app/routes/Routes.h"
#include "core/Language.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

namespace {

// The closure holds the index by value, because it runs long after this function has returned. The
// window parameter is unused but keeps the shape of a route handler.
auto changeLanguage(int index)
{
    return [index](MainWindow&) {
        setLanguageIndex(index);
        showMessage(MainWindow::tr("Restart the application"));
    };
}

} // namespace

void openWelcome(MainWindow& window)
{
    using Welcome = WelcomeCentralWidget;
    auto* welcome = window.open<Welcome>();
    window.route(welcome, &Welcome::s_update, openUpdate);
    window.route(welcome, &Welcome::s_session, openSearch);
    window.route<SettingsCentralWidget>(welcome, &Welcome::s_settings);
    window.route<VersionCentralWidget>(welcome, &Welcome::s_version);
    window.route(welcome, &Welcome::s_help, [](MainWindow&) { showHelp("Help"); });
    window.route(welcome, &Welcome::s_eng, changeLanguage(englishLanguageIndex));
    window.route(welcome, &Welcome::s_rus, changeLanguage(russianLanguageIndex));
    window.route(welcome, &Welcome::s_esp, changeLanguage(spanishLanguageIndex));
}
