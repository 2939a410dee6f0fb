#include "session/data/wl/SWlDataUnit.h"

#include "core/storage/MemberMap.h"

void SWlDataUnit::removeFirstInputEriDataUnit()
{
    Q_ASSERT(!m_inputEriData.isEmpty());
    if (!m_inputEriData.isEmpty())
        m_inputEriData.removeFirst();
}

void SWlDataUnit::setOutputEriData(const QList<SEriDataUnit>& units)
{
    m_outputEriData = units;
    m_output = true;
}

void SWlDataUnit::appendOutputEriDataUnit(const SEriDataUnit& unit)
{
    m_outputEriData.append(unit);
    m_output = true;
}

void SWlDataUnit::removeFirstInputSpDataUnit()
{
    Q_ASSERT(!m_inputSpData.isEmpty());
    if (!m_inputSpData.isEmpty())
        m_inputSpData.removeFirst();
}

void SWlDataUnit::setOutputSpData(const QList<SSpDataUnit>& units)
{
    m_outputSpData = units;
    m_output = true;
}

void SWlDataUnit::appendOutputSpDataUnit(const SSpDataUnit& unit)
{
    m_outputSpData.append(unit);
    m_output = true;
}

void SWlDataUnit::listMembers(MemberMap& map)
{
    map.variant("m_output", m_output);
    map.variant("m_depth", m_depth);
    map.image("m_inputEriData", m_inputEriData);
    map.image("m_inputSpData", m_inputSpData);
    // A depth not measured yet has no results, whatever the map holds. The results hold every sample of
    // the depth, so they go to the file without a copy in memory.
    if (m_output) {
        map.largeImage("m_outputEriData", m_outputEriData);
        map.largeImage("m_outputSpData", m_outputSpData);
    }
}
