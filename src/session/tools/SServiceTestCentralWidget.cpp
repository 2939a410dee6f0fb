/*
 * Gives the service test screens one common form and keeps the SHiddenSettings they were opened
 * with. The subclasses add nothing but their translated title.
 */
#include "session/tools/SServiceTestCentralWidget.h"

#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

SServiceTestCentralWidget::SServiceTestCentralWidget(const QString& title,
                                                     const SHiddenSettings& hiddenSettings, QWidget* parent)
    : CentralWidget(parent)
    , m_hiddenSettings(hiddenSettings)
{
    setupUi(this);
    // The title goes to the window, since the form's own title label is hidden.
    setWindowTitle(title);
    m_windowTitleLabel->hide();
    connectHelp(m_helpToolButton, this);
}

// The title comes from the class and not from the mode in hiddenSettings, which is only stored.
SInsulationCentralWidget::SInsulationCentralWidget(const SHiddenSettings& hiddenSettings, QWidget* parent)
    : SServiceTestCentralWidget(tr("Insulation test"), hiddenSettings, parent)
{
}

SConnectorsCentralWidget::SConnectorsCentralWidget(const SHiddenSettings& hiddenSettings, QWidget* parent)
    : SServiceTestCentralWidget(tr("Connectors test"), hiddenSettings, parent)
{
}

SOutputsCentralWidget::SOutputsCentralWidget(const SHiddenSettings& hiddenSettings, QWidget* parent)
    : SServiceTestCentralWidget(tr("Outputs test"), hiddenSettings, parent)
{
}
