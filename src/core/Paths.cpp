/*
 * Composes and takes apart file names as plain strings; nothing here opens or creates a file.
 */
#include "core/Paths.h"

#include <QFileInfo>

QString filePath(const QString& root, const QString& directory, const QString& name, const QString& extension)
{
    return root + '/' + directory + '/' + name + extension;
}

QString bareFileName(const QString& path, const QString& extension)
{
    return QFileInfo(path).fileName().remove(extension);
}

bool fileExists(const QString& name)
{
    return QFileInfo::exists("./" + name);
}

QString dateTimeFormat(bool withSpace)
{
    // Dots instead of colons keep the time usable in Windows file names.
    return withSpace ? QStringLiteral("dd.MM.yyyy hh.mm.ss") : QStringLiteral("dd.MM.yyyy_hh.mm.ss");
}
