#pragma once

class MemberMap;
class QDataStream;

/// A data object that is kept in files.
class LongTerm
{
public:
    virtual ~LongTerm() = default;

    virtual void save(QDataStream& stream) const = 0;

    /// Sets ReadCorruptData on `stream` when anything in the object, at any depth, is cut or damaged.
    virtual void load(QDataStream& stream) = 0;

    /// Rebuilds derived data after a load.
    virtual void postLoad() {}

protected:
    LongTerm() = default;
    LongTerm(const LongTerm&) = default;
    LongTerm& operator=(const LongTerm&) = default;
};

/// A LongTerm that is stored as a member map. The class names its members once, in listMembers(), and that
/// one list serves saving and loading; load() ends with postLoad().
class Persistent : public LongTerm
{
public:
    void save(QDataStream& stream) const final;
    void load(QDataStream& stream) final;

protected:
    /// Also runs for save(), so it must change the object only through `map`, or when map.isLoading().
    virtual void listMembers(MemberMap& map) = 0;
};

QDataStream& operator<<(QDataStream& stream, const LongTerm& object);
QDataStream& operator>>(QDataStream& stream, LongTerm& object);
