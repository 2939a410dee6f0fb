#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/sp/SOutputSpDataSubUnit.h"

#include <QDateTime>
#include <QMap>

/// The result of one self-potential measurement: when the reply came and what each receiver channel gave.
class SOutputSpDataUnit : public Persistent
{
public:
    /// Local time; null until set.
    const QDateTime& timeStamp() const { return m_timeStamp; }
    void setTimeStamp(const QDateTime& timeStamp) { m_timeStamp = timeStamp; }

    /// Receiver channel, counted from 0, to its result.
    const QMap<quint8, SOutputSpDataSubUnit>& channelsOutputSpDataSubUnits() const
    {
        return m_channelsOutputSpDataSubUnits;
    }
    void setChannelsOutputSpDataSubUnits(const QMap<quint8, SOutputSpDataSubUnit>& channels)
    {
        m_channelsOutputSpDataSubUnits = channels;
    }

private:
    void listMembers(MemberMap& map) override;

    QDateTime m_timeStamp;
    QMap<quint8, SOutputSpDataSubUnit> m_channelsOutputSpDataSubUnits;
};
