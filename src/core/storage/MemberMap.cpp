/*
 * Writes and reads an object's members as a keyed map of variants. When saving, entries gather in
 * m_saved, and writeEntries() sorts and streams them. When loading, readEntries() fills m_loaded
 * and has to run before any lookup by key. Small byte arrays are copied at that point; a large one
 * is kept as an offset and a size, and readImage() goes back to the device for it, so the device
 * must stay open and seekable until the members are read. Damage at any stage ends up in the
 * status of the one shared stream.
 */
#include "core/storage/MemberMap.h"

#include "core/storage/DeviceWindow.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace {

/// In place of a byte array's length, this marks a null array.
constexpr quint32 nullLength = 0xFFFFFFFF;

/// A larger image is read from where it lies instead of being copied into memory first.
constexpr qint64 largestCopiedImage = 256 * 1024;

// Bounds the recursion between skipVariants() and readVariantValue(), so damaged data cannot use
// up the stack. The outermost container has depth 0, so 17 containers inside one another are read
// and an 18th is corrupt.
constexpr int deepestVariantNesting = 16;
constexpr int usualEntryCount = 16;

/// Reads what precedes a variant's value, and returns its type.
int readVariantType(QDataStream& stream)
{
    // A failed read leaves the type 0, which is UnknownType, and readVariantValue() then reads
    // nothing more. The null flag is read only to get past it.
    qint32 type = 0;
    qint8 isNull = 0;
    stream >> type >> isNull;
    return type;
}

/// The types whose readers in Qt allocate no more than the data holds.
bool hasSafeReader(int type)
{
    using T = QMetaType;
    static constexpr T::Type safe[] = {
        T::Bool,   T::Int,    T::Float,     T::UInt,      T::QString, T::QDateTime,  T::QVector3D,
        T::QColor, T::Double, T::LongLong,  T::ULongLong, T::Long,    T::ULong,      T::Short,
        T::UShort, T::Char,   T::SChar,     T::UChar,     T::QChar,   T::QByteArray, T::QDate,
        T::QTime,  T::QPoint, T::QPointF,   T::QSize,     T::QSizeF,  T::QRect,      T::QRectF,
        T::QLine,  T::QLineF, T::QVector2D, T::QVector4D, T::QUuid};
    return std::find(std::begin(safe), std::end(safe), type) != std::end(safe);
}

QVariant readVariantValue(QDataStream& stream, int type, int depth);

/// Qt's colour reader keeps whatever its first byte says the colour model is; a colour of no known model is
/// damaged.
bool startsWithColorModel(QDataStream& stream)
{
    // Peeking leaves the byte for Qt's reader. It counts as signed, so 0xFF is -1 and is refused,
    // as is the end of the data.
    const QByteArray model = stream.device()->peek(1);
    return model.size() == 1 && qint8(model[0]) >= QColor::Invalid && qint8(model[0]) <= QColor::ExtendedRgb;
}

/// No class stores a container of variants, but a key unknown to us may hold one.
void skipVariants(QDataStream& stream, bool keyed, int depth)
{
    if (depth > deepestVariantNesting)
        return markCorrupt(stream);
    QString key;
    for (int left = readCount(stream); left > 0 && isSound(stream); --left) {
        if (keyed)
            stream >> key;
        // The value is dropped; reading it is the only way to find where the next one begins.
        readVariantValue(stream, readVariantType(stream), depth + 1);
    }
}

QVariant readVariantValue(QDataStream& stream, int type, int depth)
{
    if (type == QMetaType::QColor && !startsWithColorModel(stream)) {
        markCorrupt(stream);
        return {};
    }
    if (hasSafeReader(type)) {
        // The type and null flag are already consumed, so QVariant's own operator cannot be used.
        // An empty value of the type is made and filled in place.
        QVariant value(type, nullptr);
        QMetaType::load(stream, type, value.data());
        if (type == QMetaType::QDateTime && !isStorable(value.toDateTime()))
            markCorrupt(stream);
        return value;
    }
    if (type == QMetaType::QStringList) {
        // Goes through our codec because Qt's reader would reserve a damaged count.
        QStringList strings;
        readValue(stream, strings);
        return strings;
    }
    // Containers are passed over and give an invalid variant, like an unset one. The length of any
    // other type is unknown, so nothing after it could be found and the whole map counts as
    // corrupt.
    if (type == QMetaType::QVariantList || type == QMetaType::QVariantMap || type == QMetaType::QVariantHash)
        skipVariants(stream, type != QMetaType::QVariantList, depth);
    else if (type != QMetaType::UnknownType)
        markCorrupt(stream);
    return {};
}

bool readsSoundly(QIODevice& device, const std::function<void(QDataStream&)>& read)
{
    QDataStream stream(&device);
    setDataStreamVersion(&stream);
    read(stream);
    return isSound(stream);
}

} // namespace

MemberMap::MemberMap(QDataStream& stream, Direction direction)
    : m_stream(stream)
    , m_direction(direction)
{
    if (isLoading())
        m_loaded.reserve(usualEntryCount);
    else
        m_saved.reserve(usualEntryCount);
}

// The reference holds only until the next add(), which may move the vector's elements; use it
// within the same statement.
MemberMap::SavedEntry& MemberMap::add(const char* key)
{
    return m_saved.emplace_back(SavedEntry{key, {}, {}});
}

void MemberMap::writeEntries()
{
    // Qt streams a QMap from the largest key to the smallest, so "m_number" goes out before
    // "m_name".
    std::sort(m_saved.begin(), m_saved.end(),
              [](const SavedEntry& a, const SavedEntry& b) { return std::strcmp(a.key, b.key) > 0; });
    m_stream << quint32(m_saved.size());
    for (const SavedEntry& entry : m_saved) {
        m_stream << QString::fromLatin1(entry.key);
        if (entry.write)
            writeInPlace(entry.write);
        else
            m_stream << entry.value;
    }
}

// Writes the length as 0 first and fills it in once the data is out, so the device must be able to
// seek. With the length at 100, the data starts at 104; if it ends at 1104, 1000 is written at 100
// and the position returns to 1104.
void MemberMap::writeInPlace(const StreamFunction& write)
{
    QIODevice& device = *m_stream.device();
    m_stream << quint32(QMetaType::QByteArray) << qint8(0);
    const qint64 lengthPosition = device.pos();
    m_stream << quint32(0);
    const qint64 begin = device.pos();
    write(m_stream);
    const qint64 end = device.pos();

    // A length equal to nullLength would be read back as a null array, so it already counts as too
    // long.
    if (!isSound(m_stream) || end - begin >= nullLength || !device.seek(lengthPosition))
        return m_stream.setStatus(QDataStream::WriteFailed);
    m_stream << quint32(end - begin);
    if (!device.seek(end))
        m_stream.setStatus(QDataStream::WriteFailed);
}

void MemberMap::readEntries()
{
    for (int left = readCount(m_stream); left > 0 && isSound(m_stream); --left) {
        LoadedEntry& entry = m_loaded.emplace_back();
        m_stream >> entry.key;
        const int type = readVariantType(m_stream);
        if (type == QMetaType::QByteArray)
            readByteArray(entry);
        else
            entry.value = readVariantValue(m_stream, type, 0);
    }
    // Entries read before the damage are dropped too, so an object is not loaded from half a map.
    // Marking again turns a mere end of data into ReadCorruptData.
    if (!isSound(m_stream)) {
        m_loaded.clear();
        markCorrupt(m_stream);
    }
}

void MemberMap::readByteArray(LoadedEntry& entry)
{
    QIODevice& device = *m_stream.device();
    quint32 length = 0;
    m_stream >> length;
    // A null array leaves the entry without value or size, which isEmptyImage() treats like an
    // absent key.
    if (length == nullLength || !isSound(m_stream))
        return;
    // Checked before anything is allocated or skipped, since a seek past the end may succeed on a
    // file.
    if (length > device.bytesAvailable())
        return markCorrupt(m_stream);

    // 262144 bytes are still copied, 262145 stay in the file. The limit also keeps the cast to int
    // below in range.
    if (length > largestCopiedImage) {
        entry.offset = device.pos();
        entry.size = length;
        if (!device.seek(entry.offset + entry.size))
            markCorrupt(m_stream);
    } else {
        QByteArray bytes(int(length), Qt::Uninitialized);
        if (m_stream.readRawData(bytes.data(), bytes.size()) != bytes.size())
            markCorrupt(m_stream);
        entry.value = bytes;
    }
}

const MemberMap::LoadedEntry* MemberMap::find(const char* key) const
{
    const QLatin1String wanted(key);
    // Searches from the back, so of duplicate keys the last one wins, as it would when filling a
    // QMap.
    const auto found = std::find_if(m_loaded.rbegin(), m_loaded.rend(),
                                    [wanted](const LoadedEntry& entry) { return entry.key == wanted; });
    return found == m_loaded.rend() ? nullptr : &*found;
}

bool MemberMap::isEmptyImage(const char* key) const
{
    const LoadedEntry* entry = find(key);
    // The size comes first: a large image left in the file has an empty value but is not empty.
    return !entry || (entry->size == 0 && entry->value.toByteArray().isEmpty());
}

QVariant MemberMap::value(const char* key) const
{
    const LoadedEntry* entry = find(key);
    return entry ? entry->value : QVariant();
}

void MemberMap::readImage(const char* key, const StreamFunction& read)
{
    const LoadedEntry* entry = find(key);
    bool sound = true;
    if (entry && entry->size > 0) {
        DeviceWindow window(*m_stream.device(), entry->offset, entry->size);
        sound = readsSoundly(window, read);
    } else {
        // Reading an absent or empty image fails and so leaves the member zero, which is what it means.
        QByteArray bytes = entry ? entry->value.toByteArray() : QByteArray();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        sound = readsSoundly(buffer, read) || bytes.isEmpty();
    }
    if (!sound)
        markCorrupt(m_stream);
}
