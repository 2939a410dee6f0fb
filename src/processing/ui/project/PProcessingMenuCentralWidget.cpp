/*
 * Turns the click of each menu button into a signal of its own and opens nothing itself, so what
 * follows a choice is decided by whoever is connected. Only the help button is wired differently,
 * through connectHelp().
 */
#include "processing/ui/project/PProcessingMenuCentralWidget.h"

#include "widgets/dialogs/HelpDialog.h"

PProcessingMenuCentralWidget::PProcessingMenuCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    using Menu = PProcessingMenuCentralWidget;
    // clicked() carries a bool that these signals do not take; Qt drops the surplus argument when
    // one signal is connected to another.
    connect(m_newEriProjectPushButton, &QPushButton::clicked, this, &Menu::s_newEriProject);
    connect(m_modifyEriProjectPushButton, &QPushButton::clicked, this, &Menu::s_modifyEriProject);
    connect(m_openEriProjectPushButton, &QPushButton::clicked, this, &Menu::s_openEriProject);
    connect(m_exportVesSessionPushButton, &QPushButton::clicked, this, &Menu::s_exportVesSession);
    connect(m_exportWlSessionPushButton, &QPushButton::clicked, this, &Menu::s_exportWlSession);
    connect(m_exportSpSessionPushButton, &QPushButton::clicked, this, &Menu::s_exportSpSession);
    connect(m_exportCrpSessionPushButton, &QPushButton::clicked, this, &Menu::s_exportCrpSession);
    connectHelp(m_helpToolButton, this);
}
