/*
 * Hosts a new status widget, which the layout adopts, and hides the form's title label.
 */
#include "session/common/status/SInstrumentStatusCentralWidget.h"

#include "session/common/status/SInstrumentStatusWidget.h"

SInstrumentStatusCentralWidget::SInstrumentStatusCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    verticalLayout->addWidget(new SInstrumentStatusWidget());
}
