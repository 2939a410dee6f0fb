#include "session/data/eri/SEriResult.h"

#include "core/NoValue.h"
#include "session/data/eri/SOutputEriDataUnit.h"

namespace {

constexpr float millivoltsPerVolt = 1000;

} // namespace

SEriResult::SEriResult(const SOutputEriDataUnit& output)
{
    const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
    m_outputCurrent = workedOut(processed.averageOutputCurrentPulseSample());
    const float voltage = processed.averageOutputVoltagePulseSample();
    m_outputVoltage = workedOut(voltage / millivoltsPerVolt, {voltage});
    // The channels are those of the step, so that the four vectors stay parallel also when the reply
    // lacks one of them.
    const QMap<quint8, float>& voltages = processed.channelsAverageInputVoltagePulseSamples();
    const auto& channels = output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        m_inputVoltages.append(workedOut(voltages.value(channel.key(), FLT_MAX)));
        m_resistivities.append(channel->resistivity());
        m_chargeabilities.append(channel->chargeability());
        m_coefficientsOfVariation.append(channel->coefficientOfVariation());
    }
}
