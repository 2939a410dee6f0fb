#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/eri/SEriDataUnit.h"
#include "session/data/sp/SSpDataUnit.h"

#include <QList>

/// One measuring depth: its resistivity and IP measurements and its self-potential measurements, each kind
/// split into those still to do (the first is the next) and those done, in measuring order. A measurement
/// moves from the front of its first list to the end of its second.
class SWlDataUnit : public Persistent
{
public:
    /// Whether anything has been measured at this depth.
    bool isOutput() const { return m_output; }

    /// In metres: the depth of cable electrode 1.
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }

    const QList<SEriDataUnit>& inputEriData() const { return m_inputEriData; }
    void setInputEriData(const QList<SEriDataUnit>& units) { m_inputEriData = units; }
    /// Callers remove only the element they worked on; an empty list stays empty.
    void removeFirstInputEriDataUnit();

    /// Setting or appending marks the depth measured, even with nothing in it.
    const QList<SEriDataUnit>& outputEriData() const { return m_outputEriData; }
    void setOutputEriData(const QList<SEriDataUnit>& units);
    void appendOutputEriDataUnit(const SEriDataUnit& unit);

    const QList<SSpDataUnit>& inputSpData() const { return m_inputSpData; }
    void setInputSpData(const QList<SSpDataUnit>& units) { m_inputSpData = units; }
    /// Callers remove only the element they worked on; an empty list stays empty.
    void removeFirstInputSpDataUnit();

    /// Setting or appending marks the depth measured, even with nothing in it.
    const QList<SSpDataUnit>& outputSpData() const { return m_outputSpData; }
    void setOutputSpData(const QList<SSpDataUnit>& units);
    void appendOutputSpDataUnit(const SSpDataUnit& unit);

private:
    void listMembers(MemberMap& map) override;

    bool m_output = false;
    float m_depth = 0;
    QList<SEriDataUnit> m_inputEriData;
    QList<SEriDataUnit> m_outputEriData;
    QList<SSpDataUnit> m_inputSpData;
    QList<SSpDataUnit> m_outputSpData;
};
