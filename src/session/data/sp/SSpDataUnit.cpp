#include "session/data/sp/SSpDataUnit.h"

#include "core/storage/MemberMap.h"

void SSpDataUnit::listMembers(MemberMap& map)
{
    map.variant("m_output", m_output);
    map.image("m_inputSpDataUnit", m_inputSpDataUnit);
    // An unmeasured unit has no result, whatever the map holds.
    if (m_output)
        map.image("m_outputSpDataUnit", m_outputSpDataUnit);
}
