#include "update/SoftwarePackage.h"

#include <QCryptographicHash>

namespace {

QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace

FileResult SoftwarePackage::read(const QString& path, SoftwarePackage& package)
{
    SoftwarePackage loaded;
    FileResult result = readBinaryFile(path, QString(), [&loaded](QDataStream& stream) {
        QByteArray digest;
        readValue(stream, loaded.software, digest, loaded.instrumentName);
        // A file cut inside the name would otherwise pass with a part of it, or none.
        if (isSound(stream) && md5(loaded.software) != digest)
            markCorrupt(stream);
    });
    if (result)
        package = std::move(loaded);
    return result;
}

QByteArray SoftwarePackage::uploadBlock() const
{
    return qCompress(toImage(instrumentName, software, md5(software)), -1);
}
