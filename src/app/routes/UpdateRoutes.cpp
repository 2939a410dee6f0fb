#include "app/MainWindow.h"
#include "app/WelcomeCentralWidget.h"
#include "app/routes/Routes.h"
#include "update/MSoftwareWizardCentralWidget.h"
#include "update/MUpdateCentralWidget.h"

void openUpdate(MainWindow& window)
{
    using Wizard = MSoftwareWizardCentralWidget;
    auto* wizard = window.open<Wizard>();
    // The wizard stays behind the upload screen, and goes with it.
    window.route<MUpdateCentralWidget, WelcomeCentralWidget>(wizard, &Wizard::s_instrumentNameSoftware);
}
