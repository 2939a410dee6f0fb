/*
 * Builds the four tabs of a running sounding around one SVesWidget, which holds the working copy
 * of the data. The vesData passed in only gives that copy its starting state; vesData() and
 * sessionWriter() both read it back from the widget, so they include the points measured since.
 */
#include "session/profiles/SVesSessionCentralWidget.h"

#include "core/Constants.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/common/status/SInstrumentStatusWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "session/profiles/SVesWidget.h"

SVesSessionCentralWidget::SVesSessionCentralWidget(const QString& fileName, const SVesData& vesData,
                                                   QWidget* parent)
    : SessionCentralWidget(fileName, vesSessionExtension, parent)
{
    setupUi(this);
    const SVesDataInfo& info = vesData.vesDataInfo();
    m_vesWidget = new SVesWidget(vesData);
    m_settingsWidget = new SSettingsWidget(info.eriSettings(), true, false, false, false);
    m_instrumentStatusWidget = new SInstrumentStatusWidget();
    m_miscWidget = new SMiscWidget();
    m_miscWidget->setDescription(info);
    fillTab(m_mainTab, m_vesWidget);
    fillTab(m_settingsTab, m_settingsWidget);
    fillTab(m_instrumentStatusTab, m_instrumentStatusWidget);
    fillTab(m_miscTab, m_miscWidget);

    connectMeasuring(m_vesWidget, m_settingsWidget, m_miscWidget);
}

const SVesData& SVesSessionCentralWidget::vesData() const
{
    return m_vesWidget->vesData();
}

SessionCentralWidget::SessionWriter SVesSessionCentralWidget::sessionWriter() const
{
    // The lambda owns a copy of the data taken now, so points measured later do not change what it
    // writes. It is mutable because detach() is called on that captured copy, which would be const
    // otherwise.
    return [data = m_vesWidget->vesData()](const QString& path) mutable {
        data.detach();
        return writeVesSession(path, data);
    };
}

void SVesSessionCentralWidget::holdMeasuring(bool)
{
    // A point is measured only on Start, which the questions on leaving keep from being pressed.
}

void SVesSessionCentralWidget::endMeasuring()
{
    m_vesWidget->end();
}
