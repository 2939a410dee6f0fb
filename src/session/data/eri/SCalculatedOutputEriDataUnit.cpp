#include "session/data/eri/SCalculatedOutputEriDataUnit.h"

#include "core/NoValue.h"
#include "core/Numeric.h"
#include "core/storage/MemberMap.h"
#include "models/Instrument.h"
#include "session/data/SEriDataInfo.h"
#include "session/data/crp/SCrpDataInfo.h"
#include "session/data/eri/SInputEriDataUnit.h"
#include "session/data/eri/SProcessedOutputEriDataUnit.h"

#include <algorithm>
#include <optional>

namespace {

struct Quadripole
{
    QVector3D a;
    QVector3D b;
    QVector3D m;
    QVector3D n;
};

/// One channel's results. A reply without the channel has measured nothing there, which is no value, not
/// a resistivity of 0; likewise a channel without pause values has no chargeability. What cannot be worked
/// out (a current of 0, a reply too short to stack) is no value either, never an infinity or NaN.
SCalculatedOutputEriDataSubUnit channelResults(const std::optional<Quadripole>& quadripole, quint8 channel,
                                               const SProcessedOutputEriDataUnit& processed)
{
    SCalculatedOutputEriDataSubUnit results;
    if (!quadripole)
        return results;
    const float k = geometricFactor(quadripole->a, quadripole->b, quadripole->m, quadripole->n);
    results.setGeometricFactor(k);

    const auto& pulses = processed.channelsAverageInputVoltagePulseSamples();
    const auto& stacks = processed.channelsStackedInputVoltagePulseSamples();
    const auto& pauses = processed.channelsAverageInputVoltagePauseSamples();
    const auto u = pulses.constFind(channel);
    const auto stacked = stacks.constFind(channel);
    if (u == pulses.cend() || stacked == stacks.cend())
        return results;
    const float current = processed.averageOutputCurrentPulseSample();
    results.setResistivity(workedOut((k * u.value()) / current, {u.value(), current}));
    const auto w = pauses.constFind(channel);
    if (w != pauses.cend())
        results.setChargeability(workedOut((w.value() * 1000) / u.value(), {w.value(), u.value()}));
    if (!stacked->isEmpty())
        results.setCoefficientOfVariation(workedOut(coefficientOfVariation(stacked.value())));
    return results;
}

std::optional<QVector3D> position(const HubsElectrodes<QVector3D>& positions, const Electrode& electrode)
{
    const auto hub = positions.constFind(electrode.hub());
    if (hub == positions.cend())
        return std::nullopt;
    const auto found = hub->constFind(electrode.number());
    if (found == hub->cend())
        return std::nullopt;
    return found.value();
}

// On a well-logging cable electrode n hangs n spacings below a reference just under 1000 m; a remote
// electrode stands far away at the surface, on an axis of its own role so that no two coincide.
constexpr float cableTop = 999.99F;
constexpr float remoteDistance = 999999;

class Cable
{
public:
    Cable(const QString& instrumentName, float spacing)
        : m_spacing(spacing)
    {
        if (const auto instrument = Instrument::create(instrumentName))
            m_remotes = {instrument->remoteElectrode1(), instrument->remoteElectrode2()};
    }

    std::optional<Quadripole> quadripole(const ElectrodePair& ab, const ElectrodePair& mn) const
    {
        if (!m_remotes)
            return std::nullopt;
        return Quadripole{
            position(ab.first, {remoteDistance, 0, 0}), position(ab.second, {-remoteDistance, 0, 0}),
            position(mn.first, {0, remoteDistance, 0}), position(mn.second, {0, -remoteDistance, 0})};
    }

private:
    /// The hub does not matter: remote electrodes have the same numbers on every hub.
    QVector3D position(const Electrode& electrode, const QVector3D& remote) const
    {
        const quint8 number = electrode.number();
        if (number == m_remotes->first || number == m_remotes->second)
            return remote;
        return {0, 0, cableTop - float(number) * m_spacing};
    }

    float m_spacing;
    std::optional<QPair<quint8, quint8>> m_remotes;
};

} // namespace

SCalculatedOutputEriDataUnit::SCalculatedOutputEriDataUnit(const SEriDataInfo& info,
                                                           const SInputEriDataUnit& input,
                                                           const SProcessedOutputEriDataUnit& processed)
{
    const HubsElectrodes<QVector3D>& positions = info.hubsElectrodesPositions();
    const auto a = position(positions, input.abx().first);
    const auto b = position(positions, input.abx().second);
    const ChannelsMaskedPairs& channels = input.cgmnx();
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        const auto m = position(positions, channel->second.first);
        const auto n = position(positions, channel->second.second);
        std::optional<Quadripole> quadripole;
        if (a && b && m && n)
            quadripole = Quadripole{*a, *b, *m, *n};
        m_channelsCalculatedOutputEriDataSubUnits.insert(
            channel.key(), channelResults(quadripole, channel.key(), processed));
    }
}

SCalculatedOutputEriDataUnit::SCalculatedOutputEriDataUnit(const SCrpDataInfo& info,
                                                           const SProcessedOutputEriDataUnit& processed)
{
    const auto onLine = [](const SCrpConfigurationUnit& unit) { return QVector3D(unit.localOffset(), 0, 0); };
    const SCrpConfiguration& configuration = info.crpConfiguration();
    const SCrpConfigurationPair& ab = configuration.ab();
    const QMap<quint8, SCrpConfigurationPair>& channels = configuration.cmn();
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        const Quadripole quadripole{onLine(ab.first), onLine(ab.second), onLine(channel->first),
                                    onLine(channel->second)};
        m_channelsCalculatedOutputEriDataSubUnits.insert(
            channel.key(), channelResults(quadripole, channel.key(), processed));
    }
}

SCalculatedOutputEriDataUnit
SCalculatedOutputEriDataUnit::wellLogging(const QString& instrumentName, float electrodesSpacing,
                                          const SInputEriDataUnit& input,
                                          const SProcessedOutputEriDataUnit& processed)
{
    const Cable cable(instrumentName, electrodesSpacing);
    SCalculatedOutputEriDataUnit unit;
    const ChannelsMaskedPairs& channels = input.cgmnx();
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        const ElectrodePair& mn = channel->second;
        SCalculatedOutputEriDataSubUnit results =
            channelResults(cable.quadripole(input.abx(), mn), channel.key(), processed);
        results.setLocalFocus(wellLoggingFocus(input.abx().first.number(), mn.first.number(),
                                               mn.second.number(), electrodesSpacing));
        unit.m_channelsCalculatedOutputEriDataSubUnits.insert(channel.key(), results);
    }
    return unit;
}

void SCalculatedOutputEriDataUnit::listMembers(MemberMap& map)
{
    map.image("m_channelsCalculatedOutputEriDataSubUnits", m_channelsCalculatedOutputEriDataSubUnits);
}

float wellLoggingFocus(quint8 a, quint8 m, quint8 n, float electrodesSpacing)
{
    const int lo = std::min(m, n);
    const int hi = std::max(m, n);
    // A below M and N wraps around and so counts as far away.
    const auto d1 = quint8(lo - a);
    const int d2 = hi - lo;
    if (d1 == d2)
        return float(lo - 1) * electrodesSpacing;
    if (d1 < d2) // halfway between A and the nearer receiving electrode
        return (float(lo + a - 2) * 0.5F) * electrodesSpacing;
    // Halfway between M and N, whichever of them is the deeper: the packer may exchange them.
    return (float(lo + hi - 2) * 0.5F) * electrodesSpacing;
}
