/*
 * Builds in-memory projects for view tests out of short line descriptions. projectOf turns each
 * description into an active, enabled line, spans the bounds around the foci and lays the scope
 * over those bounds. The other two functions only decide which lines to hand it: a fixed handful,
 * or a computed pseudo-section.
 */
#include "ViewProjects.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

PData projectOf(const QList<LineSpec>& lines)
{
    PData data;
    data.setGxGroupsNamesActives({{0, {"Line A", true}}, {1, {"Line B", true}}});

    PArrangement arrangement;
    PArrangement::Positions positions;
    for (quint8 electrode = 1; electrode <= 10; ++electrode)
        positions[0][electrode] = QVector3D(5.0f * (electrode - 1), 0, 0);
    arrangement.setHubsElectrodesPositions(positions);
    data.setAxArrangements({{0, arrangement}});

    PData::Lines lineMap;
    // The extremes start inverted so that the first focus replaces both ends; the list therefore
    // needs at least one line.
    float minX = FLT_MAX, maxX = -FLT_MAX, minZ = FLT_MAX, maxZ = -FLT_MAX;
    for (const LineSpec& wanted : lines) {
        PLine line;
        line.setActive(true);
        line.setEnabled(true);
        line.setMarked(wanted.marked);
        line.setArrangement(0);
        line.setFocus(wanted.focus);
        line.setResistivity(wanted.resistivity);
        line.setChargeability(wanted.resistivity / 10);
        line.setCoefficientOfVariation(1);
        lineMap.insert(wanted.lx, line);
        minX = std::min(minX, wanted.focus.x());
        maxX = std::max(maxX, wanted.focus.x());
        minZ = std::min(minZ, wanted.focus.z());
        maxZ = std::max(maxZ, wanted.focus.z());
    }
    data.setLxLines(lineMap);

    PBounds bounds;
    bounds.setX(minX - 1, maxX + 1);
    bounds.setY(-1, 1);
    // z is a depth, so the margin must not reach above the surface. Foci at 2 and 4 give 1 to 5,
    // while a focus at 0.5 would start at 0.
    bounds.setZ(std::max(0.0f, minZ - 1), maxZ + 1);
    data.setBounds(bounds);

    PScope scope;
    scope.setAngle(0);
    scope.setXPosition(bounds.minX());
    scope.setYPosition(bounds.minY());
    scope.setZPosition(bounds.minZ());
    scope.setXSize(bounds.maxX() - bounds.minX());
    scope.setYSize(bounds.maxY() - bounds.minY());
    scope.setZSize(bounds.maxZ() - bounds.minZ());
    data.setScope(scope);
    data.setTarget(0);
    return data;
}

PData smallProject()
{
    return projectOf({{lineKey(0, 1), {5, 0, 2}, 10},
                      {lineKey(0, 2), {10, 0, 2}, 20, true},
                      {lineKey(0, 3), {15, 0, 2}, 40},
                      {lineKey(0, 4), {20, 0, 2}, 80},
                      {lineKey(1, 1), {30, 0, 4}, 160}});
}

PData twoLayerProject(int electrodes, int levels)
{
    // A smooth stand-in for the apparent resistivity over two layers: the deeper a point looks, the more
    // of the resistive layer it sees.
    const auto apparent = [](float depth) {
        // A logistic step centred on 6 m: there the share is 0.5 and the result 105.
        const float share = 1.0f / (1.0f + std::exp(-(depth - 6.0f) / 1.5f));
        return 10.0f * (1 - share) + 200.0f * share;
    };
    QList<LineSpec> lines;
    quint32 numbers[2] = {0, 0};
    for (int spacing = 1; spacing <= 2; ++spacing) {
        for (int n = 1; n <= levels / 2; ++n) {
            // The array reaches (n + 2) * spacing electrodes past a, and its last one must exist.
            // With 96 electrodes, spacing 1 and n = 1, a runs from 0 to 92, which gives 93 lines.
            for (int a = 0; a + (n + 2) * spacing < electrodes; ++a) {
                const float x = 2.0f * (a + (n + 2) * spacing * 0.5f);
                const float depth = 0.25f * 2.0f * spacing * (n + 1);
                const quint8 gx = quint8(spacing - 1);
                const float ripple = 1 + 0.03f * std::sin(x * 0.7f + n);
                // Numbering runs on per group across all levels, so no key repeats.
                lines << LineSpec{
                    lineKey(gx, ++numbers[gx]), {x, 0, depth}, apparent(depth) * ripple, (a + n) % 97 == 0};
            }
        }
    }
    return projectOf(lines);
}
