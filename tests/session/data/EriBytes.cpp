#include "EriBytes.h"

#include "support/Bytes.h"

QByteArray boolVariant(bool value)
{
    return hex("00000001 00") + hex(value ? "01" : "00");
}

QByteArray intVariant(qint32 value)
{
    return hex("00000002 00") + countBytes(quint32(value));
}

QByteArray floatVariant(const char* doubleDigits)
{
    return hex("00000026 00") + hex(doubleDigits);
}

QByteArray stringVariant(const QString& text)
{
    return hex("0000000A 00") + stringBytes(text);
}

QByteArray nullDateTimeBytes()
{
    // Julian day of the null date, the null time's milliseconds, local time.
    return hex("8000000000000000 FFFFFFFF 00");
}
