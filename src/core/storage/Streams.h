#pragma once

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>

class QDateTime;
class QGeoPositionInfo;
class QTextStream;

/// Makes `stream` speak the format of all our files and messages: version 17, big-endian, floats as doubles.
void setDataStreamVersion(QDataStream* stream);

/// Every text file is UTF-8.
void setUtf8Codec(QTextStream* stream);

/// Marks the data as damaged, whatever the status of the stream was.
void markCorrupt(QDataStream& stream);

inline bool isSound(const QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

/// Reads a container's count. One that cannot fit into the bytes left marks the stream corrupt and gives 0.
int readCount(QDataStream& stream, int minimumElementSize = 1);

/// How a type is streamed; use it through writeValue() and readValue().
///
/// The bytes are those of Qt's own operators. But Qt's container readers reserve whatever count they find,
/// and a damaged count then ends the program; here it is a failed read that leaves the container empty.
template <class T>
struct StreamCodec
{
    static void write(QDataStream& stream, const T& value) { stream << value; }
    static void read(QDataStream& stream, T& value) { stream >> value; }
};

template <class... T>
void writeValue(QDataStream& stream, const T&... values)
{
    (StreamCodec<T>::write(stream, values), ...);
}

/// The only safe way to read a container from a file or from the network.
template <class... T>
void readValue(QDataStream& stream, T&... values)
{
    (StreamCodec<T>::read(stream, values), ...);
}

/// The bytes of `values` in a stream of their own.
template <class... T>
QByteArray toImage(const T&... values)
{
    QByteArray image;
    QDataStream stream(&image, QIODevice::WriteOnly);
    setDataStreamVersion(&stream);
    writeValue(stream, values...);
    return image;
}

/// The reverse of toImage(); false when the image is cut or damaged.
template <class... T>
bool fromImage(const QByteArray& image, T&... values)
{
    QDataStream stream(image);
    setDataStreamVersion(&stream);
    readValue(stream, values...);
    return isSound(stream);
}

template <class Sequence>
struct SequenceCodec
{
    static void write(QDataStream& stream, const Sequence& sequence)
    {
        stream << quint32(sequence.size());
        for (const auto& element : sequence)
            writeValue(stream, element);
    }

    static void read(QDataStream& stream, Sequence& sequence)
    {
        sequence.clear();
        for (int left = readCount(stream); left > 0 && isSound(stream); --left) {
            typename Sequence::value_type element{};
            readValue(stream, element);
            sequence << std::move(element);
        }
        if (!isSound(stream))
            sequence.clear();
    }
};

template <class T>
struct StreamCodec<QList<T>> : SequenceCodec<QList<T>>
{
};

template <class T>
struct StreamCodec<QVector<T>> : SequenceCodec<QVector<T>>
{
};

template <class T>
struct StreamCodec<QSet<T>> : SequenceCodec<QSet<T>>
{
};

template <>
struct StreamCodec<QStringList> : SequenceCodec<QStringList>
{
};

/// Whether Qt can write the date-time. Qt reads one in a time zone that the system does not know, but
/// writing it ends the program; it is damaged data.
bool isStorable(const QDateTime& dateTime);

template <>
struct StreamCodec<QDateTime>
{
    static void write(QDataStream& stream, const QDateTime& dateTime);
    static void read(QDataStream& stream, QDateTime& dateTime);
};

/// Qt's own bytes; a time stamp that could not be written again fails the read.
template <>
struct StreamCodec<QGeoPositionInfo>
{
    static void write(QDataStream& stream, const QGeoPositionInfo& position);
    static void read(QDataStream& stream, QGeoPositionInfo& position);
};

/// Samples are most of every file, so they are converted in bulk.
template <>
struct StreamCodec<QVector<float>>
{
    static void write(QDataStream& stream, const QVector<float>& values);
    static void read(QDataStream& stream, QVector<float>& values);
};

template <class First, class Second>
struct StreamCodec<QPair<First, Second>>
{
    static void write(QDataStream& stream, const QPair<First, Second>& pair)
    {
        writeValue(stream, pair.first, pair.second);
    }
    static void read(QDataStream& stream, QPair<First, Second>& pair)
    {
        readValue(stream, pair.first, pair.second);
    }
};

/// Entries are written from the largest key to the smallest.
template <class Key, class T>
struct StreamCodec<QMap<Key, T>>
{
    static void write(QDataStream& stream, const QMap<Key, T>& map)
    {
        stream << quint32(map.size());
        for (auto entry = map.cend(); entry != map.cbegin();) {
            --entry;
            writeValue(stream, entry.key(), entry.value());
        }
    }

    static void read(QDataStream& stream, QMap<Key, T>& map)
    {
        map.clear();
        for (int left = readCount(stream); left > 0 && isSound(stream); --left) {
            Key key{};
            T value{};
            readValue(stream, key, value);
            map[key] = std::move(value);
        }
        if (!isSound(stream))
            map.clear();
    }
};
