/*
 * Links a session screen to the save flow: the session's bare name becomes the proposed export
 * name, and the table function is run on the path that the flow settles on.
 */
#include "processing/ui/sessions/SessionExportWizard.h"

#include "core/Constants.h"
#include "widgets/SaveFlow.h"

#include <QFileInfo>

SessionExportWizard::SessionExportWizard(const QString& title, FileKind kind, QWidget* parent)
    : FileListCentralWidget(title, std::move(kind), parent)
{
}

QString SessionExportWizard::sessionName(const QString& sessionPath) const
{
    // Only the extension as it is written: a file named in capitals keeps it.
    return QFileInfo(sessionPath).fileName().remove(fileKind().extension);
}

void SessionExportWizard::saveTable(const QString& sessionPath,
                                    const std::function<void(QTextStream&)>& table)
{
    // The result is dropped because nothing here depends on it: the screen stays as it is whether
    // the table was written or not.
    static_cast<void>(SaveFlow::saveAs(exportsDirectory, sessionName(sessionPath), csvExtension,
                                       [&table](const QString& path) { return writeTextFile(path, table); }));
}
