#pragma once

#include "core/storage/Files.h"
#include "session/data/SEriDataInfo.h"
#include "session/data/eri/SEriDataUnit.h"

/// One ERI session: the steps still to be measured (the first is the next), the steps measured, in the
/// order measured, and the description. A step that is skipped leaves the first list without entering the
/// second. The body of a session file.
class SEriData : public Persistent
{
public:
    SEriData() = default;

    const QList<SEriDataUnit>& inputEriData() const { return m_inputEriData; }
    void setInputEriData(const QList<SEriDataUnit>& units) { m_inputEriData = units; }

    void removeFirstInputEriDataUnit()
    {
        if (!m_inputEriData.isEmpty())
            m_inputEriData.removeFirst();
    }

    const QList<SEriDataUnit>& outputEriData() const { return m_outputEriData; }
    void setOutputEriData(const QList<SEriDataUnit>& units) { m_outputEriData = units; }
    void appendOutputEriDataUnit(const SEriDataUnit& unit) { m_outputEriData.append(unit); }

    const SEriDataInfo& eriDataInfo() const { return m_eriDataInfo; }
    void setEriDataInfo(const SEriDataInfo& info) { m_eriDataInfo = info; }

    /// Gives this copy lists of its own. Done on the thread that writes a copy of the session, it spares the
    /// thread that goes on changing the session the copying of every element at its next change.
    void detach()
    {
        m_inputEriData.detach();
        m_outputEriData.detach();
    }

protected:
    void listMembers(MemberMap& map) override;

private:
    QList<SEriDataUnit> m_inputEriData;
    QList<SEriDataUnit> m_outputEriData;
    SEriDataInfo m_eriDataInfo;
};

/// Keeps the old file when the new one cannot be written whole.
FileResult writeEriSession(const QString& path, const SEriData& data);

/// Changes `data` only when the file is a whole ERI session.
FileResult readEriSession(const QString& path, SEriData& data);
