/*
 * Sets up streams in the common format and holds the codecs that need more than Qt's operators:
 * counts checked against the bytes left, date-times that can be written again, and samples
 * converted in chunks. Readers report failure only through the stream's status, so callers check
 * isSound() afterwards.
 */
#include "core/storage/Streams.h"

#include <QDateTime>
#include <QGeoPositionInfo>
#include <QIODevice>
#include <QTextStream>
#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

namespace {

// A chunk is 512 × 8 = 4096 bytes, small enough for the stack.
constexpr int floatsPerChunk = 512;
// The size in the stream, where a float is stored as a double.
constexpr int bytesPerFloat = sizeof(double);
using Chunk = std::array<char, floatsPerChunk * bytesPerFloat>;

} // namespace

void setDataStreamVersion(QDataStream* stream)
{
    Q_CHECK_PTR(stream);
    stream->setVersion(QDataStream::Qt_5_6);
}

void setUtf8Codec(QTextStream* stream)
{
    Q_CHECK_PTR(stream);
    stream->setCodec("UTF-8");
}

void markCorrupt(QDataStream& stream)
{
    // QDataStream keeps its first error and ignores later ones, so the status must be cleared
    // before it can change.
    stream.resetStatus();
    stream.setStatus(QDataStream::ReadCorruptData);
}

int readCount(QDataStream& stream, int minimumElementSize)
{
    quint32 count = 0;
    stream >> count;
    if (!isSound(stream))
        return 0;
    // The product is taken in 64 bits so that it cannot overflow. A count of 1000 with 8 bytes
    // each needs 8000 bytes left in the device.
    if (count > quint32(std::numeric_limits<int>::max()) ||
        qint64(count) * minimumElementSize > stream.device()->bytesAvailable()) {
        markCorrupt(stream);
        return 0;
    }
    return int(count);
}

bool isStorable(const QDateTime& dateTime)
{
    return dateTime.timeSpec() != Qt::TimeZone || dateTime.timeZone().isValid();
}

void StreamCodec<QDateTime>::write(QDataStream& stream, const QDateTime& dateTime)
{
    stream << dateTime;
}

void StreamCodec<QDateTime>::read(QDataStream& stream, QDateTime& dateTime)
{
    stream >> dateTime;
    if (!isStorable(dateTime)) {
        // Cleared so that the unwritable value cannot reach a later save.
        dateTime = QDateTime();
        markCorrupt(stream);
    }
}

void StreamCodec<QGeoPositionInfo>::write(QDataStream& stream, const QGeoPositionInfo& position)
{
    stream << position;
}

void StreamCodec<QGeoPositionInfo>::read(QDataStream& stream, QGeoPositionInfo& position)
{
    stream >> position;
    if (!isStorable(position.timestamp())) {
        position = QGeoPositionInfo();
        markCorrupt(stream);
    }
}

void StreamCodec<QVector<float>>::write(QDataStream& stream, const QVector<float>& values)
{
    stream << quint32(values.size());
    Chunk chunk;
    for (int first = 0; first < values.size(); first += floatsPerChunk) {
        // The last chunk may be shorter: 1000 values go out as 512 and 488.
        const int count = qMin(floatsPerChunk, values.size() - first);
        for (int i = 0; i < count; ++i) {
            const double wide = values[first + i];
            quint64 bits = 0;
            std::memcpy(&bits, &wide, bytesPerFloat);
            qToBigEndian(bits, &chunk[i * bytesPerFloat]);
        }
        stream.writeRawData(chunk.data(), count * bytesPerFloat);
    }
}

void StreamCodec<QVector<float>>::read(QDataStream& stream, QVector<float>& values)
{
    // A bad count comes back as 0, so the vector is empty and the loop does not run.
    values = QVector<float>(readCount(stream, bytesPerFloat));
    Chunk chunk;
    for (int first = 0; first < values.size(); first += floatsPerChunk) {
        const int count = qMin(floatsPerChunk, values.size() - first);
        if (stream.readRawData(chunk.data(), count * bytesPerFloat) != count * bytesPerFloat) {
            markCorrupt(stream);
            values.clear();
            return;
        }
        float* target = values.data() + first;
        for (int i = 0; i < count; ++i) {
            const auto bits = qFromBigEndian<quint64>(&chunk[i * bytesPerFloat]);
            double wide = 0;
            std::memcpy(&wide, &bits, bytesPerFloat);
            target[i] = float(wide);
        }
    }
}
