/*
 * Lays out the session menu and turns clicks into the widget's own signals, leaving whoever
 * listens to act on the choice. The constructor does all the wiring from one table of buttons and
 * signals, while activate() can queue one further signal that needs no click.
 */
#include "link/ui/SSessionMenuCentralWidget.h"

#include "core/MarkerFiles.h"
#include "link/ui/SInitializeHelpWidget.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QTimer>

SSessionMenuCentralWidget::SSessionMenuCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    // Creates the label, the layout and the buttons that the lines below use, so it has to come
    // first.
    setupUi(this);
    m_windowTitleLabel->hide();
    m_rightVerticalLayout->addWidget(new SInitializeHelpWidget(this));

    using Menu = SSessionMenuCentralWidget;
    // A further button needs one more row here. The row type fits only signals without arguments.
    const std::pair<QPushButton*, void (Menu::*)()> buttons[] = {
        {m_hubsPushButton, &Menu::s_hubs},
        {m_systemToolsPushButton, &Menu::s_systemTools},
        {m_testElectrodesPushButton, &Menu::s_testElectrodes},
        {m_instrumentStatusPushButton, &Menu::s_instrumentStatus},
        {m_gpsPushButton, &Menu::s_gps},
        {m_devicesListPushButton, &Menu::s_devicesList},
        {m_testSettingsPushButton, &Menu::s_testSettings},
        {m_startEriSessionPushButton, &Menu::s_startEriSession},
        {m_continueEriSessionPushButton, &Menu::s_continueEriSession},
        {m_startVesSessionPushButton, &Menu::s_startVesSession},
        {m_continueVesSessionPushButton, &Menu::s_continueVesSession},
        {m_startWlSessionPushButton, &Menu::s_startWlSession},
        {m_continueWlSessionPushButton, &Menu::s_continueWlSession},
        {m_startSpSessionPushButton, &Menu::s_startSpSession},
        {m_continueSpSessionPushButton, &Menu::s_continueSpSession},
        {m_startCrpPushButton, &Menu::s_startCrpSession},
        {m_continueCrpPushButton, &Menu::s_continueCrpSession},
    };
    // A signal is connected straight to a signal, with no slot between; the checked flag of
    // clicked() is dropped.
    for (const auto& [button, signal] : buttons)
        connect(button, &QPushButton::clicked, this, signal);
    connectHelp(m_helpToolButton, this);
}

void SSessionMenuCentralWidget::activate()
{
    // Queued, so that the menu is current before the service menu replaces it.
    if (isHiddenMode())
        QTimer::singleShot(0, this, &SSessionMenuCentralWidget::s_hidden);
}
