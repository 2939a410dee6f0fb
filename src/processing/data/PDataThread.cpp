/*
 * Recomputes its own copy of a project in a worker thread. run() walks over the lines once, finds
 * the four electrodes of each through placed(), derives focus, geometric factor and resistivity
 * from them, and widens the extent of the focuses as it goes. That extent plus a margin then
 * becomes both the bounds and the scope. Results stay in local variables until the loop is over,
 * so a run that returns early writes nothing to the copy.
 */
#include "processing/data/PDataThread.h"

#include "core/Focus.h"
#include "core/NoValue.h"
#include "core/Numeric.h"

#include <QMutexLocker>

#include <cfloat>

namespace {

constexpr float marginShare = 20;
constexpr float smallestMargin = 0.001F;

// A twentieth of the extent, but at least 0.001, so that a flat extent still gets a range with
// some size: 0 to 40 gives 2, 5 to 5 gives 0.001.
float margin(float minimum, float maximum)
{
    const float share = (maximum - minimum) / marginShare;
    return share > smallestMargin ? share : smallestMargin;
}

/// Where the arrangement has the electrode; a line whose arrangement lost it keeps its own place for it.
QVector3D placed(const PData::Arrangements& arrangements, const PLine& line, quint8 hub, quint8 electrode,
                 const QVector3D& stored)
{
    const auto arrangement = arrangements.constFind(line.arrangement());
    if (arrangement == arrangements.cend())
        return stored;
    const auto& hubs = arrangement->hubsElectrodesPositions();
    const auto electrodes = hubs.constFind(hub);
    if (electrodes == hubs.cend())
        return stored;
    // An electrode missing from a known hub falls back to the stored place too.
    return electrodes->value(electrode, stored);
}

} // namespace

PDataThread::PDataThread(const PData& data, QObject* parent)
    : QThread(parent)
    , m_data(data)
{
}

void PDataThread::stop()
{
    const QMutexLocker locker(&m_mutex);
    m_stopped = true;
}

bool PDataThread::isStopped()
{
    const QMutexLocker locker(&m_mutex);
    return m_stopped;
}

void PDataThread::run()
{
    // The stop flag is not cleared here: a Cancel that comes before the thread starts must still count.
    PData::Groups groups = m_data.gxGroupsNamesActives();
    for (auto& group : groups)
        group.second = true;

    PData::Lines lines = m_data.lxLines();
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    float minZ = FLT_MAX;
    // Not FLT_MIN, which is a tiny positive number and would hide a maximum below zero.
    float maxX = -FLT_MAX;
    float maxY = -FLT_MAX;
    float maxZ = -FLT_MAX;
    int done = 0;
    const PData::Arrangements& arrangements = m_data.axArrangements();
    for (PLine& line : lines) {
        if (isStopped())
            return;
        const QVector3D a =
            placed(arrangements, line, line.aHub(), line.aElectrode(), line.aElectrodePosition());
        const QVector3D b =
            placed(arrangements, line, line.bHub(), line.bElectrode(), line.bElectrodePosition());
        const QVector3D m =
            placed(arrangements, line, line.mHub(), line.mElectrode(), line.mElectrodePosition());
        const QVector3D n =
            placed(arrangements, line, line.nHub(), line.nElectrode(), line.nElectrodePosition());
        const QVector3D focus = calculateFocus(a, b, m, n);
        // The factor is in metres and mV over mA is Ohm, so the resistivity below needs no
        // conversion: 100 m, 5 mV and 50 mA give 10 Ohm*m.
        const float k = geometricFactor(a, b, m, n);
        minX = std::min(minX, focus.x());
        minY = std::min(minY, focus.y());
        minZ = std::min(minZ, focus.z());
        maxX = std::max(maxX, focus.x());
        maxY = std::max(maxY, focus.y());
        maxZ = std::max(maxZ, focus.z());

        line.setActive(true);
        line.setInside(true);
        line.setMarked(false);
        line.setAElectrodePosition(a);
        line.setBElectrodePosition(b);
        line.setMElectrodePosition(m);
        line.setNElectrodePosition(n);
        line.setFocus(focus);
        line.setGeometricFactor(k);
        // A current of 0 or a voltage that was not measured gives no resistivity, not an infinity.
        line.setResistivity(workedOut((k * line.inputVoltage()) / line.outputCurrent(),
                                      {line.inputVoltage(), line.outputCurrent()}));
        emit s_progress(++done);
    }

    // X and Y share the larger margin: extents of 100 and 10 give 5 and 0.5, so both get 5.
    const float h = std::max(margin(minX, maxX), margin(minY, maxY));
    const float dz = margin(minZ, maxZ);
    // The Z range does not start below 0: focuses from 1 to 41 have a margin of 2 and give 0 to
    // 43, not -1 to 43.
    const float bottom = std::max(0.0F, minZ - dz);

    PBounds bounds;
    bounds.setX(minX - h, maxX + h);
    bounds.setY(minY - h, maxY + h);
    bounds.setZ(bottom, maxZ + dz);

    PScope scope;
    scope.setXSize((maxX + h) - (minX - h));
    scope.setXPosition(minX - h);
    scope.setYSize((maxY + h) - (minY - h));
    scope.setYPosition(minY - h);
    scope.setZSize((maxZ + dz) - bottom);
    scope.setZPosition(bottom);
    scope.setAngle(0);

    m_data.setGxGroupsNamesActives(groups);
    m_data.setLxLines(lines);
    m_data.setBounds(bounds);
    m_data.assignScope(scope);
}
