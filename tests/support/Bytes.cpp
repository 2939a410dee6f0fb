/*
 * Puts together expected bytes from hexadecimal digits, big-endian counts and length-prefixed
 * strings, and reads and writes whole files for the tests.
 */
#include "support/Bytes.h"

#include <QFile>

#include <gtest/gtest.h>

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray countBytes(quint32 count)
{
    // Padding to eight digits always gives four bytes, the highest first: 27 is "1b", then
    // "0000001b".
    return hex(QByteArray::number(count, 16).rightJustified(8, '0'));
}

QByteArray stringBytes(const QString& text)
{
    // Counts bytes, not characters: "Dunel" has five UTF-16 units, so its count is 10.
    QByteArray bytes = countBytes(quint32(text.size()) * 2);
    for (const QChar unit : text)
        bytes.append(char(unit.row())).append(char(unit.cell()));
    return bytes;
}

QByteArray imageVariant(const QByteArray& image)
{
    return hex("0000000C 00") + countBytes(quint32(image.size())) + image;
}

QByteArray memberMapBytes(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes = countBytes(quint32(entries.size()));
    for (const auto& [key, variant] : entries)
        bytes += stringBytes(key) + variant;
    return bytes;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void makeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write fails the test just as a file that cannot be opened does.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << qPrintable(path);
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
