/*
 * Assembles the tabs of a session and hands the base class what it needs to save, hold and end the
 * measuring. The session data live in the measuring widget, not here: spData() and sessionWriter()
 * both read them from there, so they include the passes completed so far.
 */
#include "session/profiles/SSpSessionCentralWidget.h"

#include "core/Constants.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/common/status/SInstrumentStatusWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "session/profiles/SSpWidget.h"

SSpSessionCentralWidget::SSpSessionCentralWidget(const QString& fileName, const SSpData& spData,
                                                 QWidget* parent)
    : SessionCentralWidget(fileName, spSessionExtension, parent)
{
    setupUi(this);
    const SSpDataInfo& info = spData.spDataInfo();
    m_spWidget = new SSpWidget(spData);
    m_settingsWidget = new SSettingsWidget(info.eriSettings(), false, true, true, false);
    m_instrumentStatusWidget = new SInstrumentStatusWidget();
    m_miscWidget = new SMiscWidget();
    m_miscWidget->setDescription(info);
    fillTab(m_mainTab, m_spWidget);
    fillTab(m_settingsTab, m_settingsWidget);
    fillTab(m_instrumentStatusTab, m_instrumentStatusWidget);
    fillTab(m_miscTab, m_miscWidget);

    // Takes the widgets made above, so it has to follow their creation.
    connectMeasuring(m_spWidget, m_settingsWidget, m_miscWidget);
}

const SSpData& SSpSessionCentralWidget::spData() const
{
    return m_spWidget->spData();
}

SessionCentralWidget::SessionWriter SSpSessionCentralWidget::sessionWriter() const
{
    // The writer carries its own copy, taken when it is made, so a pass completed later does not
    // change what it writes. The lambda is mutable because detach() acts on that captured copy.
    return [data = m_spWidget->spData()](const QString& path) mutable {
        data.detach();
        return writeSpSession(path, data);
    };
}

void SSpSessionCentralWidget::holdMeasuring(bool held)
{
    m_spWidget->setHeld(held);
}

void SSpSessionCentralWidget::endMeasuring()
{
    m_spWidget->end();
}
