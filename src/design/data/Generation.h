#pragma once

#include "design/data/DQuadripole.h"
#include "design/data/DTemplateBase.h"
#include "design/data/DTemplateUnit.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QVector>

#include <functional>

// How the checked cells of a template unit become quadripoles on the base's line. A cell's quadripole starts
// at the first electrode and is repeated along the line one electrode at a time; with roll-along only the
// copies that reach the new part of the cable are kept.
//
// `xabymn` true: remote electrode 1 stands for B and remote electrode 2 for N; false: the reverse.

/// Whether the quadripole of a cell fits on the line; then it is written to `out`, when given. Pure
/// arithmetic, fast enough for every cell of a grid.
bool makeQuadripole(const DTemplateBase& base, int arrayType, bool reciprocal, const SpacingLevel& cell,
                    DQuadripole* out, bool xabymn);

/// Metres along the line from the first electrode; remote electrode 1 at +999999 and 2 at -999999.
void quadripolePositions(const DTemplateBase& base, const DQuadripole& quadripole, float& xa, float& xb,
                         float& xm, float& xn);

/// The copies of `quadripole` along the line that pass the roll-along filter, from the start of the line.
void rollAlong(const DTemplateBase& base, const DQuadripole& quadripole, QVector<DQuadripole>& out);

/// Every quadripole of the unit in schedule order: cells by spacing, then level, each along the line.
void forEachQuadripole(const DTemplateBase& base, const DTemplateUnit& unit, bool xabymn,
                       const std::function<void(const DQuadripole&)>& visit);

/// The unit's part of an ERI schedule, one line each, with its "\n": "ABMN " and the unit's name, then A, B,
/// M and N of every quadripole.
void forEachScheduleLine(const DTemplateBase& base, const DTemplateUnit& unit, bool xabymn, bool withHub,
                         const std::function<void(const QString&)>& write);
QStringList scheduleSection(const DTemplateBase& base, const DTemplateUnit& unit, bool xabymn, bool withHub);

/// The colour of a spacing's cells and points.
QColor spacingColor(int spacing);

/// Where the measurements of a unit fall in the pseudo-section.
struct DPlotData
{
    QVector<QPointF> electrodesPositions; ///< Metres along the line, at depth 0.
    /// One entry per cell that yields quadripoles: the colour of its spacing and the centres of its
    /// quadripoles at their pseudo-depth, metres.
    QList<QPair<QColor, QVector<QPointF>>> colorsPseudoPositions;
};

DPlotData plotData(const DTemplateBase& base, const DTemplateUnit& unit);

/// The cells of an automatic filling: each spacing from 1 in steps of `spacingStep` gets `levels`
/// consecutive levels, starting `overlap` levels before the end of the previous spacing's run.
QList<SpacingLevel> configuredSpacingsLevels(int spacingStep, int levels, int overlap);
