/*
 * Forwards each button of the menu as a signal and does no design work itself, so whoever owns the
 * widget decides what opens. Only the help button is handled here, through connectHelp.
 */
#include "design/ui/DDesignMenuCentralWidget.h"

#include "widgets/dialogs/HelpDialog.h"

DDesignMenuCentralWidget::DDesignMenuCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    connect(m_newTemplatePushButton, &QPushButton::clicked, this, &DDesignMenuCentralWidget::s_newTemplate);
    connect(m_openTemplatePushButton, &QPushButton::clicked, this, &DDesignMenuCentralWidget::s_openTemplate);
    connect(m_viewSchedulePushButton, &QPushButton::clicked, this, &DDesignMenuCentralWidget::s_viewSchedule);
    connect(m_importElectreSequencePushButton, &QPushButton::clicked, this,
            &DDesignMenuCentralWidget::s_importElectreSequence);
    connectHelp(m_helpToolButton, this);
}
