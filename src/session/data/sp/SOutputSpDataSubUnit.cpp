/*
 * Lists a channel's samples, average and focus for storage; the average is stored, not recomputed
 * from the samples.
 */
#include "session/data/sp/SOutputSpDataSubUnit.h"

#include "core/storage/MemberMap.h"

void SOutputSpDataSubUnit::listMembers(MemberMap& map)
{
    map.image("m_inputVoltageSamples", m_inputVoltageSamples);
    map.variant("m_averageInputVoltage", m_averageInputVoltage);
    map.variant("m_localFocus", m_localFocus);
}
