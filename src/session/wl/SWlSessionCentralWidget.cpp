/*
 * Builds the session screen from four tab widgets filled from one SWlData and links them to the
 * measuring support of the base class. After construction the measuring widget holds the current
 * data: wlData() and sessionWriter() read it there, and the hooks for holding and ending are
 * passed on to it.
 */
#include "session/wl/SWlSessionCentralWidget.h"

#include "core/Constants.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/common/status/SInstrumentStatusWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "session/wl/SWlWidget.h"

SWlSessionCentralWidget::SWlSessionCentralWidget(const QString& fileName, const SWlData& wlData,
                                                 QWidget* parent)
    : SessionCentralWidget(fileName, wlSessionExtension, parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    const SWlDataInfo& info = wlData.wlDataInfo();
    const SWlConfiguration& configuration = info.wlConfiguration();
    m_wlWidget = new SWlWidget(wlData);
    // The first two flags tell the settings widget which of the two techniques this session uses.
    m_settingsWidget = new SSettingsWidget(info.eriSettings(), configuration.wlRipConfiguration().isEnabled(),
                                           configuration.wlSpConfiguration().isEnabled(), true, true);
    m_instrumentStatusWidget = new SInstrumentStatusWidget();
    m_miscWidget = new SMiscWidget();
    m_miscWidget->setInstrumentName(info.instrumentName());
    m_miscWidget->setErrorRecords(info.errorRecords());
    m_miscWidget->setGeoPosition(info.geoPosition());
    fillTab(m_mainTab, m_wlWidget);
    fillTab(m_settingsTab, m_settingsWidget);
    fillTab(m_instrumentStatusTab, m_instrumentStatusWidget);
    fillTab(m_miscTab, m_miscWidget);

    connectMeasuring(m_wlWidget, m_settingsWidget, m_miscWidget);
    connect(m_wlWidget, &SWlWidget::s_completed, this, [this] {
        // The session is marked as completed before close(), so the closing already finds it in
        // that state.
        setCompleted();
        close();
    });
}

const SWlData& SWlSessionCentralWidget::wlData() const
{
    return m_wlWidget->wlData();
}

SessionCentralWidget::SessionWriter SWlSessionCentralWidget::sessionWriter() const
{
    // The writer captures its own SWlData object, so it does not refer to this widget when it
    // runs. It is mutable because detach() changes that captured object.
    return [data = m_wlWidget->wlData()](const QString& path) mutable {
        data.detach();
        return writeWlSession(path, data);
    };
}

void SWlSessionCentralWidget::holdMeasuring(bool held)
{
    m_wlWidget->setHeld(held);
}

void SWlSessionCentralWidget::endMeasuring()
{
    m_wlWidget->end();
}
