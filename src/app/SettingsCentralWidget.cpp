/*
 * Fills a form from the stored settings when it is built and writes the form back when OK is
 * clicked. The constructor only reads Settings; apply() stores the values, has the application set
 * up again and then closes the screen.
 */
#include "app/SettingsCentralWidget.h"

#include "core/Settings.h"
#include "widgets/Application.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QApplication>

namespace {

constexpr int smallestFontSize = 8;
constexpr int largestFontSize = 16;

} // namespace

SettingsCentralWidget::SettingsCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    styleTitleLabel(m_generalTextLabel);
    styleTitleLabel(m_sessionTextLabel);
    setFramed(m_generalFrame, true);
    setFramed(m_sessionFrame, true);

    const Settings& settings = *Settings::instance();
    for (int size = smallestFontSize; size <= largestFontSize; ++size)
        m_fontSizeComboBox->addItem(QString::number(size));
    // findText gives -1 for a stored size outside 8 to 16, such as 20, and the box then shows no
    // selection, which apply() relies on.
    m_fontSizeComboBox->setCurrentIndex(m_fontSizeComboBox->findText(QString::number(settings.fontSize())));
    m_soundNotificationsCheckBox->setChecked(settings.soundNotifications());
    m_fileNamePredictionCheckBox->setChecked(settings.fileNamePrediction());
    m_gpsCheckBox->setChecked(settings.gps());

    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &SettingsCentralWidget::apply);
}

void SettingsCentralWidget::apply()
{
    Settings& settings = *Settings::instance();
    // A stored size outside the list selects nothing, and then stays.
    if (m_fontSizeComboBox->currentIndex() >= 0)
        settings.setFontSize(m_fontSizeComboBox->currentText().toInt());
    settings.setSoundNotifications(m_soundNotificationsCheckBox->isChecked());
    settings.setFileNamePrediction(m_fileNamePredictionCheckBox->isChecked());
    settings.setGps(m_gpsCheckBox->isChecked());
    // Runs after the setters so that the set-up sees the new values.
    setUpApplication(qApp);
    close();
}
