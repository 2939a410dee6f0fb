#include "widgets/SaveFlow.h"

#include "core/Constants.h"
#include "core/Paths.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QFileInfo>

std::optional<QString> SaveFlow::saveAs(const QString& directory, const QString& proposedName,
                                        const QString& extension, const Writer& write)
{
    const std::optional<SaveTarget> target = askTarget(directory, proposedName, extension);
    if (!target || !save(target->path, write))
        return std::nullopt;
    return target->path;
}

std::optional<SaveTarget> SaveFlow::askTarget(const QString& directory, const QString& proposedName,
                                              const QString& extension)
{
    SaveDialog dialog(directory, proposedName, extension);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString& name = dialog.fileName();
    return SaveTarget{dialog.isBrowsed() ? name : filePath(dataRootDirectory, directory, name, extension),
                      name};
}

bool SaveFlow::save(const QString& path, const Writer& write)
{
    if (QFileInfo::exists(path) && !askYesNo(tr("Overwrite existing file?")))
        return false;
    if (!succeededOrShown(write(path)))
        return false;
    showMessage(tr("File saved"));
    return true;
}

bool succeededOrShown(const FileResult& result)
{
    if (!result)
        showMessage(result.error());
    return bool(result);
}
