#include "session/wl/SWlSessionWizardCentralWidget.h"

#include "core/Constants.h"
#include "widgets/SaveFlow.h"

SWlSessionWizardCentralWidget::SWlSessionWizardCentralWidget(QWidget* parent)
    : SessionWizardCentralWidget(tr("Continue WL session"), Continue, {},
                                 {sessionsDirectory, wlSessionExtension, tr("WL sessions")}, parent)
{
}

void SWlSessionWizardCentralWidget::startSession(const QString&)
{
    // Only saved sessions are listed.
}

void SWlSessionWizardCentralWidget::continueSession(const QString& sessionFile)
{
    SWlData wlData;
    if (!succeededOrShown(readWlSession(sessionFile, wlData)))
        return;
    if (!isConnectedInstrument(wlData.wlDataInfo().instrumentName()))
        return;
    if (!restoreSettings(wlData.wlDataInfo().eriSettings()))
        return;
    emit s_sFileNameWlData(sessionName(sessionFile, wlSessionExtension), wlData);
}

QString SWlSessionWizardCentralWidget::helpPage() const
{
    return metaObject()->className();
}
