/*
 * Builds a screen that consists of a help browser loaded with the "Version" page.
 */
#include "app/VersionCentralWidget.h"

#include "widgets/dialogs/HelpDialog.h"

VersionCentralWidget::VersionCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setObjectName("VersionCentralWidget");
    setWindowTitle(tr("Version"));
    HelpDialog::loadPage(HelpDialog::addBrowser(this), "Version");
}
