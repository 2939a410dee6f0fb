/*
 * Converts an instrument's name and versions to and from bytes; encode() and decode() must list
 * the fields in the same order, and only encode() handles infoDelimiter.
 */
#include "link/protocol/DeviceInformation.h"

#include "core/Constants.h"
#include "core/storage/Streams.h"

QByteArray DeviceInformation::encode() const
{
    return toImage(instrumentName, softwareMajorVersion, softwareMinorVersion, firmwareVersion,
                   infoDelimiter);
}

DeviceInformation DeviceInformation::decode(const QByteArray& bytes)
{
    DeviceInformation information;
    fromImage(bytes, information.instrumentName, information.softwareMajorVersion,
              information.softwareMinorVersion, information.firmwareVersion);
    return information;
}
