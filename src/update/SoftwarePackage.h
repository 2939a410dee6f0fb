#pragma once

#include "core/storage/Files.h"

#include <QByteArray>
#include <QString>

// The instrument's upload service: it takes the block on this TCP port and reports its progress as text
// datagrams to this UDP port of the address that connected.
constexpr quint16 uploadPort = 24812;
constexpr quint16 uploadProgressPort = 24813;

/// A controlling-software image and the instrument model it is meant for, as a package file brings it.
///
/// The package format comes from outside: software image, its MD5 digest and the model name, with no magic;
/// what follows the name is ignored, and the name is not checked against the models.
struct SoftwarePackage
{
    QString instrumentName;
    QByteArray software;

    /// Changes `package` only when the file holds all three fields and the digest matches the image.
    static FileResult read(const QString& path, SoftwarePackage& package);

    /// What the upload connection carries: the 4-byte big-endian length of the content, then the content as
    /// one zlib stream. The content is the name, the image and the image's MD5 digest, in that order.
    QByteArray uploadBlock() const;
};
