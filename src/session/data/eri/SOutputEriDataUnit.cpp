/*
 * Stores a complete measured result and, after loading, fills in a decay that the file did not
 * hold.
 */
#include "session/data/eri/SOutputEriDataUnit.h"

#include "core/storage/MemberMap.h"

void SOutputEriDataUnit::listMembers(MemberMap& map)
{
    map.image("m_timeStamp", m_timeStamp);
    // Only profiling sessions place their results.
    map.variant("m_latitude", m_latitude, MemberMap::Optional);
    map.variant("m_longitude", m_longitude, MemberMap::Optional);
    map.variant("m_location", m_location, MemberMap::Optional);
    map.image("m_rawOutputEriDataUnit", m_rawOutputEriDataUnit);
    map.image("m_processedOutputEriDataUnit", m_processedOutputEriDataUnit);
    map.image("m_calculatedOutputEriDataUnit", m_calculatedOutputEriDataUnit);
    // May be absent because postLoad() can rebuild it from the raw part, which is not optional.
    map.image("m_dynamicOutputEriDataUnit", m_dynamicOutputEriDataUnit, MemberMap::Optional);
}

void SOutputEriDataUnit::postLoad()
{
    // A measurement of fewer than three cycles also arrives here empty, and stays so after the
    // rebuild.
    if (m_dynamicOutputEriDataUnit.channelsDecayInputVoltagePauseSamples().isEmpty())
        m_dynamicOutputEriDataUnit = SDynamicOutputEriDataUnit(m_rawOutputEriDataUnit);
}
