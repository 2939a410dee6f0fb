#include "session/profiles/SCrpDepthGrid.h"

#include "core/Focus.h"
#include "core/NoValue.h"
#include "session/data/crp/SCrpConfiguration.h"
#include "session/data/eri/SOutputEriDataUnit.h"
#include "session/profiles/STargets.h"

#include <cfloat>
#include <limits>

namespace {

/// NaN for a value that was not measured: it stays NaN through the interpolation, so that no row near it
/// takes a number made up from the no-value mark, and the plot leaves its cells unpainted.
float plotted(float value)
{
    return isNoValue(value) ? std::numeric_limits<float>::quiet_NaN() : value;
}

QVector3D onLine(const SCrpConfigurationUnit& unit)
{
    return QVector3D(unit.localOffset(), 0, 0);
}

} // namespace

SCrpDepthGrid::SCrpDepthGrid(const SCrpConfiguration& configuration)
    : m_minimumDepth(FLT_MAX)
    , m_maximumDepth(-FLT_MAX)
{
    const QVector3D a = onLine(configuration.ab().first);
    const QVector3D b = onLine(configuration.ab().second);
    for (auto it = configuration.cmn().cbegin(); it != configuration.cmn().cend(); ++it) {
        const float depth = calculateFocus(a, b, onLine(it.value().first), onLine(it.value().second)).z();
        m_channelDepths.insert(it.key(), depth);
        m_minimumDepth = std::min(m_minimumDepth, depth);
        m_maximumDepth = std::max(m_maximumDepth, depth);
    }

    const int rows = 2 * m_channelDepths.size();
    if (rows == 0)
        return;
    const float step = (m_maximumDepth - m_minimumDepth) / float(rows - 1);
    for (int i = 0; i < rows - 1; ++i)
        m_rows.append(bracket(m_minimumDepth + float(i) * step));
    m_rows.append(bracket(m_maximumDepth));
}

SCrpDepthRow SCrpDepthGrid::bracket(float depth) const
{
    SCrpDepthRow row;
    row.depth = depth;
    float above = FLT_MAX;  // The smallest distance to a channel at or above the depth.
    float below = -FLT_MAX; // The smallest distance to one at or below it, negative.
    for (auto it = m_channelDepths.cbegin(); it != m_channelDepths.cend(); ++it) {
        const float d = depth - it.value();
        if (d >= 0 && d < above) {
            above = d;
            row.upperChannel = it.key();
        }
        if (d <= 0 && d > below) {
            below = d;
            row.lowerChannel = it.key();
        }
    }
    return row;
}

QMap<int, QVector<double>> SCrpDepthGrid::columnValues(const SOutputEriDataUnit& output) const
{
    // A channel missing from the reply was not measured either: NaN, never a made-up 0.
    constexpr float missing = std::numeric_limits<float>::quiet_NaN();
    QMap<quint8, float> tables[2];
    const auto& channels = output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        tables[STargets::resistivity].insert(it.key(), plotted(it.value().resistivity()));
        tables[STargets::chargeability].insert(it.key(), plotted(it.value().chargeability()));
    }

    QMap<int, QVector<double>> values;
    for (const int target : {STargets::resistivity, STargets::chargeability}) {
        const QMap<quint8, float>& table = tables[target];
        QVector<double>& column = values[target];
        column.reserve(m_rows.size());
        for (const SCrpDepthRow& row : m_rows) {
            column.append(interpolate(
                row.depth, m_channelDepths.value(row.upperChannel), m_channelDepths.value(row.lowerChannel),
                table.value(row.upperChannel, missing), table.value(row.lowerChannel, missing)));
        }
    }
    return values;
}

float interpolate(float x, float x0, float x1, float y0, float y1)
{
    if (x == x0)
        return y0;
    return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}
