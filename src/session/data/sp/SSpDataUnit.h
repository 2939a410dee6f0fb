#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/sp/SInputSpDataUnit.h"
#include "session/data/sp/SOutputSpDataUnit.h"

/// One self-potential measurement: the pairs it measures and, once measured, its result.
class SSpDataUnit : public Persistent
{
public:
    bool isOutput() const { return m_output; }

    const SInputSpDataUnit& inputSpDataUnit() const { return m_inputSpDataUnit; }
    void setInputSpDataUnit(const SInputSpDataUnit& input) { m_inputSpDataUnit = input; }

    /// Meaningful only once the unit is measured.
    const SOutputSpDataUnit& outputSpDataUnit() const { return m_outputSpDataUnit; }
    /// Marks the unit measured, for good.
    void setOutputSpDataUnit(const SOutputSpDataUnit& output)
    {
        m_outputSpDataUnit = output;
        m_output = true;
    }

private:
    void listMembers(MemberMap& map) override;

    bool m_output = false;
    SInputSpDataUnit m_inputSpDataUnit;
    SOutputSpDataUnit m_outputSpDataUnit;
};
