#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <ostream>

// For spelling out expected bytes without the code under test.

/// hex("00 00 00 0C"); blanks are free.
QByteArray hex(const char* digits);

QByteArray countBytes(quint32 count);
QByteArray stringBytes(const QString& text);

/// A variant that holds `image` as a byte array.
QByteArray imageVariant(const QByteArray& image);

/// A member map of these keys and variants, in the order given.
QByteArray memberMapBytes(const QList<QPair<QString, QByteArray>>& entries);

QByteArray fileContent(const QString& path);
void makeFile(const QString& path, const QByteArray& content);

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
