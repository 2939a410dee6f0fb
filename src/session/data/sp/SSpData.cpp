#include "session/data/sp/SSpData.h"

#include "core/Constants.h"
#include "core/storage/MemberMap.h"

void SSpData::listMembers(MemberMap& map)
{
    map.image("m_inputSpData", m_inputSpData);
    // Grows with every pass, so it goes to the file without a copy in memory.
    map.largeImage("m_outputSpData", m_outputSpData);
    map.image("m_spDataInfo", m_spDataInfo);
}

FileResult writeSpSession(const QString& path, const SSpData& data)
{
    return writeDocument(path, spSessionMagic, data);
}

FileResult readSpSession(const QString& path, SSpData& data)
{
    return readDocument(path, spSessionMagic, data);
}
