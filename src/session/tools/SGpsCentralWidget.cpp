/*
 * Shows the positions that SGps signals, from the constructor, which starts the updates, to the
 * destructor, which stops them.
 */
#include "session/tools/SGpsCentralWidget.h"

#include "core/SGps.h"
#include "core/Settings.h"
#include "session/common/status/SGpsDataWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

SGpsCentralWidget::SGpsCentralWidget(QWidget* parent)
    : CentralWidget(parent)
    , m_gpsDataWidget(new SGpsDataWidget())
{
    setupUi(this);
    m_windowTitleLabel->hide();
    m_gpsLayout->addWidget(m_gpsDataWidget);
    stylePlainLabel(m_stateLabel, Qt::AlignCenter);
    m_stateLabel->setText(Settings::instance()->gps() ? tr("Waiting for a fix...")
                                                      : tr("GPS is switched off in the settings"));
    connectHelp(m_helpToolButton, this);
    // Connected before the updates start, so that a position signalled at once is not missed.
    connect(SGps::instance(), &SGps::s_geoPosition, this, &SGpsCentralWidget::on_geoPosition);
    SGps::instance()->startUpdates();
}

SGpsCentralWidget::~SGpsCentralWidget()
{
    SGps::instance()->stopUpdates();
}

void SGpsCentralWidget::on_geoPosition(const QGeoPositionInfo& geoPosition)
{
    m_gpsDataWidget->setGeoPosition(geoPosition);
    // A valid position clears the label; an invalid one brings the waiting text back.
    m_stateLabel->setText(geoPosition.isValid() ? QString() : tr("Waiting for a fix..."));
}
