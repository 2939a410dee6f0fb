#include "session/eri/SEriSessionWizardCentralWidget.h"

#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "link/protocol/STaskManager.h"
#include "models/Instrument.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/MsgBox.h"

#include <QFileInfo>

SEriSessionWizardCentralWidget::SEriSessionWizardCentralWidget(int mode, QWidget* parent)
    : SessionWizardCentralWidget(tr("Start or continue ERI session"), mode,
                                 {schedulesDirectory, eriScheduleExtension, tr("ERI schedules")},
                                 {sessionsDirectory, eriSessionExtension, tr("ERI sessions")}, parent)
{
}

void SEriSessionWizardCentralWidget::startSession(const QString& scheduleFile)
{
    const QString instrumentName = connectedInstrument()->name();
    const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create(instrumentName);
    Q_CHECK_PTR(compiler);
    SEriData eriData;
    QString error;
    switch (Compile::compileEri(scheduleFile, *compiler, &error, &eriData, enabledElectrodesQuestion())) {
    case CompileResult::Success:
        break;
    case CompileResult::Failure:
        showMessage(error);
        return;
    case CompileResult::Cancelled:
        return;
    }
    const std::optional<SEriSettings> settings = chooseSettings(true, false);
    if (!settings)
        return;
    SEriDataInfo info = eriData.eriDataInfo();
    info.setInstrumentName(instrumentName);
    info.setScheduleFileName(QFileInfo(scheduleFile).fileName());
    info.setEriSettings(*settings);
    info.setHubsElectrodesResistances(lastElectrodeTestResistances());
    eriData.setEriDataInfo(info);
    emit s_fileNameEriData({}, eriData);
}

void SEriSessionWizardCentralWidget::continueSession(const QString& sessionFile)
{
    SEriData eriData;
    if (!succeededOrShown(readEriSession(sessionFile, eriData)))
        return;
    // Without an electrode test in this run the session keeps the resistances that it was saved with.
    if (!lastElectrodeTestResistances().isEmpty()) {
        SEriDataInfo info = eriData.eriDataInfo();
        info.setHubsElectrodesResistances(lastElectrodeTestResistances());
        eriData.setEriDataInfo(info);
    }
    if (!isConnectedInstrument(eriData.eriDataInfo().instrumentName()))
        return;
    if (!restoreSettings(eriData.eriDataInfo().eriSettings()))
        return;
    emit s_fileNameEriData(sessionName(sessionFile, eriSessionExtension), eriData);
}
