#pragma once

#include "widgets/FileListCentralWidget.h"

#include <functional>

class QTextStream;

/// Base of the four screens that write a saved session of one method as a table into "exports". The operator
/// may export any number of files; the screen stays.
class SessionExportWizard : public FileListCentralWidget
{
    Q_OBJECT

protected:
    SessionExportWizard(const QString& title, FileKind kind, QWidget* parent);

    /// Asks for the name, proposing the session's, and writes the table through the save flow.
    void saveTable(const QString& sessionPath, const std::function<void(QTextStream&)>& table);

    /// The session file's name without its directory and its extension.
    QString sessionName(const QString& sessionPath) const;
};
