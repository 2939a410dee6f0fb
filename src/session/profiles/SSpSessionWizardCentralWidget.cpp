/*
 * Prepares the data of a session, new or continued, and passes them on with s_fileNameSpData, the
 * one way out of both paths. Each check or dialog that fails or is dismissed returns before the
 * signal, so a receiver gets only data that passed them all. A new session is compiled from a
 * schedule and then given its instrument, settings and resistances; a continued one already has
 * these in its file.
 */
#include "session/profiles/SSpSessionWizardCentralWidget.h"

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

SSpSessionWizardCentralWidget::SSpSessionWizardCentralWidget(int mode, QWidget* parent)
    : SessionWizardCentralWidget(tr("Start or continue SP session"), mode,
                                 {schedulesDirectory, spScheduleExtension, tr("SP schedules")},
                                 {sessionsDirectory, spSessionExtension, tr("SP sessions")}, parent)
{
}

void SSpSessionWizardCentralWidget::startSession(const QString& scheduleFile)
{
    // Needed three times below: for the list of electrodes, to pick the compiler, and for the name
    // stored with the session.
    const Instrument* instrument = connectedInstrument();
    // Every box starts unchecked: the operator names the electrodes that are in the ground.
    SEnabledElectrodesDialog electrodes(instrument->electrodes().values());
    if (electrodes.exec() != QDialog::Accepted)
        return;
    const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create(instrument->name());
    Q_CHECK_PTR(compiler);
    SSpData spData;
    QString error;
    // The electrodes are asked for before this call because compiling takes the disabled ones into
    // account. The settings come after it, so the operator does not choose them for a schedule
    // that fails to compile.
    if (Compile::compileSp(scheduleFile, electrodes.disabledElectrodes(), *compiler, &error, &spData) !=
        CompileResult::Success) {
        showMessage(error);
        return;
    }
    const std::optional<SEriSettings> settings = chooseSettings(false, true);
    if (!settings)
        return;
    // Edited as a copy and set back whole, which keeps the fields that are not touched here.
    SSpDataInfo info = spData.spDataInfo();
    info.setInstrumentName(instrument->name());
    // Only the name is stored, without its directory: "a/b/line.x" becomes "line.x".
    info.setScheduleFileName(QFileInfo(scheduleFile).fileName());
    info.setEriSettings(*settings);
    // Set without the check for empty that continueSession() makes, as there are no saved
    // resistances to preserve.
    info.setHubsElectrodesResistances(lastElectrodeTestResistances());
    spData.setSpDataInfo(info);
    // The empty name marks the session as new.
    emit s_fileNameSpData({}, spData);
}

void SSpSessionWizardCentralWidget::continueSession(const QString& sessionFile)
{
    SSpData spData;
    if (!succeededOrShown(readSpSession(sessionFile, spData)))
        return;
    // A pass over no unit measures nothing, and no schedule makes one.
    if (spData.inputSpData().isEmpty()) {
        showMessage(FileResult::corrupted(sessionFile).error());
        return;
    }
    // Without an electrode test in this run the session keeps the resistances that it was saved with.
    if (!lastElectrodeTestResistances().isEmpty()) {
        SSpDataInfo info = spData.spDataInfo();
        info.setHubsElectrodesResistances(lastElectrodeTestResistances());
        spData.setSpDataInfo(info);
    }
    // Compared with the name that startSession() stored, before the settings are restored: another
    // instrument ends the attempt here.
    if (!isConnectedInstrument(spData.spDataInfo().instrumentName()))
        return;
    if (!restoreSettings(spData.spDataInfo().eriSettings()))
        return;
    emit s_fileNameSpData(sessionName(sessionFile, spSessionExtension), spData);
}
