/*
 * Orders, compares and streams the cells and settings of one array. QSet iterates in no fixed
 * order, so whatever needs a repeatable sequence, including the stream operator, goes through the
 * sorted list. Reading collects local values first and then hands them to the setters.
 */
#include "design/data/DTemplateUnit.h"

#include "core/storage/Streams.h"

#include <algorithm>

QList<SpacingLevel> DTemplateUnit::sortedSpacingsLevels() const
{
    QList<SpacingLevel> pairs = m_spacingsLevels.values();
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

bool DTemplateUnit::operator==(const DTemplateUnit& other) const
{
    return m_name == other.m_name && m_arrayType == other.m_arrayType && m_reciprocal == other.m_reciprocal &&
           m_spacingsLevels == other.m_spacingsLevels;
}

QDataStream& operator<<(QDataStream& stream, const DTemplateUnit& unit)
{
    // QDataStream writes a bool as one byte, which is why operator>> can read it into a quint8.
    stream << unit.name() << qint32(unit.arrayType()) << unit.reciprocal();
    writeValue(stream, unit.sortedSpacingsLevels());
    return stream;
}

QDataStream& operator>>(QDataStream& stream, DTemplateUnit& unit)
{
    QString name;
    qint32 arrayType = 0;
    quint8 reciprocal = 0;
    QList<SpacingLevel> pairs;
    stream >> name >> arrayType >> reciprocal;
    readValue(stream, pairs);
    unit.setName(name);
    unit.setArrayType(arrayType);
    // Any byte but 0 is true.
    unit.setReciprocal(reciprocal != 0);
    unit.setSpacingsLevels(QSet<SpacingLevel>(pairs.begin(), pairs.end()));
    return stream;
}
