/*
 * Prepares the data of a profiling session and hands it on by signal, either compiled from a
 * schedule or read from a session file. Both paths are chains of steps that may end early: an
 * error or a refusal by the operator returns before the signal, so a receiver gets just sessions
 * that passed every step. The state of the Plot box decides whether the layout dialog is one of
 * those steps, and it is kept in the settings between uses.
 */
#include "session/profiles/SCrpSessionWizardCentralWidget.h"

#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "core/SettingsStore.h"
#include "link/protocol/STaskManager.h"
#include "models/Instrument.h"
#include "session/profiles/SCrpConfigurationPlotDialog.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {

const QString plotKey = QStringLiteral("m_plotCheckBox");

SettingsStore store()
{
    return SettingsStore("SCrpSessionWizardCentralWidget");
}

} // namespace

SCrpSessionWizardCentralWidget::SCrpSessionWizardCentralWidget(int mode, QWidget* parent)
    : SessionWizardCentralWidget(tr("Start or continue CRP session"), mode,
                                 {schedulesDirectory, crpScheduleExtension, tr("CRP schedules")},
                                 {sessionsDirectory, crpSessionExtension, tr("CRP sessions")}, parent)
    , m_plotCheckBox(new QCheckBox(tr("Plot"), this))
{
    m_plotCheckBox->setObjectName(plotKey);
    m_buttonsLayout->addWidget(m_plotCheckBox);
    // Checked when nothing has been stored yet; the destructor stores the last state under the
    // same key.
    m_plotCheckBox->setChecked(store().value(plotKey, true).toBool());
}

SCrpSessionWizardCentralWidget::~SCrpSessionWizardCentralWidget()
{
    store().setValue(plotKey, m_plotCheckBox->isChecked());
}

bool SCrpSessionWizardCentralWidget::confirmLayout(const SCrpConfiguration& configuration) const
{
    if (!m_plotCheckBox->isChecked())
        return true;
    SCrpConfigurationPlotDialog dialog(configuration);
    return dialog.exec() == QDialog::Accepted;
}

void SCrpSessionWizardCentralWidget::startSession(const QString& scheduleFile)
{
    // An instrument has to be connected here: its name selects the compiler and is later stored in
    // the session.
    const QString instrumentName = connectedInstrument()->name();
    const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create(instrumentName);
    Q_CHECK_PTR(compiler);
    SCrpData crpData;
    QString error;
    if (Compile::compileCrp(scheduleFile, *compiler, &error, &crpData) != CompileResult::Success) {
        showMessage(error);
        return;
    }
    if (!confirmLayout(crpData.crpDataInfo().crpConfiguration()))
        return;
    const std::optional<SEriSettings> settings = chooseSettings(true, false);
    if (!settings)
        return;
    // The compiled data lacks what the operator and the connection decide, so it is completed
    // here. The instrument name stored now is the one that continueSession checks against the
    // connected instrument.
    SCrpDataInfo info = crpData.crpDataInfo();
    info.setInstrumentName(instrumentName);
    info.setScheduleFileName(QFileInfo(scheduleFile).fileName());
    info.setEriSettings(*settings);
    crpData.setCrpDataInfo(info);
    emit s_fileNameCrpData({}, crpData);
}

void SCrpSessionWizardCentralWidget::continueSession(const QString& sessionFile)
{
    SCrpData crpData;
    if (!succeededOrShown(readCrpSession(sessionFile, crpData)))
        return;
    // An array without a receiver channel measures nothing, and no schedule makes one.
    if (crpData.crpDataInfo().crpConfiguration().cmn().isEmpty()) {
        showMessage(FileResult::corrupted(sessionFile).error());
        return;
    }
    // Checked before the layout is shown, so that nobody confirms an array for a session that
    // cannot go on.
    if (!isConnectedInstrument(crpData.crpDataInfo().instrumentName()))
        return;
    if (!confirmLayout(crpData.crpDataInfo().crpConfiguration()))
        return;
    if (!restoreSettings(crpData.crpDataInfo().eriSettings()))
        return;
    emit s_fileNameCrpData(sessionName(sessionFile, crpSessionExtension), crpData);
}
