#pragma once

#include "link/protocol/Report.h"

/// Answers a task of any kind that failed, in the instrument or on the way to it.
class ErrorReport final : public ReportOf<ErrorReport, MessageType::Error>
{
public:
    ErrorReport() = default;
    ErrorReport(int identifier, const QString& text)
        : m_text(text)
    {
        setIdentifier(identifier);
    }

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_text);
    }

    QString m_text;
};
