#include "session/data/ves/SVesDataInfo.h"

#include "core/storage/MemberMap.h"

void SVesDataInfo::listMembers(MemberMap& map)
{
    map.variant("m_instrumentName", m_instrumentName);
    map.variant("m_scheduleFileName", m_scheduleFileName);
    map.variant("m_groups", m_groups);
    map.image("m_eriSettings", m_eriSettings);
    map.image("m_errorRecords", m_errorRecords);
    map.image("m_geoPosition", m_geoPosition);
}
