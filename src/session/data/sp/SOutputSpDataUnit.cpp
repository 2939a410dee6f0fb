/*
 * Lists the reply time and the per-channel results for storage.
 */
#include "session/data/sp/SOutputSpDataUnit.h"

#include "core/storage/MemberMap.h"

void SOutputSpDataUnit::listMembers(MemberMap& map)
{
    map.image("m_timeStamp", m_timeStamp);
    map.image("m_channelsOutputSpDataSubUnits", m_channelsOutputSpDataSubUnits);
}
