#pragma once

#include <QString>

class PLine;

/// One rule of the filter tool: the attribute tested (an id of PHeaders) and the closed range its value must
/// lie in.
class PFilter
{
public:
    int header() const { return m_header; }
    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    void setHeader(int header) { m_header = header; }
    void setMinimum(float minimum) { m_minimum = minimum; }
    void setMaximum(float maximum) { m_maximum = maximum; }

    /// A value that is not a number satisfies no rule.
    bool accepts(const PLine& line) const;

    /// Such as ` "RE [Ohm*m]" in range [10.000 ... 20.000] `, with the blanks that separate it from "and".
    QString text() const;

private:
    int m_header = 0;
    float m_minimum = 0;
    float m_maximum = 0;
};
