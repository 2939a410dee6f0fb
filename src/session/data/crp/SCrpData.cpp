/*
 * Stores a profiling session as a document and reads it back, with the measurements and the header
 * under separate keys.
 */
#include "session/data/crp/SCrpData.h"

#include "core/Constants.h"
#include "core/storage/MemberMap.h"

void SCrpData::listMembers(MemberMap& map)
{
    // A day of profiling holds gigabytes of samples.
    map.largeImage("m_eriData", m_eriData);
    map.image("m_crpDataInfo", m_crpDataInfo);
}

FileResult writeCrpSession(const QString& path, const SCrpData& data)
{
    // Writing and reading must pass the same crpSessionMagic, or sessions written here would not
    // be recognised by readCrpSession.
    return writeDocument(path, crpSessionMagic, data);
}

FileResult readCrpSession(const QString& path, SCrpData& data)
{
    return readDocument(path, crpSessionMagic, data);
}
