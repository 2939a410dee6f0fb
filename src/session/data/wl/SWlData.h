#pragma once

#include "core/storage/Files.h"
#include "core/storage/LongTerm.h"
#include "session/data/wl/SWlDataInfo.h"
#include "session/data/wl/SWlDataUnit.h"

#include <QList>

/// A well-logging session: the depths still to measure, from the first depth upward (the first is the one
/// being measured), the depths the operator accepted, in that order, and the header. A depth being worked
/// on stays among those to measure, without its partial results, until it is accepted. The body of a
/// well-logging session file.
class SWlData : public Persistent
{
public:
    const QList<SWlDataUnit>& inputWlData() const { return m_inputWlData; }
    void setInputWlData(const QList<SWlDataUnit>& depths) { m_inputWlData = depths; }
    /// Callers remove only the element they worked on; an empty list stays empty.
    void removeFirstInputWlDataUnit();

    const QList<SWlDataUnit>& outputWlData() const { return m_outputWlData; }
    void setOutputWlData(const QList<SWlDataUnit>& depths) { m_outputWlData = depths; }
    void appendOutputWlDataUnit(const SWlDataUnit& depth) { m_outputWlData.append(depth); }

    const SWlDataInfo& wlDataInfo() const { return m_wlDataInfo; }
    void setWlDataInfo(const SWlDataInfo& info) { m_wlDataInfo = info; }

    /// Gives this copy lists of its own. Done on the thread that writes a copy of the session, it spares the
    /// thread that goes on changing the session the copying of every element at its next change.
    void detach()
    {
        m_inputWlData.detach();
        m_outputWlData.detach();
    }

private:
    void listMembers(MemberMap& map) override;

    QList<SWlDataUnit> m_inputWlData;
    QList<SWlDataUnit> m_outputWlData;
    SWlDataInfo m_wlDataInfo;
};

/// Keeps the old file when the new one cannot be written whole.
FileResult writeWlSession(const QString& path, const SWlData& data);

/// Changes `data` only when the file is a whole well-logging session.
FileResult readWlSession(const QString& path, SWlData& data);
