/*
 * Returns samples and a text together, and both fields are always listed, even when one is empty.
 */
#pragma once

#include "link/protocol/Report.h"

/// The result of a LabTask: samples, a text or both.
class LabReport final : public ReportOf<LabReport, MessageType::Lab>
{
public:
    const QVector<float>& samples() const { return m_samples; }
    void setSamples(const QVector<float>& samples) { m_samples = samples; }

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        // The samples come first, so a body that ends after them still yields them, with an empty
        // text.
        return std::tie(self.m_samples, self.m_text);
    }

    QVector<float> m_samples;
    QString m_text;
};
