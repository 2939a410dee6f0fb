/*
 * Holds a language index, a reset flag and a map from small numbers to floats, which fields()
 * hands to the base TaskOf as one tuple of references.
 */
#pragma once

#include "link/protocol/Task.h"

using Assignments = QMap<quint8, float>;

/// Initialises the instrument and tells it in which language to answer.
class InitializeTask final : public TaskOf<InitializeTask, MessageType::Initialize, defaultTaskTimeout>
{
public:
    /// As languageIndex() gives it.
    quint8 language() const { return m_language; }
    void setLanguage(quint8 language) { m_language = language; }

    bool resetAll() const { return m_resetAll; }
    void setResetAll(bool resetAll) { m_resetAll = resetAll; }

    const Assignments& assignments() const { return m_assignments; }
    void setAssignments(const Assignments& assignments) { m_assignments = assignments; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_language, self.m_resetAll, self.m_assignments);
    }

    quint8 m_language = 0;
    bool m_resetAll = false;
    // Empty unless a caller fills it: SInitializeHelpWidget sets the language alone, so its task
    // carries no reset and no assignments.
    Assignments m_assignments;
};
