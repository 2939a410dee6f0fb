#pragma once

#include <QString>

/// root/directory/name + extension; the extension brings its own dot.
QString filePath(const QString& root, const QString& directory, const QString& name,
                 const QString& extension);

/// The file name of `path` without its directory and with every occurrence of `extension` removed.
QString bareFileName(const QString& path, const QString& extension);

/// Whether the working directory holds a file or directory of that name.
bool fileExists(const QString& name);

/// The longest name that the rename dialog takes.
constexpr quint8 maxFileNameLength()
{
    return 60;
}

/// The format of every time stamp shown or exported (with the space) and put into a file name (without).
QString dateTimeFormat(bool withSpace);
