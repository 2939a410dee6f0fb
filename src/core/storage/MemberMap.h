#pragma once

#include "core/storage/LongTerm.h"
#include "core/storage/Streams.h"

#include <QVariant>

#include <functional>
#include <type_traits>
#include <vector>

/// The stored form of a Persistent object: a QMap<QString, QVariant> from member name to value, in Qt's
/// stream format. A class lists each key with its form, and the same calls save or load:
///
///     void Probe::listMembers(MemberMap& map)
///     {
///         map.variant("m_name", m_name);
///         map.variant("m_gain", m_gain, MemberMap::Optional);
///         if (map.contains("m_number")) // only older files have it
///             m_electrode = Electrode(0, map.legacyImage<quint8>("m_number"));
///         else
///             map.image("m_electrode", m_electrode);
///     }
///
/// Unknown keys are ignored. Keys must be string literals.
class MemberMap
{
public:
    /// What loading does when the key is absent.
    enum Presence {
        Required, ///< The member becomes zero or empty, not its default.
        Optional  ///< The member keeps its value.
    };

    bool isLoading() const { return m_direction == Direction::Load; }

    /// Whether the map being loaded has the key; false while saving.
    bool contains(const char* key) const { return find(key) != nullptr; }

    /// A member stored as a plain variant. Enumerations and 8- and 16-bit integers are stored as int.
    template <class T>
    void variant(const char* key, T& member, Presence presence = Required)
    {
        constexpr bool isShort = std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) < sizeof(int);
        using Stored = std::conditional_t<isShort || std::is_enum_v<T>, int, T>;
        if (!isLoading())
            add(key).value = QVariant::fromValue(static_cast<Stored>(member));
        else if (presence == Required || contains(key))
            member = static_cast<T>(qvariant_cast<Stored>(value(key)));
    }

    /// A member stored as a byte array that holds its own stream.
    template <class T>
    void image(const char* key, T& member, Presence presence = Required)
    {
        if (!isLoading())
            add(key).value = toImage(member);
        else if (presence == Optional && !contains(key))
            return;
        else if (!std::is_base_of_v<LongTerm, T> && isEmptyImage(key))
            member = T{}; // Qt's readers make something of nothing: a date-time of day 0, for one.
        else
            readImage(key, [&member](QDataStream& stream) { readValue(stream, member); });
    }

    /// The same bytes as image(), but written straight to the file and never held in memory as a whole. The
    /// member is read after listMembers() has returned. Beyond the format's 4 GiB the stream fails.
    template <class T>
    void largeImage(const char* key, T& member, Presence presence = Required)
    {
        if (isLoading())
            image(key, member, presence);
        else
            add(key).write = [&member](QDataStream& stream) { writeValue(stream, member); };
    }

    /// The image under a key that is loaded but no longer saved.
    template <class T>
    T legacyImage(const char* key)
    {
        T old{};
        readImage(key, [&old](QDataStream& stream) { readValue(stream, old); });
        return old;
    }

private:
    friend class Persistent;

    enum class Direction { Save, Load };
    using StreamFunction = std::function<void(QDataStream&)>;

    struct SavedEntry
    {
        const char* key;
        QVariant value;
        StreamFunction write; ///< In place of the value, for a large image.
    };

    struct LoadedEntry
    {
        QString key;
        QVariant value;
        // In place of the value, for a large image that is still in the file.
        qint64 offset = 0;
        qint64 size = 0;
    };

    MemberMap(QDataStream& stream, Direction direction);

    SavedEntry& add(const char* key);
    void writeEntries();
    void writeInPlace(const StreamFunction& write);

    void readEntries();
    void readByteArray(LoadedEntry& entry);
    const LoadedEntry* find(const char* key) const;
    bool isEmptyImage(const char* key) const;
    QVariant value(const char* key) const;
    void readImage(const char* key, const StreamFunction& read);

    QDataStream& m_stream;
    Direction m_direction;
    std::vector<SavedEntry> m_saved;
    std::vector<LoadedEntry> m_loaded;
};
