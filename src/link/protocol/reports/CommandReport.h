/*
 * Carries one text back as the answer to a command.
 */
#pragma once

#include "link/protocol/Report.h"

/// The result of a CommandTask.
class CommandReport final : public ReportOf<CommandReport, MessageType::Command>
{
public:
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    friend ReportOf;

    // Self may be const, so the same list serves writing and reading.
    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_text);
    }

    QString m_text;
};
