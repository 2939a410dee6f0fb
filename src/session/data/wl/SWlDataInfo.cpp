#include "session/data/wl/SWlDataInfo.h"

#include "core/storage/MemberMap.h"

void SWlDataInfo::listMembers(MemberMap& map)
{
    map.variant("m_instrumentName", m_instrumentName);
    map.image("m_eriSettings", m_eriSettings);
    map.image("m_wlConfiguration", m_wlConfiguration);
    map.image("m_errorRecords", m_errorRecords);
    map.image("m_geoPosition", m_geoPosition);
}
