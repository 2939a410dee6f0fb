/*
 * Sends all reading and writing through two helpers. writeFile() lets a callback fill a QSaveFile
 * and commits it only when whole; readFile() lets one consume a QFile and tells a device error
 * from unusable content. The public functions mainly supply the callback, whose bool says whether
 * the transfer was complete, and each outcome comes back as a FileResult.
 */
#include "core/storage/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

/// Says whether it wrote, or read, all that it meant to.
using Transfer = std::function<bool(QIODevice&)>;

FileResult writeFailure(QSaveFile& file)
{
    // A short write comes without a reason; one more attempt brings it out. The file is discarded anyway.
    if (file.isOpen()) {
        file.write("\n");
        file.flush();
    }
    // The text of a fresh QFile is Qt's generic one and tells the operator nothing, so in that
    // case the message naming the file is used instead.
    const bool hasText = file.error() != QFileDevice::NoError && file.errorString() != QFile().errorString();
    return hasText ? FileResult::failure(file.errorString()) : FileResult::notSaved(file.fileName());
}

FileResult writeFile(const QString& path, const Transfer& write)
{
    QSaveFile file(path);
    // commit() does not notice a short write of what is still buffered, so flush and look first.
    const bool whole = file.open(QIODevice::WriteOnly) && write(file) && file.flush() &&
                       file.error() == QFileDevice::NoError;
    // When the content is not whole, commit() is never reached: the target stays untouched and
    // QSaveFile discards its temporary file on destruction.
    if (!whole || !file.commit())
        return writeFailure(file);
    // Comes after the commit, so that whoever is told finds the new content under this path.
    notifyFileWritten(path);
    return FileResult::success();
}

FileResult readFile(const QString& path, const Transfer& read)
{
    QFile file(path);
    const bool sound = file.open(QIODevice::ReadOnly) && read(file);
    // The device is asked first, because a failed read usually upsets the parser too, and
    // "corrupted" would then blame the content for a disk or permission problem.
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(file.errorString());
    return sound ? FileResult::success() : FileResult::corrupted(path);
}

} // namespace

FileResult FileResult::failure(const QString& error)
{
    // An empty text would make the result count as success, so a failure without a reason gets a
    // general one.
    return FileResult(error.isEmpty() ? tr("Unknown error") : error);
}

FileResult FileResult::corrupted(const QString& path)
{
    return FileResult(tr("File \"%1\" is corrupted").arg(QFileInfo(path).fileName()));
}

FileResult FileResult::notSaved(const QString& path)
{
    return FileResult(tr("Can not save file \"%1\"").arg(QFileInfo(path).fileName()));
}

FileResult writeBytes(const QString& path, const QByteArray& bytes)
{
    return writeFile(path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

FileResult writeTextFile(const QString& path, const std::function<void(QTextStream&)>& write)
{
    return writeFile(path, [&](QIODevice& device) {
        QTextStream stream(&device);
        setUtf8Codec(&stream);
        write(stream);
        // The stream holds text back in its own buffer; without this flush the status would be
        // judged before the last characters reached the device.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    });
}

FileResult writeBinaryFile(const QString& path, const QString& magic,
                           const std::function<void(QDataStream&)>& write)
{
    return writeFile(path, [&](QIODevice& device) {
        QDataStream stream(&device);
        setDataStreamVersion(&stream);
        stream << magic;
        write(stream);
        return isSound(stream);
    });
}

void notifyFileWritten(const QString& /*path*/) {}

FileResult readBytes(const QString& path, QByteArray& bytes)
{
    return readFile(path, [&](QIODevice& device) {
        // readAll() has no failure value of its own, so the verdict is left to file.error() in
        // readFile(). After a failure `bytes` may hold part of the content.
        bytes = device.readAll();
        return true;
    });
}

FileResult readTextFile(const QString& path, const std::function<void(QTextStream&)>& read)
{
    // A device forgets a read error at its next read, so the text is fetched whole before it is parsed.
    QByteArray bytes;
    FileResult result = readBytes(path, bytes);
    // After a failure `read` is not called at all, so whatever it fills keeps its former state.
    if (result) {
        QTextStream stream(bytes, QIODevice::ReadOnly);
        setUtf8Codec(&stream);
        read(stream);
    }
    return result;
}

FileResult readBinaryFile(const QString& path, const QString& magic,
                          const std::function<void(QDataStream&)>& read)
{
    return readFile(path, [&](QIODevice& device) {
        QDataStream stream(&device);
        setDataStreamVersion(&stream);
        // Compared as raw bytes before anything is parsed, so a foreign file is refused without
        // its first bytes being taken for a string length. A file shorter than the magic compares
        // unequal as well.
        if (!magic.isNull() && device.read(toImage(magic).size()) != toImage(magic))
            return false;
        read(stream);
        return isSound(stream);
    });
}
