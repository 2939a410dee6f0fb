/*
 * Lists the parts of a profiling session's header under their storage names, for saving and
 * loading alike.
 */
#include "session/data/crp/SCrpDataInfo.h"

#include "core/storage/MemberMap.h"

void SCrpDataInfo::listMembers(MemberMap& map)
{
    map.variant("m_instrumentName", m_instrumentName);
    map.variant("m_scheduleFileName", m_scheduleFileName);
    map.image("m_eriSettings", m_eriSettings);
    map.image("m_crpConfiguration", m_crpConfiguration);
    map.image("m_errorRecords", m_errorRecords);
}
