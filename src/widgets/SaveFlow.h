#pragma once

#include "core/storage/Files.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

/// Where the operator wants a file to go.
struct SaveTarget
{
    QString path;
    QString enteredName; ///< The bare name as typed, or the whole path when it came from Browse.
};

/// How every screen saves a file: ask for the name, confirm overwriting, write, and say how it went. "File
/// saved" is shown, and success returned, only for a file that is whole on the disk.
class SaveFlow
{
    Q_DECLARE_TR_FUNCTIONS(SaveFlow)

public:
    using Writer = std::function<FileResult(const QString& path)>;

    /// All the steps. Returns the path written; nothing when the operator backed out or the write failed.
    static std::optional<QString> saveAs(const QString& directory, const QString& proposedName,
                                         const QString& extension, const Writer& write);

    /// The first step alone.
    static std::optional<SaveTarget> askTarget(const QString& directory, const QString& proposedName,
                                               const QString& extension);

    /// The other steps, for a path that is known.
    static bool save(const QString& path, const Writer& write);
};

/// Shows the error of a failed read or write; true when there was none.
bool succeededOrShown(const FileResult& result);
