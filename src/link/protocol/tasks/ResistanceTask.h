#pragma once

#include "core/Electrode.h"
#include "link/protocol/Task.h"

/// Measures the grounding resistance of one electrode.
class ResistanceTask final : public TaskOf<ResistanceTask, MessageType::Resistance, defaultTaskTimeout>
{
public:
    /// Hub 255, number 255 until it is set.
    Electrode electrode() const { return m_electrode; }
    void setElectrode(Electrode electrode) { m_electrode = electrode; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_electrode);
    }

    Electrode m_electrode = Electrode(255, 255);
};
