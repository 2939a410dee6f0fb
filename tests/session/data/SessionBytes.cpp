/*
 * Builds expected byte images for the session tests; a list is its 32-bit element count followed
 * by its elements.
 */
#include "SessionBytes.h"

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
