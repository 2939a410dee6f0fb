#pragma once

#include "core/storage/Files.h"
#include "session/data/crp/SCrpDataInfo.h"
#include "session/data/eri/SEriDataUnit.h"

/// One profiling session: the header and the measurements, in the order measured. The towed array repeats
/// one measurement, so there is nothing pending, and nothing is ever removed.
class SCrpData : public Persistent
{
public:
    SCrpData() = default;

    const QList<SEriDataUnit>& eriData() const { return m_eriData; }
    void setEriData(const QList<SEriDataUnit>& units) { m_eriData = units; }
    void appendEriDataUnit(const SEriDataUnit& unit) { m_eriData.append(unit); }

    const SCrpDataInfo& crpDataInfo() const { return m_crpDataInfo; }
    void setCrpDataInfo(const SCrpDataInfo& info) { m_crpDataInfo = info; }

    /// Gives this copy lists of its own. Done on the thread that writes a copy of the session, it spares the
    /// thread that goes on changing the session the copying of every element at its next change.
    void detach() { m_eriData.detach(); }

protected:
    void listMembers(MemberMap& map) override;

private:
    QList<SEriDataUnit> m_eriData;
    SCrpDataInfo m_crpDataInfo;
};

/// Keeps the old file when the new one cannot be written whole.
FileResult writeCrpSession(const QString& path, const SCrpData& data);

/// Changes `data` only when the file is a whole profiling session.
FileResult readCrpSession(const QString& path, SCrpData& data);

Q_DECLARE_METATYPE(SCrpData)
