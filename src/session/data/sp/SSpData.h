#pragma once

#include "core/storage/Files.h"
#include "core/storage/LongTerm.h"
#include "session/data/sp/SSpDataInfo.h"
#include "session/data/sp/SSpDataUnit.h"

#include <QList>

/// A self-potential session: the schedule's units, which every pass measures once each and which measuring
/// never changes, the measured copies of all passes completed, in measuring order, and the description.
/// The body of a self-potential session file.
class SSpData : public Persistent
{
public:
    const QList<SSpDataUnit>& inputSpData() const { return m_inputSpData; }
    void setInputSpData(const QList<SSpDataUnit>& units) { m_inputSpData = units; }

    const QList<SSpDataUnit>& outputSpData() const { return m_outputSpData; }
    void setOutputSpData(const QList<SSpDataUnit>& units) { m_outputSpData = units; }
    /// In place: the work grows with the units added, not with those already held.
    void appendOutputSpData(const QList<SSpDataUnit>& units) { m_outputSpData.append(units); }

    const SSpDataInfo& spDataInfo() const { return m_spDataInfo; }
    void setSpDataInfo(const SSpDataInfo& info) { m_spDataInfo = info; }

    /// Gives this copy lists of its own. Done on the thread that writes a copy of the session, it spares the
    /// thread that goes on changing the session the copying of every element at its next change.
    void detach()
    {
        m_inputSpData.detach();
        m_outputSpData.detach();
    }

private:
    void listMembers(MemberMap& map) override;

    QList<SSpDataUnit> m_inputSpData;
    QList<SSpDataUnit> m_outputSpData;
    SSpDataInfo m_spDataInfo;
};

/// Keeps the old file when the new one cannot be written whole.
FileResult writeSpSession(const QString& path, const SSpData& data);

/// Changes `data` only when the file is a whole self-potential session.
FileResult readSpSession(const QString& path, SSpData& data);

Q_DECLARE_METATYPE(SSpData)
