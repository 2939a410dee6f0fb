#include "session/data/wl/SWlData.h"

#include "core/Constants.h"
#include "core/storage/MemberMap.h"

void SWlData::removeFirstInputWlDataUnit()
{
    Q_ASSERT(!m_inputWlData.isEmpty());
    if (!m_inputWlData.isEmpty())
        m_inputWlData.removeFirst();
}

void SWlData::listMembers(MemberMap& map)
{
    // The depths hold every sample measured, so they go to the file without a copy in memory.
    map.largeImage("m_inputWlData", m_inputWlData);
    map.largeImage("m_outputWlData", m_outputWlData);
    map.image("m_wlDataInfo", m_wlDataInfo);
}

FileResult writeWlSession(const QString& path, const SWlData& data)
{
    return writeDocument(path, wlSessionMagic, data);
}

FileResult readWlSession(const QString& path, SWlData& data)
{
    return readDocument(path, wlSessionMagic, data);
}
