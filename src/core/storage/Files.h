#pragma once

#include "core/storage/Streams.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QTextStream;

/// How reading or writing a file ended. A failure always has a text, ready to be shown to the operator.
class [[nodiscard]] FileResult
{
    Q_DECLARE_TR_FUNCTIONS(FileResult)

public:
    static FileResult success() { return FileResult({}); }
    static FileResult failure(const QString& error);
    static FileResult corrupted(const QString& path);
    static FileResult notSaved(const QString& path);

    explicit operator bool() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    explicit FileResult(QString error)
        : m_error(std::move(error))
    {
    }

    QString m_error;
};

// Every file is written through one of the write functions here. They write beside the target and put the
// new file in its place only when all of it is on the disk: after a failure, a crash or a power cut the old
// file is whole, and success is never reported for a file that is not.

FileResult writeBytes(const QString& path, const QByteArray& bytes);

/// UTF-8, with the line ends that `write` gives.
FileResult writeTextFile(const QString& path, const std::function<void(QTextStream&)>& write);

FileResult writeBinaryFile(const QString& path, const QString& magic,
                           const std::function<void(QDataStream&)>& write);

template <class Document>
FileResult writeDocument(const QString& path, const QString& magic, const Document& document)
{
    return writeBinaryFile(path, magic, [&](QDataStream& stream) { writeValue(stream, document); });
}

/// The one place that every successfully written file passes. The write functions call it, on whatever
/// thread wrote: the autosave is written on a thread of its own, so what listens here must hand on to the
/// GUI thread by a queued call.
void notifyFileWritten(const QString& path);

FileResult readBytes(const QString& path, QByteArray& bytes);

/// Fails with the device's text when the file cannot be opened or read, whatever `read` made of it.
FileResult readTextFile(const QString& path, const std::function<void(QTextStream&)>& read);

/// Checks the magic (a null one: the format has none), lets `read` read the body and checks the stream.
/// `read` refuses content that it cannot use with markCorrupt().
FileResult readBinaryFile(const QString& path, const QString& magic,
                          const std::function<void(QDataStream&)>& read);

/// Changes `document` only when the whole file is sound.
template <class Document>
FileResult readDocument(const QString& path, const QString& magic, Document& document)
{
    Document loaded;
    FileResult result = readBinaryFile(path, magic, [&](QDataStream& stream) { readValue(stream, loaded); });
    if (result)
        document = std::move(loaded);
    return result;
}
