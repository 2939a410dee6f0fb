#include "session/eri/SEriSessionCentralWidget.h"

#include "core/Constants.h"
#include "session/common/electrodes/SElectrodesWidget.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/common/status/SInstrumentStatusWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "session/common/status/SStatisticsWidget.h"
#include "session/eri/SEriWidget.h"

SEriSessionCentralWidget::SEriSessionCentralWidget(const QString& fileName, const SEriData& eriData,
                                                   QWidget* parent)
    : SessionCentralWidget(fileName, eriSessionExtension, parent)
{
    setupUi(this);
    const SEriDataInfo& info = eriData.eriDataInfo();
    m_eriWidget = new SEriWidget(eriData);
    m_statisticsWidget = new SStatisticsWidget();
    m_settingsWidget = new SSettingsWidget(info.eriSettings(), true, false, true, false);
    m_electrodesWidget =
        new SElectrodesWidget(info.hubsElectrodesPositions(), info.hubsElectrodesResistances());
    m_instrumentStatusWidget = new SInstrumentStatusWidget();
    m_miscWidget = new SMiscWidget();
    m_miscWidget->setDescription(info);
    fillTab(m_mainTab, m_eriWidget);
    fillTab(m_statisticsTab, m_statisticsWidget);
    fillTab(m_settingsTab, m_settingsWidget);
    fillTab(m_electrodesTab, m_electrodesWidget);
    fillTab(m_instrumentStatusTab, m_instrumentStatusWidget);
    fillTab(m_miscTab, m_miscWidget);

    connect(m_eriWidget, &SEriWidget::s_eriResult, m_statisticsWidget, &SStatisticsWidget::addEriResult);
    connect(m_eriWidget, &SEriWidget::s_errorRecords, m_miscWidget, &SMiscWidget::setErrorRecords);
    connect(m_eriWidget, &SEriWidget::s_geoPosition, m_miscWidget, &SMiscWidget::setGeoPosition);
    connect(m_eriWidget, &SEriWidget::s_completed, this, [this] {
        setCompleted();
        close();
    });
    connect(m_eriWidget, &SEriWidget::s_updated, this, &SEriSessionCentralWidget::autoSave);
    connect(m_eriWidget, &SEriWidget::s_quickProcessing, this, &SEriSessionCentralWidget::s_quickProcessing);
    connect(m_settingsWidget, &SSettingsWidget::s_settingsChanged, m_eriWidget, &SEriWidget::setEriSettings);

    QList<SEriResult> results;
    for (const SEriDataUnit& unit : eriData.outputEriData())
        results.append(SEriWidget::eriResult(unit));
    m_statisticsWidget->setEriResults(results);
}

const SEriData& SEriSessionCentralWidget::eriData() const
{
    return m_eriWidget->eriData();
}

SessionCentralWidget::SessionWriter SEriSessionCentralWidget::sessionWriter() const
{
    return [data = m_eriWidget->eriData()](const QString& path) mutable {
        data.detach();
        return writeEriSession(path, data);
    };
}

void SEriSessionCentralWidget::holdMeasuring(bool held)
{
    m_eriWidget->setHeld(held);
}

void SEriSessionCentralWidget::endMeasuring()
{
    m_eriWidget->end();
}
