#pragma once

#include "link/protocol/Report.h"

/// The resistance between the two contacts of a HiddenTask.
class HiddenReport final : public ReportOf<HiddenReport, MessageType::Hidden>
{
public:
    /// In ohms.
    float resistance() const { return m_resistance; }
    void setResistance(float resistance) { m_resistance = resistance; }

private:
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_resistance);
    }

    float m_resistance = 0;
};
