#pragma once

#include <QByteArray>
#include <QString>

/// What an instrument sends, unasked, to whoever connects to its information port.
struct DeviceInformation
{
    QString instrumentName;
    quint16 softwareMajorVersion = 0;
    quint16 softwareMinorVersion = 0;
    QString firmwareVersion;

    /// The whole reply, with its delimiter.
    QByteArray encode() const;

    /// Takes the bytes before the delimiter. Fields that they do not hold are empty or 0.
    static DeviceInformation decode(const QByteArray& bytes);
};
