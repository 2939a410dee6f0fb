#include "session/data/eri/SEriData.h"

#include "core/Constants.h"
#include "core/storage/MemberMap.h"

void SEriData::listMembers(MemberMap& map)
{
    // The unit lists are nearly all of a session; long surveys hold gigabytes of samples.
    map.largeImage("m_inputEriData", m_inputEriData);
    map.largeImage("m_outputEriData", m_outputEriData);
    map.image("m_eriDataInfo", m_eriDataInfo);
}

FileResult writeEriSession(const QString& path, const SEriData& data)
{
    return writeDocument(path, eriSessionMagic, data);
}

FileResult readEriSession(const QString& path, SEriData& data)
{
    return readDocument(path, eriSessionMagic, data);
}
