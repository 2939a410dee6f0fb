/*
 * Turns the checked cells of a unit into electrode quadripoles, schedule lines and plot points.
 * For each cell, makeQuadripole places four electrodes from the start of the line by index
 * arithmetic, and rollAlong then shifts that quadripole electrode by electrode. The schedule
 * functions and plotData both go through these two steps, so they agree on which cells yield
 * measurements. Nothing is kept between calls; the base supplies the line's geometry and the
 * remote electrode numbers. The automatic filling at the end only proposes cells and does not test
 * whether they fit.
 */
#include "design/data/Generation.h"

#include "compiler/Array.h"
#include "core/Focus.h"

#include <QVector3D>

#include <array>

namespace {

/// Where remote electrodes are drawn and measured from.
constexpr float remoteDistance = 999999;

// Entries of an index table that stand for the remote electrodes: the one that the array uses first, and
// the other one.
constexpr int remote = -1;
constexpr int otherRemote = -2;

struct Indices
{
    // The order matters: makeQuadripole copies entry i to electrode i of the quadripole.
    std::array<int, 4> abmn; ///< Line indices of A, B, M, N, or a remote mark.
    int farthest;            ///< Which of the four lies farthest along the line.
};

/// The electrodes of an array type for spacing s and level n, from line index t.
std::optional<Indices> arrayIndices(int arrayType, int t, int s, int n)
{
    enum { A, B, M, N };
    switch (arrayType) {
    case Array::Schlumberger:
        // With t = 0, s = 1 and n = 2 this gives A 0, B 5, M 2 and N 3: the potential pair sits
        // inside the current pair, n away from either end.
        return Indices{{t, t + s + 2 * n, t + n, t + n + s}, B};
    case Array::DipoleDipole:
        return Indices{{t, t + s, t + s + n, t + 2 * s + n}, N};
    case Array::ForwardPoleDipole:
        return Indices{{t, remote, t + n, t + n + s}, N};
    case Array::ReversePoleDipole:
        // The mirror image of the forward array: with t = 0, s = 1 and n = 2, M and N are at 0 and
        // 1 and A is at 3, so here A decides whether the cell fits.
        return Indices{{t + s + n, remote, t, t + s}, A};
    case Array::PolePole:
        return Indices{{t, remote, t + n, otherRemote}, M};
    case Array::WennerAlpha:
        return Indices{{t, t + 3 * n, t + n, t + 2 * n}, B};
    case Array::WennerBeta:
        return Indices{{t, t + n, t + 2 * n, t + 3 * n}, N};
    case Array::WennerGamma:
        return Indices{{t, t + 2 * n, t + n, t + 3 * n}, N};
    default:
        return std::nullopt;
    }
}

/// The arrays whose dipoles have no length of their own: the spacing is always one.
bool hasSpacing(int arrayType)
{
    // Relies on the numeric order of Array::Type: types below PolePole take their spacing from the
    // cell, and for the others makeQuadripole accepts only spacing 1.
    return arrayType < Array::PolePole;
}

float position(const DTemplateBase& base, const Electrode& electrode)
{
    // Remote electrodes are recognised by number alone, before the line offset is asked for.
    if (electrode.number() == base.remoteElectrode1())
        return remoteDistance;
    if (electrode.number() == base.remoteElectrode2())
        return -remoteDistance;
    return float(base.offset(electrode)) * base.spacingMetres();
}

QVector3D surfacePoint(float x)
{
    return QVector3D(x, 0, 0);
}

/// The pseudo-depth of a quadripole, metres, positive downwards.
float pseudoDepth(const DTemplateBase& base, const DQuadripole& quadripole)
{
    float x[4];
    quadripolePositions(base, quadripole, x[0], x[1], x[2], x[3]);
    return calculateFocus(surfacePoint(x[0]), surfacePoint(x[1]), surfacePoint(x[2]), surfacePoint(x[3])).z();
}

/// The mean position of the electrodes on the line.
float centre(const DTemplateBase& base, const DQuadripole& quadripole)
{
    // Remote electrodes are left out because one at 999999 m would swamp the mean: A at 0 m and M
    // at 10 m with two remotes give 5. With no electrode on the line the result is 0.
    float sum = 0;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        if (!base.isRemote(quadripole[i])) {
            sum += position(base, quadripole[i]);
            ++count;
        }
    }
    return count > 0 ? sum / float(count) : 0;
}

QString scheduleLine(const DQuadripole& quadripole, bool withHub)
{
    return QStringLiteral("%1 %2 %3 %4\n")
        .arg(quadripole.a().toString(withHub), quadripole.b().toString(withHub),
             quadripole.m().toString(withHub), quadripole.n().toString(withHub));
}

} // namespace

bool makeQuadripole(const DTemplateBase& base, int arrayType, bool reciprocal, const SpacingLevel& cell,
                    DQuadripole* out, bool xabymn)
{
    const int s = cell.first;
    const int n = cell.second;
    // Without this, every spacing of such an array would repeat the same quadripoles, since its
    // indices do not depend on s.
    if (!hasSpacing(arrayType) && s != 1)
        return false;
    const std::optional<Indices> indices =
        arrayIndices(arrayType, base.lineIndex(base.firstElectrode()), s, n);
    // The order of the tests matters: an unknown type has no indices to look up. Checking the
    // farthest electrode is enough, as the others lie nearer the start. On failure `out` is left
    // untouched.
    if (!indices || !base.isSound() || base.isBeyondLine(indices->abmn[indices->farthest]))
        return false;
    if (!out)
        return true;

    // Pole-dipole arrays use only the first mark, for B; pole-pole uses the first for B and the
    // other for N.
    const quint8 first = xabymn ? base.remoteElectrode1() : base.remoteElectrode2();
    const quint8 other = xabymn ? base.remoteElectrode2() : base.remoteElectrode1();
    DQuadripole quadripole;
    for (int i = 0; i < 4; ++i) {
        const int index = indices->abmn[i];
        quadripole[i] = index == remote        ? Electrode(0, first)
                        : index == otherRemote ? Electrode(0, other)
                                               : base.electrodeAt(index);
    }
    // The exchange comes after the fit test, so a cell fits or not regardless of `reciprocal`.
    if (reciprocal)
        quadripole.set(quadripole.m(), quadripole.n(), quadripole.a(), quadripole.b());
    *out = quadripole;
    return true;
}

void quadripolePositions(const DTemplateBase& base, const DQuadripole& quadripole, float& xa, float& xb,
                         float& xm, float& xn)
{
    xa = position(base, quadripole.a());
    xb = position(base, quadripole.b());
    xm = position(base, quadripole.m());
    xn = position(base, quadripole.n());
}

// Example: on a line with indices 0 to 9 and the roll-along electrode at index 5, a quadripole
// over 0 to 3 is dropped at shifts 0 and 1 and kept at shifts 2 to 6, where it reaches the last
// electrode.
void rollAlong(const DTemplateBase& base, const DQuadripole& quadripole, QVector<DQuadripole>& out)
{
    // Callers reuse one vector for many cells, so the previous cell's copies must go first.
    out.clear();
    DQuadripole moving = quadripole;
    // No quadripole has more positions than the line has electrodes; the bound also ends the walk of one
    // that does not lie on the line.
    for (int left = base.electrodeCount(); left > 0; --left) {
        bool reachesNewCable = false;
        // One electrode on the new cable is enough to keep the copy; remote electrodes do not
        // count.
        for (int i = 0; i < 4; ++i)
            reachesNewCable |= !base.isRemote(moving[i]) && moving[i] >= base.rollAlongElectrode();
        if (reachesNewCable)
            out << moving;

        for (int i = 0; i < 4; ++i) {
            if (base.isRemote(moving[i]))
                continue;
            // Returning here can leave `moving` half shifted, which does no harm: the last
            // complete position has already been stored as a copy.
            if (moving[i] >= base.lastElectrode())
                return;
            moving[i] = base.next(moving[i]);
        }
    }
}

void forEachQuadripole(const DTemplateBase& base, const DTemplateUnit& unit, bool xabymn,
                       const std::function<void(const DQuadripole&)>& visit)
{
    DQuadripole quadripole;
    QVector<DQuadripole> copies;
    for (const SpacingLevel& cell : unit.sortedSpacingsLevels()) {
        // Skipping matters because `quadripole` would still hold the previous cell's electrodes.
        if (!makeQuadripole(base, unit.arrayType(), unit.reciprocal(), cell, &quadripole, xabymn))
            continue;
        rollAlong(base, quadripole, copies);
        for (const DQuadripole& copy : qAsConst(copies))
            visit(copy);
    }
}

void forEachScheduleLine(const DTemplateBase& base, const DTemplateUnit& unit, bool xabymn, bool withHub,
                         const std::function<void(const QString&)>& write)
{
    // The heading is written even when no cell of the unit yields a quadripole.
    write(QStringLiteral("ABMN %1\n").arg(unit.name()));
    forEachQuadripole(base, unit, xabymn,
                      [&](const DQuadripole& quadripole) { write(scheduleLine(quadripole, withHub)); });
}

QStringList scheduleSection(const DTemplateBase& base, const DTemplateUnit& unit, bool xabymn, bool withHub)
{
    QStringList lines;
    forEachScheduleLine(base, unit, xabymn, withHub, [&](const QString& line) { lines << line; });
    return lines;
}

QColor spacingColor(int spacing)
{
    // The colours repeat after seven spacings: 1 and 8 are both red, 7 is gray. Spacings count
    // from 1.
    static const QVector<QColor> colors = {Qt::red,     Qt::green,  Qt::blue, Qt::cyan,
                                           Qt::magenta, Qt::yellow, Qt::gray};
    return colors[(spacing - 1) % colors.size()];
}

DPlotData plotData(const DTemplateBase& base, const DTemplateUnit& unit)
{
    DPlotData data;
    if (!base.isSound())
        return data;
    // The test stands at the end of the body so that the last electrode is included before the
    // walk stops.
    for (Electrode electrode = base.firstElectrode();; electrode = base.next(electrode)) {
        data.electrodesPositions << QPointF(position(base, electrode), 0);
        if (electrode == base.lastElectrode())
            break;
    }

    DQuadripole quadripole;
    QVector<DQuadripole> copies;
    for (const SpacingLevel& cell : unit.sortedSpacingsLevels()) {
        if (!makeQuadripole(base, unit.arrayType(), unit.reciprocal(), cell, &quadripole, true))
            continue;
        rollAlong(base, quadripole, copies);
        if (copies.isEmpty())
            continue;
        // The copies are shifted alike, so one depth serves them all once it is known.
        float depth = -1;
        QVector<QPointF> points;
        points.reserve(copies.size());
        for (const DQuadripole& copy : qAsConst(copies)) {
            // A negative depth means not yet calculated.
            if (depth < 0)
                depth = pseudoDepth(base, copy);
            points << QPointF(centre(base, copy), depth);
        }
        data.colorsPseudoPositions << qMakePair(spacingColor(cell.first), points);
    }
    return data;
}

QList<SpacingLevel> configuredSpacingsLevels(int spacingStep, int levels, int overlap)
{
    QList<SpacingLevel> cells;
    // The cap keeps a run from starting before the previous one: with 4 levels and an overlap of
    // 6, an uncapped start would be 4 - 6 = -2 and give levels below 1.
    const int repeated = qMin(levels, overlap);
    int start = 0;
    // A step below 1 counts as 1, otherwise the loop would not advance.
    for (int spacing = 1; spacing <= DTemplateUnit::spacingCount; spacing += qMax(spacingStep, 1)) {
        int lastLevel = start;
        for (int level = start + 1; level <= start + levels; ++level) {
            // The first level past the grid ends the whole filling, not just this spacing; the
            // cells gathered so far are kept.
            if (level > DTemplateUnit::levelCount)
                return cells;
            cells << SpacingLevel(quint8(spacing), quint8(level));
            lastLevel = level;
        }
        // With 4 levels and an overlap of 1, spacing 1 gets levels 1 to 4, `start` becomes 3, and
        // the next spacing gets 4 to 7.
        start = lastLevel - repeated;
    }
    return cells;
}
