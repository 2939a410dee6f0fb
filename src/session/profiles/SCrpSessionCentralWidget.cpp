/*
 * Builds the five tabs of a running profiling session around one measuring widget, which holds the
 * session data from then on. New results flow from that widget to the statistics by signal, while
 * the session's instrument name, schedule name and error records are copied to the information tab
 * at construction. Requests to hold, end or write the session are passed on to the measuring
 * widget or answered from its data.
 */
#include "session/profiles/SCrpSessionCentralWidget.h"

#include "core/Constants.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/common/status/SInstrumentStatusWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "session/common/status/SStatisticsWidget.h"
#include "session/profiles/SCrpWidget.h"

SCrpSessionCentralWidget::SCrpSessionCentralWidget(const QString& fileName, const SCrpData& crpData,
                                                   QWidget* parent)
    : SessionCentralWidget(fileName, crpSessionExtension, parent)
{
    setupUi(this);
    const SCrpDataInfo& info = crpData.crpDataInfo();
    m_crpWidget = new SCrpWidget(crpData);
    m_statisticsWidget = new SStatisticsWidget();
    m_settingsWidget = new SSettingsWidget(info.eriSettings(), true, false, true, false);
    m_instrumentStatusWidget = new SInstrumentStatusWidget();
    m_miscWidget = new SMiscWidget();
    m_miscWidget->setInstrumentName(info.instrumentName());
    m_miscWidget->setScheduleFileName(info.scheduleFileName());
    m_miscWidget->setErrorRecords(info.errorRecords());
    fillTab(m_mainTab, m_crpWidget);
    fillTab(m_statisticsTab, m_statisticsWidget);
    fillTab(m_settingsTab, m_settingsWidget);
    fillTab(m_instrumentStatusTab, m_instrumentStatusWidget);
    fillTab(m_miscTab, m_miscWidget);

    connect(m_crpWidget, &SCrpWidget::s_eriResult, m_statisticsWidget, &SStatisticsWidget::addEriResult);
    connectMeasuring(m_crpWidget, m_settingsWidget, m_miscWidget);

    // The signal above brings new results only, so those of a continued session are handed over
    // here.
    QList<SEriResult> results;
    for (const SEriDataUnit& unit : crpData.eriData())
        results.append(SCrpWidget::eriResult(unit));
    m_statisticsWidget->setEriResults(results);
}

const SCrpData& SCrpSessionCentralWidget::crpData() const
{
    return m_crpWidget->crpData();
}

SessionCentralWidget::SessionWriter SCrpSessionCentralWidget::sessionWriter() const
{
    // The writer captures its own copy of the session, so results appended later do not change
    // what it writes.
    return [data = m_crpWidget->crpData()](const QString& path) mutable {
        data.detach();
        return writeCrpSession(path, data);
    };
}

void SCrpSessionCentralWidget::holdMeasuring(bool held)
{
    m_crpWidget->setHeld(held);
}

void SCrpSessionCentralWidget::endMeasuring()
{
    m_crpWidget->end();
}
