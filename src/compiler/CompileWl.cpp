#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "models/Instrument.h"
#include "session/data/wl/SWlData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

/// Depths are kept as whole millimetres in 32 bits.
constexpr double deepestMillimetres = double(std::numeric_limits<quint32>::max());

/// Probe positions over all depths. The configuration screen asks for at most 10,001 cable positions
/// (1000 m at 0.1 m), a hundred probes at that; only a damaged file asks for more, and its steps would
/// not fit in the memory of the machine.
constexpr qint64 mostProbePositions = 1000000;

/// The cable in the borehole. Depths are counted in whole millimetres, so that stepping by the spacing
/// neither drifts nor leaves the surface.
struct Cable
{
    int electrodes = 0; ///< Electrode 1 is the lowest.
    qint64 depth = 0;   ///< Of electrode 1 at the start.
    qint64 spacing = 0;
    int highest = 0; ///< The highest electrode that is not above the surface at the start.
    int shift = 0;   ///< How many electrodes the cable moves up at a time.
};

/// One place of a probe on the cable: its electrode numbers, the remote ones unchanged, and its groups mask.
struct Position
{
    int mask;
    QVector<int> electrodes;
};

/// By the depth of cable electrode 1, in millimetres.
using DepthPositions = QMap<quint32, QList<Position>>;

struct Probe
{
    QVector<int> electrodes;
    QVector<bool> local; ///< Decided once, from the probe's own numbers.

    bool hasLocal() const { return local.contains(true); }

    int highestLocal() const
    {
        int highest = INT_MIN;
        for (int i = 0; i < electrodes.size(); ++i)
            highest = local.at(i) ? std::max(highest, electrodes.at(i)) : highest;
        return highest;
    }

    int lowestLocal() const
    {
        int lowest = INT_MAX;
        for (int i = 0; i < electrodes.size(); ++i)
            lowest = local.at(i) ? std::min(lowest, electrodes.at(i)) : lowest;
        return lowest;
    }

    /// The remote electrodes are not on the cable and do not count.
    int span() const { return hasLocal() ? highestLocal() - lowestLocal() : 0; }
};

/// One probe per index of the vectors, which must have one length.
std::optional<QList<Probe>> probes(const QVector<QVector<quint8>>& vectors, const Instrument& instrument)
{
    for (const QVector<quint8>& vector : vectors) {
        if (vector.size() != vectors.first().size())
            return std::nullopt;
    }
    QList<Probe> result;
    for (int i = 0; i < vectors.first().size(); ++i) {
        Probe probe;
        for (const QVector<quint8>& vector : vectors) {
            const quint8 number = vector.at(i);
            probe.electrodes << number;
            probe.local << (number != instrument.remoteElectrode1() &&
                            number != instrument.remoteElectrode2());
        }
        result << probe;
    }
    return result;
}

/// Every position of the probe while its highest local electrode is below the surface, by depth.
void slide(const Probe& probe, int index, const Cable& cable, DepthPositions& positions)
{
    if (!probe.hasLocal())
        return;
    const int mask = index < 32 ? int(1U << index) : 0;
    const int top = probe.highestLocal();
    int moves = 0;
    for (int step = 0; top + step <= cable.highest; ++step) {
        while (top + step - moves * cable.shift > cable.electrodes)
            ++moves;
        Position position{mask, probe.electrodes};
        for (int i = 0; i < position.electrodes.size(); ++i) {
            if (probe.local.at(i))
                position.electrodes[i] += step - moves * cable.shift;
        }
        positions[quint32(cable.depth - qint64(moves) * cable.shift * cable.spacing)] << position;
    }
}

bool isDisabled(const QSet<quint8>& disabled, const Position& position)
{
    return std::any_of(position.electrodes.cbegin(), position.electrodes.cend(),
                       [&](int number) { return disabled.contains(quint8(number)); });
}

Electrode onCable(int number)
{
    return Electrode(0, quint8(number));
}

/// The resistivity and IP steps of one depth; none when every position uses a disabled electrode.
QList<SEriDataUnit> eriSteps(const QList<Position>& positions, const QSet<quint8>& disabled,
                             const InstrumentCompiler& compiler)
{
    QMap<ElectrodePair, QList<PairEntry>> currentPairs;
    for (const Position& position : positions) {
        if (isDisabled(disabled, position))
            continue;
        const QVector<int>& e = position.electrodes; // a, b, m, n
        currentPairs[{onCable(std::min(e[0], e[1])), onCable(std::max(e[0], e[1]))}]
            << PairEntry(position.mask, {onCable(e[2]), onCable(e[3])});
    }
    QList<SEriDataUnit> units;
    for (auto pair = currentPairs.cbegin(); pair != currentPairs.cend(); ++pair) {
        for (const MeasuringStep& step : compiler.compile(pair.value())) {
            SInputEriDataUnit input;
            input.setAbx(InstrumentCompiler::orderPair(pair.key()));
            input.setCgmnx(step);
            SEriDataUnit unit;
            unit.setInputEriDataUnit(input);
            units << unit;
        }
    }
    return units;
}

QList<SSpDataUnit> spSteps(const QList<Position>& positions, const QSet<quint8>& disabled,
                           const InstrumentCompiler& compiler)
{
    QList<PairEntry> entries;
    for (const Position& position : positions) {
        if (!isDisabled(disabled, position))
            entries << PairEntry(position.mask,
                                 {onCable(position.electrodes[0]), onCable(position.electrodes[1])});
    }
    QList<SSpDataUnit> units;
    for (const MeasuringStep& step : compiler.compile(entries)) {
        SInputSpDataUnit input;
        input.setCgmnx(step);
        SSpDataUnit unit;
        unit.setInputSpDataUnit(input);
        units << unit;
    }
    return units;
}

SWlDataUnit& depthUnit(QMap<quint32, SWlDataUnit>& units, quint32 key)
{
    SWlDataUnit& unit = units[key];
    unit.setDepth(float(key) / 1000);
    return unit;
}

} // namespace

CompileResult Compile::compileWl(SWlDataInfo& wlDataInfo, const InstrumentCompiler& compiler, QString* error,
                                 SWlData* wlData)
{
    Q_CHECK_PTR(error);
    Q_CHECK_PTR(wlData);
    SWlConfiguration configuration = wlDataInfo.wlConfiguration();
    const SWlRipConfiguration& rip = configuration.wlRipConfiguration();
    const SWlSpConfiguration& sp = configuration.wlSpConfiguration();
    const Instrument& instrument = compiler.instrument();
    const auto noData = [&] {
        *error = tr("No data to work with");
        return CompileResult::Failure;
    };

    const std::optional<QList<Probe>> ripProbes =
        probes({rip.aElectrodes(), rip.bElectrodes(), rip.mElectrodes(), rip.nElectrodes()}, instrument);
    const std::optional<QList<Probe>> spProbes = probes({sp.mElectrodes(), sp.nElectrodes()}, instrument);
    const float spacing = configuration.electrodesSpacing();
    const float depth = configuration.depth();
    if ((rip.isEnabled() && !ripProbes) || (sp.isEnabled() && !spProbes) || !(spacing > 0) ||
        !std::isfinite(spacing) || !(depth >= 0) || !std::isfinite(depth))
        return noData();

    int longest = 0;
    const auto lengthen = [&](bool enabled, const std::optional<QList<Probe>>& kind) {
        for (const Probe& probe : enabled ? *kind : QList<Probe>())
            longest = std::max(longest, probe.span());
    };
    lengthen(rip.isEnabled(), ripProbes);
    lengthen(sp.isEnabled(), spProbes);
    if (longest >= configuration.electrodes()) {
        *error = tr("Too long probe detected");
        return CompileResult::Failure;
    }

    Cable cable;
    cable.electrodes = configuration.electrodes();
    cable.shift = cable.electrodes - longest;
    configuration.setMove(float(cable.shift) * spacing);
    wlDataInfo.setWlConfiguration(configuration);

    if (!(double(depth) * 1000 <= deepestMillimetres) || !(double(spacing) * 1000 <= deepestMillimetres))
        return noData();
    cable.depth = std::llround(double(depth) * 1000);
    cable.spacing = std::llround(double(spacing) * 1000);
    if (cable.spacing == 0)
        return noData();
    const qint64 probeCount =
        (rip.isEnabled() ? ripProbes->size() : 0) + (sp.isEnabled() ? spProbes->size() : 0);
    if ((cable.depth / cable.spacing + 1) * probeCount > mostProbePositions)
        return noData();
    cable.highest = int(cable.depth / cable.spacing) + 1;

    const QSet<quint8> disabled = configuration.hubsDisabledElectrodes().value(0);
    QMap<quint32, SWlDataUnit> units;
    if (rip.isEnabled()) {
        DepthPositions positions;
        for (int i = 0; i < ripProbes->size(); ++i)
            slide(ripProbes->at(i), i, cable, positions);
        for (auto depthPositions = positions.cbegin(); depthPositions != positions.cend(); ++depthPositions) {
            const QList<SEriDataUnit> steps = eriSteps(depthPositions.value(), disabled, compiler);
            if (steps.isEmpty())
                return noData();
            depthUnit(units, depthPositions.key()).setInputEriData(steps);
        }
    }
    if (sp.isEnabled()) {
        DepthPositions positions;
        for (int i = 0; i < spProbes->size(); ++i)
            slide(spProbes->at(i), i, cable, positions);
        for (auto depthPositions = positions.cbegin(); depthPositions != positions.cend(); ++depthPositions) {
            const QList<SSpDataUnit> steps = spSteps(depthPositions.value(), disabled, compiler);
            if (steps.isEmpty())
                return noData();
            depthUnit(units, depthPositions.key()).setInputSpData(steps);
        }
    }
    if (units.isEmpty())
        return noData();

    // From the first depth upward, as the cable is pulled.
    QList<SWlDataUnit> depths = units.values();
    std::reverse(depths.begin(), depths.end());
    wlData->setInputWlData(depths);
    wlData->setWlDataInfo(wlDataInfo);
    return CompileResult::Success;
}
