/*
 * Shows one list of files whose kind and handling depend on the mode: a chosen schedule goes to
 * startSession(), a saved session to continueSession(). The static steps are there for those two
 * handlers; each runs a modal dialog or a check and reports back whether to go on.
 */
#include "session/common/SessionWizardCentralWidget.h"

#include "core/Paths.h"
#include "link/protocol/STaskManager.h"
#include "models/Instrument.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "widgets/dialogs/MsgBox.h"

// The base is built before m_mode is set, so the file kind is picked from the parameter.
SessionWizardCentralWidget::SessionWizardCentralWidget(const QString& title, int mode,
                                                       const FileKind& schedules, const FileKind& sessions,
                                                       QWidget* parent)
    : FileListCentralWidget(title, mode == Start ? schedules : sessions, parent)
    , m_mode(mode)
{
}

void SessionWizardCentralWidget::openFile(const QString& path)
{
    if (m_mode == Start)
        startSession(path);
    else
        continueSession(path);
}

// Start, mode 0, gets the base page name with 1 appended; Continue gets 2.
QString SessionWizardCentralWidget::helpPage() const
{
    return FileListCentralWidget::helpPage() + QString::number(m_mode + 1);
}

// Cancelling gives nullopt, which the caller must take as "do not start".
std::optional<SEriSettings> SessionWizardCentralWidget::chooseSettings(bool showResistivityIp,
                                                                       bool showSelfPotential)
{
    SSettingsDialog dialog(connectedInstrument(), showResistivityIp, showSelfPotential, false, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.eriSettings();
}

bool SessionWizardCentralWidget::restoreSettings(const SEriSettings& settings)
{
    SQuickSettingsDialog dialog(settings);
    return dialog.exec() == QDialog::Accepted;
}

// Compares model names exactly, case included. An instrument must be connected, as its name is
// read without a check.
bool SessionWizardCentralWidget::isConnectedInstrument(const QString& instrumentName)
{
    const QString connected = connectedInstrument()->name();
    if (instrumentName == connected)
        return true;
    showMessage(
        tr("Can not continue %1 instrument session with %2 instrument").arg(instrumentName, connected));
    return false;
}

QString SessionWizardCentralWidget::sessionName(const QString& sessionFile, const QString& extension)
{
    return bareFileName(sessionFile, extension);
}
