#pragma once

#include "session/data/eri/SInputEriDataUnit.h"
#include "session/data/eri/SOutputEriDataUnit.h"

#include <QSharedDataPointer>

/// One measuring step and, once it has been measured, its result.
///
/// Implicitly shared: a copy costs one reference, so that a list of a day's steps is copied in a moment
/// when a copy of the session that shares it is being written and the list changes.
class SEriDataUnit : public Persistent
{
public:
    SEriDataUnit();
    // No moves: a moved-from step would have no members at all.
    SEriDataUnit(const SEriDataUnit&) = default;
    SEriDataUnit& operator=(const SEriDataUnit&) = default;

    const SInputEriDataUnit& inputEriDataUnit() const { return d->m_inputEriDataUnit; }
    void setInputEriDataUnit(const SInputEriDataUnit& unit) { d->m_inputEriDataUnit = unit; }

    /// Meaningful only when output() is true.
    const SOutputEriDataUnit& outputEriDataUnit() const { return d->m_outputEriDataUnit; }

    /// Also marks the step measured.
    void setOutputEriDataUnit(const SOutputEriDataUnit& unit)
    {
        d->m_outputEriDataUnit = unit;
        d->m_output = true;
    }

    /// Whether the step has been measured.
    bool output() const { return d->m_output; }

protected:
    void listMembers(MemberMap& map) override;

private:
    struct Members : QSharedData
    {
        bool m_output = false;
        SInputEriDataUnit m_inputEriDataUnit;
        SOutputEriDataUnit m_outputEriDataUnit;
    };

    QSharedDataPointer<Members> d;
};

Q_DECLARE_METATYPE(SEriDataUnit)
