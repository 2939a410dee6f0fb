#pragma once

#include <QMetaType>
#include <QPair>
#include <QSet>
#include <QString>

class QDataStream;

/// A (spacing, level) cell of a unit's grid: spacing 1 to 125, level 1 to 250.
using SpacingLevel = QPair<quint8, quint8>;

/// One array of an ERI template: its type and the cells of its spacing-level grid that are measured. A
/// plain value.
class DTemplateUnit
{
public:
    static constexpr int spacingCount = 125;
    static constexpr int levelCount = 250;

    DTemplateUnit() = default;

    /// The array's name when the unit was made, "[R] " before it when reciprocal. Not unique.
    void setName(const QString& name) { m_name = name; }
    const QString& name() const { return m_name; }

    /// One of Array::Type; any other number generates nothing.
    void setArrayType(int arrayType) { m_arrayType = arrayType; }
    int arrayType() const { return m_arrayType; }

    /// Current and potential electrodes exchanged.
    void setReciprocal(bool reciprocal) { m_reciprocal = reciprocal; }
    bool reciprocal() const { return m_reciprocal; }

    void setSpacingsLevels(const QSet<SpacingLevel>& spacingsLevels) { m_spacingsLevels = spacingsLevels; }
    const QSet<SpacingLevel>& spacingsLevels() const { return m_spacingsLevels; }

    /// The checked cells by ascending spacing, then level: the order of every list made from them.
    QList<SpacingLevel> sortedSpacingsLevels() const;

    bool operator==(const DTemplateUnit& other) const;
    bool operator!=(const DTemplateUnit& other) const { return !(*this == other); }

private:
    QString m_name;
    qint32 m_arrayType = 8;
    bool m_reciprocal = false;
    QSet<SpacingLevel> m_spacingsLevels;
};

Q_DECLARE_METATYPE(DTemplateUnit)

/// The cells are written in ascending order, so one template always gives the same bytes.
QDataStream& operator<<(QDataStream& stream, const DTemplateUnit& unit);
QDataStream& operator>>(QDataStream& stream, DTemplateUnit& unit);
