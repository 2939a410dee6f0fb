#include "session/data/eri/SEriDataUnit.h"

#include "core/storage/MemberMap.h"

void SEriDataUnit::listMembers(MemberMap& map)
{
    map.variant("m_output", m_output);
    map.image("m_inputEriDataUnit", m_inputEriDataUnit);
    // A step still to be measured has no result, and one stored with it anyway is not one.
    if (m_output)
        map.image("m_outputEriDataUnit", m_outputEriDataUnit);
}
