#include "SessionBytes.h"

QByteArray boolVariant(bool value)
{
    return hex("00000001 00") + (value ? hex("01") : hex("00"));
}

QByteArray intVariant(qint32 value)
{
    return hex("00000002 00") + countBytes(quint32(value));
}

QByteArray stringVariant(const QString& text)
{
    return hex("0000000A 00") + stringBytes(text);
}

QByteArray floatVariant(const char* doubleDigits)
{
    return hex("00000026 00") + hex(doubleDigits);
}

QByteArray stringListBytes(const QStringList& strings)
{
    QByteArray bytes = countBytes(quint32(strings.size()));
    for (const QString& string : strings)
        bytes += stringBytes(string);
    return bytes;
}

QByteArray electrodesImage(const char* digits)
{
    const QByteArray electrodes = hex(digits);
    return imageVariant(countBytes(quint32(electrodes.size())) + electrodes);
}
