/*
 * Lists the session description for storage: the two names as variants, the settings, resistances,
 * error records and position as images.
 */
#include "session/data/sp/SSpDataInfo.h"

#include "core/storage/MemberMap.h"

void SSpDataInfo::listMembers(MemberMap& map)
{
    map.variant("m_instrumentName", m_instrumentName);
    map.variant("m_scheduleFileName", m_scheduleFileName);
    map.image("m_eriSettings", m_eriSettings);
    map.image("m_hubsElectrodesResistances", m_hubsElectrodesResistances);
    map.image("m_errorRecords", m_errorRecords);
    map.image("m_geoPosition", m_geoPosition);
}
