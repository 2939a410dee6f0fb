/*
 * Shows the start menu, turns its button clicks into signals and guards the exit with a timer. The
 * screen opens nothing itself: whoever is connected to the signals decides what follows. The first
 * close request shows a hint and starts the timer, and a second one while it runs is passed to the
 * base class.
 */
#include "app/WelcomeCentralWidget.h"

#include "core/Constants.h"
#include "link/protocol/STaskManager.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QCloseEvent>

namespace {

constexpr int exitWindowMs = 2000;

} // namespace

WelcomeCentralWidget::WelcomeCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    setFramed(m_frame, false);
    stylePlainLabel(m_ltdLabel, Qt::AlignRight | Qt::AlignTop);
    stylePlainLabel(m_exitLabel, Qt::AlignCenter);
    m_exitLabel->hide();
    m_espPushButton->hide();
    m_versionPushButton->setText(
        tr("Version") + QString(": %1.%2").arg(applicationMajorVersion).arg(applicationMinorVersion));

    m_exitTimer.setSingleShot(true);
    connect(&m_exitTimer, &QTimer::timeout, m_exitLabel, &QLabel::hide);

    connect(m_designPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_design);
    connect(m_sessionPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_session);
    connect(m_updatePushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_update);
    connect(m_processingPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_processing);
    connect(m_settingsPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_settings);
    connect(m_helpPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_help);
    connect(m_engPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_eng);
    connect(m_rusPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_rus);
    connect(m_espPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_esp);
    connect(m_versionPushButton, &QPushButton::clicked, this, &WelcomeCentralWidget::s_version);
    connectHelp(m_helpToolButton, this);
}

// The main window calls this each time it shows the screen, the first time included.
void WelcomeCentralWidget::activate()
{
    STaskManager::instance()->disconnectFromHost();
}

void WelcomeCentralWidget::closeEvent(QCloseEvent* event)
{
    // With 2000 ms, a second request after 1500 ms closes the screen, while one after 2500 ms
    // counts as a first one again.
    if (m_exitTimer.isActive()) {
        CentralWidget::closeEvent(event);
    } else {
        m_exitLabel->show();
        m_exitTimer.start(exitWindowMs);
    }
    // Ignored in both cases, so Qt does not hide the widget here; removing it is left to the main
    // window.
    event->ignore();
}
