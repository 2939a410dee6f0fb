/*
 * Puts a trial measurement and a settings editor on two tabs and passes changed settings from the
 * editor to the trial.
 */
#include "session/tools/STestSettingsCentralWidget.h"

#include "session/common/settings/SSettingsWidget.h"
#include "session/tools/STestSettingsWidget.h"

STestSettingsCentralWidget::STestSettingsCentralWidget(const SEriSettings& eriSettings, QWidget* parent)
    : CentralWidget(parent)
    , m_testSettingsWidget(new STestSettingsWidget(eriSettings))
    , m_settingsWidget(new SSettingsWidget(eriSettings, true, false, false, false))
{
    setupUi(this);
    m_windowTitleLabel->hide();
    m_testLayout->addWidget(m_testSettingsWidget);
    m_settingsLayout->addWidget(m_settingsWidget);
    connect(m_settingsWidget, &SSettingsWidget::s_settingsChanged, this,
            [this](const SEriSettings& settings) {
                // The trial tab comes to the front, ready for a new measurement with the changed
                // settings.
                m_tabWidget->setCurrentWidget(m_testTab);
                m_testSettingsWidget->setEriSettings(settings);
            });
}

void STestSettingsCentralWidget::closeEvent(QCloseEvent* event)
{
    // A running trial is cancelled before the base class handles the closing.
    m_testSettingsWidget->end();
    CentralWidget::closeEvent(event);
}
