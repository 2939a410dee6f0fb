/*
 * Brings back the text of an initialisation; an answer of this type is what STaskManager takes as
 * acceptance.
 */
#pragma once

#include "link/protocol/Report.h"

/// The result of an InitializeTask.
class InitializeReport final : public ReportOf<InitializeReport, MessageType::Initialize>
{
public:
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_text);
    }

    // Empty when the body ends after the identifier.
    QString m_text;
};
