#pragma once

#include <QByteArray>
#include <QString>

// The stored forms of single values, spelled out for the fixtures of the session files.

QByteArray boolVariant(bool value);
QByteArray intVariant(qint32 value);
/// A float variant: its value as an 8-byte double.
QByteArray floatVariant(const char* doubleDigits);
QByteArray stringVariant(const QString& text);

/// A QDateTime that was never set.
QByteArray nullDateTimeBytes();
