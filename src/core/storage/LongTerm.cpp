/*
 * Saves and loads objects through a MemberMap, with listMembers() as the single list for both
 * directions.
 */
#include "core/storage/LongTerm.h"

#include "core/storage/MemberMap.h"

void Persistent::save(QDataStream& stream) const
{
    MemberMap map(stream, MemberMap::Direction::Save);
    // A map that saves only reads the members it is given.
    const_cast<Persistent*>(this)->listMembers(map);
    map.writeEntries();
}

void Persistent::load(QDataStream& stream)
{
    MemberMap map(stream, MemberMap::Direction::Load);
    // The reverse order of save(): entries are read before the members are listed, and postLoad()
    // runs last, once listMembers() is done.
    map.readEntries();
    listMembers(map);
    postLoad();
}

QDataStream& operator<<(QDataStream& stream, const LongTerm& object)
{
    object.save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, LongTerm& object)
{
    object.load(stream);
    return stream;
}
