#pragma once

#include "core/storage/Files.h"
#include "support/Bytes.h"

#include <QStringList>

#include <gtest/gtest.h>

// Spelling out the variants and images of session documents.

QByteArray boolVariant(bool value);
QByteArray intVariant(qint32 value);
QByteArray stringVariant(const QString& text);
/// A float variant holds the double of the float: floatVariant("3FE0000000000000") is 0.5.
QByteArray floatVariant(const char* doubleDigits);

QByteArray stringListBytes(const QStringList& strings);
/// A count and one byte per electrode number.
QByteArray electrodesImage(const char* digits);

/// Writes `document` as a session file, then checks that no shorter piece of the file is read and that
/// the document handed to the reader is left as it was.
template <class Document>
void expectEveryCutFileCorrupted(const QString& magic, const Document& document,
                                 const std::function<bool(const Document&)>& isUntouched)
{
    ASSERT_TRUE(writeDocument("sessions/whole", magic, document));
    const QByteArray whole = fileContent("sessions/whole");
    for (int size = 0; size < whole.size(); ++size) {
        makeFile("sessions/cut", whole.left(size));
        Document loaded;
        EXPECT_EQ(readDocument("sessions/cut", magic, loaded).error(), "File \"cut\" is corrupted")
            << "cut at " << size;
        EXPECT_TRUE(isUntouched(loaded)) << "cut at " << size;
    }
}
