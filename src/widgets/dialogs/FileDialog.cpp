#include "widgets/dialogs/FileDialog.h"

#include "core/SettingsStore.h"
#include "widgets/Style.h"

FileDialog::FileDialog(QWidget* parent)
    : QFileDialog(parent)
{
    // Nothing remembered yet opens in the working directory, the data root: the dialog would read an empty
    // path as the list of drives.
    const QString last = SettingsStore("FileDialog").value("directory").toString();
    if (!last.isEmpty() && QDir(last).exists())
        setDirectory(last);
}

QStringList FileDialog::askFilesToOpen(const QString& description, const QString& extension, bool singleFile)
{
    FileDialog dialog;
    setUpFileDialog(&dialog, QString("%1 (*%2)").arg(description, extension), false, singleFile);
    return dialog.exec() == Accepted ? dialog.selectedFiles() : QStringList();
}

void FileDialog::accept()
{
    SettingsStore("FileDialog").setValue("directory", directory().path());
    QFileDialog::accept();
}
