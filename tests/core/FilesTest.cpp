/*
 * Checks that a save replaces a file as a whole or leaves the old one as it was, and that a failed
 * read leaves the caller's document alone. Failures come back as text in the result, which the
 * tests compare word for word.
 */
#include "core/storage/Files.h"

#include "support/Bytes.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QTextStream>

#include <gtest/gtest.h>

TEST(Files, AFullDiskIsReportedAndKeepsTheOldFile)
{
    // The small size fails only when the buffer is flushed, the large one while it is still being written.
    for (const int size : {200, 200000}) {
        const QByteArray content(size, 'x');
        makeFile("texts/a", "old");
        QStringList errors;
        {
            // Below both sizes, so the three writers all fail. The block ends the limit's life
            // before the checks and before the next round makes its file.
            const FileSizeLimit limit(100);
            errors << writeBytes("texts/a", content).error()
                   << writeTextFile("texts/a", [&](QTextStream& stream) { stream << content; }).error()
                   << writeDocument("texts/a", "@Magic#", content).error();
        }
        EXPECT_EQ(errors.count("File too large"), 3) << qPrintable(errors.join('|'));
        EXPECT_EQ(fileContent("texts/a"), "old");
        // Hidden entries are listed too, so a temporary file left behind would show up.
        EXPECT_EQ(QDir("texts").entryList(QDir::Files | QDir::Hidden), QStringList{"a"});
    }
}

TEST(Files, AFailedStreamIsNotCommitted)
{
    // Writes nothing and marks the stream as failed, so the status has to be looked at before the
    // commit.
    const auto fail = [](QDataStream& stream) { stream.setStatus(QDataStream::WriteFailed); };
    EXPECT_EQ(writeBinaryFile("texts/a", "@Magic#", fail).error(), "Can not save file \"a\"");
    EXPECT_FALSE(QFile::exists("texts/a"));
}

TEST(Files, OnlyAWholeDocumentIsHandedOn)
{
    ASSERT_TRUE(writeDocument("texts/a", "@M#", QVector<qint16>{1, 2}));
    const QByteArray whole = fileContent("texts/a");
    EXPECT_EQ(whole, hex("00000006 0040 004D 0023  00000002 0001 0002"));

    QVector<qint16> document = {9};
    EXPECT_EQ(readDocument("texts/a", "@N#", document).error(), "File \"a\" is corrupted");
    EXPECT_EQ(readDocument("texts/b", "@M#", document).error(), "No such file or directory");
    // Every shorter beginning of the file, the empty one included, must be refused.
    for (int size = 0; size < whole.size(); ++size) {
        makeFile("texts/cut", whole.left(size));
        EXPECT_EQ(readDocument("texts/cut", "@M#", document).error(), "File \"cut\" is corrupted") << size;
    }
    // Still the value from before the failed reads.
    EXPECT_EQ(document, QVector<qint16>{9});

    EXPECT_TRUE(readDocument("texts/a", "@M#", document));
    EXPECT_EQ(document, (QVector<qint16>{1, 2}));
}

TEST(Files, AReadErrorIsNotTheEndOfTheText)
{
    // Opens, but fails on the first read.
    EXPECT_EQ(readTextFile("/proc/self/mem", [](QTextStream&) {}).error(), "Input/output error");
}
