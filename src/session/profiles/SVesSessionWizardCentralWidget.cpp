/*
 * Turns a schedule or a saved session file into an SVesData ready to measure, and hands it on with
 * s_sFileNameVesData. Each path returns at its first failed or refused step, so the signal comes
 * only after all of them have passed.
 */
#include "session/profiles/SVesSessionWizardCentralWidget.h"

#include "compiler/Compile.h"
#include "core/Constants.h"
#include "link/protocol/STaskManager.h"
#include "models/Instrument.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/MsgBox.h"

#include <QFileInfo>

SVesSessionWizardCentralWidget::SVesSessionWizardCentralWidget(int mode, QWidget* parent)
    : SessionWizardCentralWidget(tr("Start or continue VES session"), mode,
                                 {schedulesDirectory, vesScheduleExtension, tr("VES schedules")},
                                 {sessionsDirectory, vesSessionExtension, tr("VES sessions")}, parent)
{
}

bool SVesSessionWizardCentralWidget::isMeasurable(const SVesData& vesData)
{
    // all_of is true for an empty list, hence the separate isEmpty(). Groups count from 0: with 2
    // groups, a point of group 1 passes and one of group 2 fails.
    const QList<SVesDataUnit>& points = vesData.vesData();
    const int groups = vesData.vesDataInfo().groups();
    return !points.isEmpty() &&
           std::all_of(points.begin(), points.end(),
                       [groups](const SVesDataUnit& point) { return point.group() < groups; });
}

void SVesSessionWizardCentralWidget::startSession(const QString& scheduleFile)
{
    SVesData vesData;
    QString error;
    if (Compile::compileVes(scheduleFile, &error, &vesData) != CompileResult::Success) {
        showMessage(error);
        return;
    }
    const std::optional<SEriSettings> settings = chooseSettings(true, false);
    if (!settings)
        return;
    // A copy is edited here, so it must be set back into vesData before the signal is emitted.
    SVesDataInfo info = vesData.vesDataInfo();
    info.setInstrumentName(connectedInstrument()->name());
    info.setScheduleFileName(QFileInfo(scheduleFile).fileName());
    info.setEriSettings(*settings);
    vesData.setVesDataInfo(info);
    emit s_sFileNameVesData({}, vesData);
}

void SVesSessionWizardCentralWidget::continueSession(const QString& sessionFile)
{
    SVesData vesData;
    if (!succeededOrShown(readVesSession(sessionFile, vesData)))
        return;
    // A file can be read without error and still hold no point or a group out of range, which
    // SVesWidget's constructor requires not to happen.
    if (!isMeasurable(vesData)) {
        showMessage(FileResult::corrupted(sessionFile).error());
        return;
    }
    if (!isConnectedInstrument(vesData.vesDataInfo().instrumentName()))
        return;
    if (!restoreSettings(vesData.vesDataInfo().eriSettings()))
        return;
    emit s_sFileNameVesData(sessionName(sessionFile, vesSessionExtension), vesData);
}
