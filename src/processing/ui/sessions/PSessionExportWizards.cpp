/*
 * The four screens differ in the file kind they list, the reader they call and the table they
 * write. In each, openFile() reads the chosen session into a local object and, only if that
 * succeeded, gives the base class a function that writes the table to a stream. The base then asks
 * for the export's name and runs that function.
 */
#include "processing/ui/sessions/PSessionExportWizards.h"

#include "core/Constants.h"
#include "processing/export/SessionExports.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"
#include "widgets/SaveFlow.h"

// The extension given here does double duty: the base lists files by this kind, and sessionName()
// takes the same extension off the proposed export name.
PVesSessionWizardCentralWidget::PVesSessionWizardCentralWidget(QWidget* parent)
    : SessionExportWizard(tr("Export VES session"),
                          {sessionsDirectory, vesSessionExtension, tr("VES sessions")}, parent)
{
}

void PVesSessionWizardCentralWidget::openFile(const QString& path)
{
    SVesData data;
    // The lambda refers to the local data instead of copying it, so saveTable() must have finished
    // with it when openFile() returns.
    if (succeededOrShown(readVesSession(path, data)))
        saveTable(path, [&data](QTextStream& out) { exportVesTable(data, out); });
}

PSpSessionWizardCentralWidget::PSpSessionWizardCentralWidget(QWidget* parent)
    : SessionExportWizard(tr("Export SP session"), {sessionsDirectory, spSessionExtension, tr("SP sessions")},
                          parent)
{
}

void PSpSessionWizardCentralWidget::openFile(const QString& path)
{
    SSpData data;
    if (succeededOrShown(readSpSession(path, data)))
        saveTable(path, [&data](QTextStream& out) { exportSpTable(data, out); });
}

PWlSessionWizardCentralWidget::PWlSessionWizardCentralWidget(QWidget* parent)
    : SessionExportWizard(tr("Export WL session"), {sessionsDirectory, wlSessionExtension, tr("WL sessions")},
                          parent)
{
}

void PWlSessionWizardCentralWidget::openFile(const QString& path)
{
    SWlData data;
    if (succeededOrShown(readWlSession(path, data)))
        saveTable(path, [&data](QTextStream& out) { exportWlTable(data, out); });
}

PCrpSessionWizardCentralWidget::PCrpSessionWizardCentralWidget(QWidget* parent)
    : SessionExportWizard(tr("Export CRP session"),
                          {sessionsDirectory, crpSessionExtension, tr("CRP sessions")}, parent)
{
}

void PCrpSessionWizardCentralWidget::openFile(const QString& path)
{
    SCrpData data;
    // A failed read has been shown by this call, so nothing is left to do and no export name is
    // asked for.
    if (!succeededOrShown(readCrpSession(path, data)))
        return;
    // The table names the session after its file, whatever name the export gets.
    const QString name = sessionName(path);
    // Both captures are references to locals, so the table has to be written before this method
    // returns.
    saveTable(path, [&data, &name](QTextStream& out) { exportCrpTable(data, name, out); });
}
