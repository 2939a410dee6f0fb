/*
 * Translates a click on one of three buttons into a signal with the matching SHiddenSettings mode.
 */
#include "session/tools/SHiddenMenuCentralWidget.h"

#include "widgets/dialogs/HelpDialog.h"

SHiddenMenuCentralWidget::SHiddenMenuCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    const std::pair<QPushButton*, int> buttons[] = {
        {m_insulationPushButton, SHiddenSettings::Insulation},
        {m_connectorsPushButton, SHiddenSettings::Connectors},
        {m_outputsPushButton, SHiddenSettings::Outputs},
    };
    // The init capture copies the mode, which the lambda needs because the array is gone when a
    // click comes.
    for (const auto& [button, mode] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, mode = mode] { emit s_hiddenSettings(SHiddenSettings(mode)); });
    connectHelp(m_helpToolButton, this);
}
