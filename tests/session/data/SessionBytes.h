#pragma once

#include "EriBytes.h"
#include "core/storage/Files.h"
#include "support/Bytes.h"

#include <QStringList>

#include <gtest/gtest.h>

// Spelling out the images of session documents.

QByteArray stringListBytes(const QStringList& strings);
/// A count and one byte per electrode number.
QByteArray electrodesImage(const char* digits);

/// Writes `document` as a session file, checks that the file is the magic followed by `body`, then that
/// no shorter piece of the file is read and that the document handed to the reader is left as it was.
template <class Document>
void expectCutFilesCorrupted(FileResult (*write)(const QString&, const Document&),
                             FileResult (*read)(const QString&, Document&), const QString& magic,
                             const Document& document, const QByteArray& body,
                             const std::function<bool(const Document&)>& isUntouched)
{
    ASSERT_TRUE(write("sessions/whole", document));
    const QByteArray whole = fileContent("sessions/whole");
    EXPECT_EQ(whole, stringBytes(magic) + body);
    for (int size = 0; size < whole.size(); ++size) {
        makeFile("sessions/cut", whole.left(size));
        Document loaded;
        EXPECT_EQ(read("sessions/cut", loaded).error(), "File \"cut\" is corrupted") << "cut at " << size;
        EXPECT_TRUE(isUntouched(loaded)) << "cut at " << size;
    }
}
