#pragma once

#include "session/data/eri/SInputEriDataUnit.h"
#include "session/data/eri/SOutputEriDataUnit.h"

/// One measuring step and, once it has been measured, its result.
class SEriDataUnit : public Persistent
{
public:
    SEriDataUnit() = default;

    const SInputEriDataUnit& inputEriDataUnit() const { return m_inputEriDataUnit; }
    void setInputEriDataUnit(const SInputEriDataUnit& unit) { m_inputEriDataUnit = unit; }

    /// Meaningful only when output() is true.
    const SOutputEriDataUnit& outputEriDataUnit() const { return m_outputEriDataUnit; }

    /// Also marks the step measured.
    void setOutputEriDataUnit(const SOutputEriDataUnit& unit)
    {
        m_outputEriDataUnit = unit;
        m_output = true;
    }

    /// Whether the step has been measured.
    bool output() const { return m_output; }

protected:
    void listMembers(MemberMap& map) override;

private:
    bool m_output = false;
    SInputEriDataUnit m_inputEriDataUnit;
    SOutputEriDataUnit m_outputEriDataUnit;
};

Q_DECLARE_METATYPE(SEriDataUnit)
