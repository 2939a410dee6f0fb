/*
 * Connects the screens for designing templates and schedules, starting from one menu. Each
 * function opens a screen and routes its signals to the function or screen that comes next, so the
 * path grows one screen at a time. The template and schedule screens name the menu as the place to
 * return to, which also drops the wizard or base screen before them.
 */
#include "app/MainWindow.h"
#include "app/routes/Routes.h"
#include "design/ui/DDesignMenuCentralWidget.h"
#include "design/ui/DDesignWizardCentralWidget.h"
#include "design/ui/DElectreWizardCentralWidget.h"
#include "design/ui/DPlotCentralWidget.h"
#include "design/ui/DScheduleCentralWidget.h"
#include "design/ui/DScheduleWizardCentralWidget.h"
#include "design/ui/DTemplateBaseCentralWidget.h"
#include "design/ui/DTemplateCentralWidget.h"

namespace {

using Menu = DDesignMenuCentralWidget;

/// A finished template goes back to the menu, with the screen that led to it.
template <class... Arguments>
void openTemplate(MainWindow& window, Arguments&&... arguments)
{
    // The menu must be open already: without it the return target would be null, and closing the
    // template would empty the window and end the program.
    auto* screen = window.open<DTemplateCentralWidget, Menu>(std::forward<Arguments>(arguments)...);
    window.route<DPlotCentralWidget>(screen, &DTemplateCentralWidget::s_plot);
}

void openTemplateBase(MainWindow& window)
{
    using Base = DTemplateBaseCentralWidget;
    auto* screen = window.open<Base>();
    window.route(screen, &Base::s_templateBase, [](MainWindow& window, const DTemplateBase& base) {
        // A new template has no file name and no units yet, only the chosen base.
        openTemplate(window, QString(), base, QList<DTemplateUnit>());
    });
}

void openDesignWizard(MainWindow& window)
{
    using Wizard = DDesignWizardCentralWidget;
    auto* screen = window.open<Wizard>();
    window.route(screen, &Wizard::s_fileNameTemplateBaseTemplateUnits,
                 [](MainWindow& window, const QString& fileName, const DTemplateBase& base,
                    const QList<DTemplateUnit>& units) { openTemplate(window, fileName, base, units); });
}

void openScheduleWizard(MainWindow& window)
{
    using Wizard = DScheduleWizardCentralWidget;
    auto* screen = window.open<Wizard>();
    // What the wizard's signal carries is passed straight to the constructor of the schedule
    // screen.
    window.route<DScheduleCentralWidget, Menu>(screen, &Wizard::s_compiledSchedule);
}

} // namespace

void openDesignMenu(MainWindow& window)
{
    auto* menu = window.open<Menu>();
    window.route(menu, &Menu::s_newTemplate, openTemplateBase);
    window.route(menu, &Menu::s_openTemplate, openDesignWizard);
    window.route(menu, &Menu::s_viewSchedule, openScheduleWizard);
    window.route<DElectreWizardCentralWidget>(menu, &Menu::s_importElectreSequence);
}
