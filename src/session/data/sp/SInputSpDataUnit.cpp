/*
 * Lists the electrode pairs, the unit's only stored value, for storage.
 */
#include "session/data/sp/SInputSpDataUnit.h"

#include "core/storage/MemberMap.h"

void SInputSpDataUnit::listMembers(MemberMap& map)
{
    map.image("m_cgmnx", m_cgmnx);
}
