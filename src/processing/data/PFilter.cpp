/*
 * Tests one attribute of a line, read through PHeaders::value(), against a closed range and words
 * the rule for display.
 */
#include "processing/data/PFilter.h"

#include "processing/data/PHeaders.h"

#include <QObject>

bool PFilter::accepts(const PLine& line) const
{
    const double value = PHeaders::value(line, m_header);
    // Float bounds widen exactly, so a value equal to one passes.
    return value >= double(m_minimum) && value <= double(m_maximum);
}

QString PFilter::text() const
{
    return QString(" \"%1\" %2 [%3 ... %4] ")
        .arg(PHeaders::captions().value(m_header), QObject::tr("in range"),
             QString::number(double(m_minimum), 'f', 3), QString::number(double(m_maximum), 'f', 3));
}
