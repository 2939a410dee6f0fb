/*
 * Computes the answer to each task from a model of the instrument and of the ground beneath it.
 * answer() picks a handler by type; the handler checks the request against the model and returns
 * either an error report or a filled one, with the time in milliseconds that the work would take.
 * The settings, the number of active hubs and the random generator last from task to task, so an
 * answer depends on the tasks before it. A resistivity measurement collects pulses in a Train
 * until isEnough() accepts them, and then copies the Train into the report.
 */
#include "simulator/SimulatedInstrument.h"

#include "core/Numeric.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Tasks.h"

#include <cmath>
#include <utility>

namespace {

constexpr double pi = 3.14159265358979323846;

/// In millivolts per millisecond: how fast the self-potential of a channel drifts.
constexpr double selfPotentialDrift = 0.0005;
/// In milliseconds: how fast the pause signal decays.
constexpr double decayTime = 400;
/// The most that the measuring settings allow.
constexpr quint8 highestStackings = 10;

QString taskName(MessageType type)
{
    switch (type) {
    case MessageType::Cancel:
        return QStringLiteral("Cancel");
    case MessageType::Command:
        return QStringLiteral("Command");
    case MessageType::Eri:
        return QStringLiteral("Eri");
    case MessageType::Error:
        return QStringLiteral("Error");
    case MessageType::Find:
        return QStringLiteral("Find");
    case MessageType::Hubs:
        return QStringLiteral("Hubs");
    case MessageType::Initialize:
        return QStringLiteral("Initialize");
    case MessageType::Lab:
        return QStringLiteral("Lab");
    case MessageType::Resistance:
        return QStringLiteral("Resistance");
    case MessageType::Sensors:
        return QStringLiteral("Sensors");
    case MessageType::Settings:
        return QStringLiteral("Settings");
    case MessageType::Sp:
        return QStringLiteral("Sp");
    case MessageType::Hidden:
        return QStringLiteral("Hidden");
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new type is left out.
    return QString();
}

// Starts the report of a task that succeeded: it echoes the identifier, by which a reply is
// matched to its task, and the handler adds the contents.
template <class R>
std::unique_ptr<R> reportFor(const Task& task)
{
    auto report = std::make_unique<R>();
    report->setIdentifier(task.identifier());
    report->setRecords({QStringLiteral("%1 task %2 done").arg(taskName(task.type())).arg(task.identifier())});
    return report;
}

// The zero duration and the error type both mean that nothing was measured, and CommandConnection
// sends such a report without waiting.
Answer refused(const Task& task, const QString& text)
{
    auto report = std::make_unique<ErrorReport>(task.identifier(), text);
    report->setRecords(
        {QStringLiteral("%1 task %2 refused").arg(taskName(task.type())).arg(task.identifier())});
    return {std::move(report), 0};
}

using OptionList = void (Instrument::*)(QVector<quint16>&, quint16&) const;

// The model's method fills the list and sets the index of its default entry. value() gives 0 for
// an index outside the list, so an empty list yields 0.
quint16 defaultOf(const Instrument& model, OptionList list)
{
    QVector<quint16> values;
    quint16 index = 0;
    (model.*list)(values, index);
    return values.value(index);
}

// The value is compared as a double, so what is left after a change of units counts: 250500 mV is
// 250.5 V and matches no whole entry.
bool offers(const Instrument& model, OptionList list, double value)
{
    QVector<quint16> values;
    quint16 index = 0;
    (model.*list)(values, index);
    return std::any_of(values.cbegin(), values.cend(), [value](quint16 entry) { return entry == value; });
}

// An electrode shared by two channels appears twice, which does not matter to refusal(), as it
// tests each entry by itself.
QList<Electrode> electrodesOf(const ChannelPairs& channels)
{
    QList<Electrode> electrodes;
    for (const ElectrodePair& pair : channels)
        electrodes << pair.first << pair.second;
    return electrodes;
}

/// The shape of a decaying pause, scaled so that its samples average 1.
QVector<double> pauseShape(int samples, double delay, double period)
{
    // Two samples at 0 and 400 ms give 1 and 0.368, together 1.368. Scaled by 2 / 1.368 they
    // become 1.462 and 0.538, whose average is 1.
    QVector<double> shape;
    double sum = 0;
    for (int j = 0; j < samples; ++j) {
        shape << std::exp(-(delay + j * period) / decayTime);
        sum += shape.last();
    }
    // With no samples the list is empty and this loop does not run, so the zero sum is never
    // divided by.
    for (double& value : shape)
        value *= samples / sum;
    return shape;
}

} // namespace

// The default settings are read from m_model, because `model` has been moved from by then; m_model
// must therefore be declared before m_settings. The fixed seed repeats the same noise for the same
// sequence of tasks.
SimulatedInstrument::SimulatedInstrument(const SimulatorOptions& options, std::unique_ptr<Instrument> model)
    : m_options(options)
    , m_model(std::move(model))
    , m_settings(defaultSettings(*m_model))
    , m_random(19818)
{
}

std::unique_ptr<SimulatedInstrument> SimulatedInstrument::create(const SimulatorOptions& options)
{
    std::unique_ptr<Instrument> model = Instrument::create(options.model);
    // A model name that yields no instrument gives null, which the caller has to check.
    if (!model)
        return nullptr;
    return std::unique_ptr<SimulatedInstrument>(new SimulatedInstrument(options, std::move(model)));
}

// These tasks occupy a connection: CommandConnection runs one of them at a time and holds its
// report for the given duration, unless the fast option is set.
bool SimulatedInstrument::isMeasuring(MessageType type)
{
    return type == MessageType::Eri || type == MessageType::Sp || type == MessageType::Lab ||
           type == MessageType::Hidden || type == MessageType::Resistance;
}

// The settings in force until a client sends its own, and again after a full reset. They are taken
// from the model's own lists, so they fit the model at hand.
SettingsTask SimulatedInstrument::defaultSettings(const Instrument& model)
{
    SettingsTask settings;
    settings.setCoefficientOfVariation(0.5F);
    // The lists are in watts and volts, the task in microwatts and millivolts: 200 W becomes 2e8
    // and 400 V becomes 400000.
    settings.setMaximumOutputPower(defaultOf(model, &Instrument::maximumOutputPowers) * 1e6F);
    settings.setMaximumStackings(5);
    settings.setMinimumStackings(3);
    settings.setOutputVoltage(defaultOf(model, &Instrument::outputVoltages) * 1000.0F);
    settings.setPauseDelay(defaultOf(model, &Instrument::pauseDelays));
    settings.setPauseSamples(defaultOf(model, &Instrument::pauseSamples));
    settings.setPulseDelay(defaultOf(model, &Instrument::pulseDelays));
    settings.setPulseSamples(defaultOf(model, &Instrument::pulseSamples));
    settings.setSelfPotentialSamples(defaultOf(model, &Instrument::selfPotentialSamples));
    return settings;
}

// Depends on the electrode alone, so repeated measurements agree. Values run from 500 to 1490 ohms
// in steps of 10: electrode 3 gives 111 % 100 = 11 and so 610 ohms on hub 0, and 720 ohms on hub
// 1.
float SimulatedInstrument::contactResistance(const Electrode& electrode)
{
    return 500.0F + float((electrode.number() * 37 + electrode.hub() * 11) % 100) * 10.0F;
}

Answer SimulatedInstrument::answer(const Task& task)
{
    // The casts below are not checked at run time; they rely on type() naming the real class of
    // the task.
    switch (task.type()) {
    case MessageType::Eri:
        return answerEri(static_cast<const EriTask&>(task));
    case MessageType::Sp:
        return answerSp(static_cast<const SpTask&>(task));
    case MessageType::Lab:
        return answerLab(static_cast<const LabTask&>(task));
    case MessageType::Settings:
        return answerSettings(static_cast<const SettingsTask&>(task));
    default:
        return answerOther(task);
    }
}

// Returns the reason why the task cannot run, or an empty text when it can. The first obstacle
// found is the one reported, channels before electrodes.
QString SimulatedInstrument::refusal(const QList<Electrode>& electrodes, const QList<quint8>& channels) const
{
    for (quint8 channel : channels) {
        // Channels count from 0, so a model with eight channels takes 0 to 7.
        if (channel >= m_model->channelCount())
            return QStringLiteral("Receiver channel %1 does not exist: %2 has %3 channels")
                .arg(channel)
                .arg(m_model->name())
                .arg(m_model->channelCount());
    }
    for (const Electrode& electrode : electrodes) {
        // Existence comes before activity, so a hub that the model lacks is not reported as merely
        // inactive.
        if (!m_model->isValidHub(electrode.hub()) || !m_model->isValidElectrode(electrode.number()))
            return QStringLiteral("Electrode %1 does not exist on %2")
                .arg(electrode.toString(true), m_model->name());
        // A hub that is not switched on answers nothing, so the instrument cannot reach its electrodes.
        if (electrode.hub() >= m_activeHubs)
            return QStringLiteral("Hub %1 is not active").arg(electrode.hub() + 1);
    }
    return QString();
}

// Checks the values one after another and stops at the first that the model does not offer.
// Nothing is stored here, so a refused task leaves the settings as they were.
QString SimulatedInstrument::settingsRefusal(const SettingsTask& task) const
{
    const Instrument& model = *m_model;
    // Divided as a double, so a fraction of a volt is kept and refused instead of being rounded to
    // an offered value.
    const double volts = task.outputVoltage() / 1000.0;
    // The well logging voltage is accepted even when the model's list does not contain it.
    if (!offers(model, &Instrument::outputVoltages, volts) && volts != Instrument::wellLoggingOutputVoltage())
        return QStringLiteral("Output voltage %1 V is not offered").arg(volts);
    if (!offers(model, &Instrument::maximumOutputPowers, task.maximumOutputPower() / 1e6))
        return QStringLiteral("Maximum output power %1 W is not offered")
            .arg(task.maximumOutputPower() / 1e6);
    if (!offers(model, &Instrument::pulseDelays, task.pulseDelay()))
        return QStringLiteral("Pulse delay %1 ms is not offered").arg(task.pulseDelay());
    if (!offers(model, &Instrument::pulseSamples, task.pulseSamples()))
        return QStringLiteral("Pulse samples %1 are not offered").arg(task.pulseSamples());
    if (!offers(model, &Instrument::pauseDelays, task.pauseDelay()))
        return QStringLiteral("Pause delay %1 ms is not offered").arg(task.pauseDelay());
    if (!offers(model, &Instrument::pauseSamples, task.pauseSamples()))
        return QStringLiteral("Pause samples %1 are not offered").arg(task.pauseSamples());
    if (!offers(model, &Instrument::selfPotentialSamples, task.selfPotentialSamples()))
        return QStringLiteral("Self-potential samples %1 are not offered").arg(task.selfPotentialSamples());
    // The upper limit also bounds the loop in answerEri(), which stops after highestStackings + 2
    // pulses.
    if (task.minimumStackings() < 1 || task.maximumStackings() > highestStackings ||
        task.minimumStackings() > task.maximumStackings())
        return QStringLiteral("Stackings %1 to %2 are not possible")
            .arg(task.minimumStackings())
            .arg(task.maximumStackings());
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(task.coefficientOfVariation() > 0))
        return QStringLiteral("Coefficient of variation %1 % is not possible")
            .arg(task.coefficientOfVariation());
    if (task.kr7700t() && !model.supportsKr7700t())
        return QStringLiteral("%1 cannot drive the KR-7700T transmitter").arg(model.name());
    return QString();
}

bool SimulatedInstrument::isRemote(const Electrode& electrode) const
{
    return electrode.number() == m_model->remoteElectrode1() ||
           electrode.number() == m_model->remoteElectrode2();
}

// Numbers the electrodes through all hubs as one evenly spaced line. With electrodes 1 to 64 and a
// spacing of 5 m, electrode 1 of hub 1 stands at 64 * 5 = 320 m, one step after the last of hub 0.
double SimulatedInstrument::position(const Electrode& electrode) const
{
    const int perHub = m_model->lastElectrode() - m_model->firstElectrode() + 1;
    return (electrode.hub() * perHub + electrode.number() - m_model->firstElectrode()) * m_options.spacing;
}

// The result is in millivolts for each milliampere, so callers multiply it by the current.
// Exchanging M and N, or A and B, turns its sign.
double SimulatedInstrument::transfer(const Electrode& a, const Electrode& b, const Electrode& m,
                                     const Electrode& n) const
{
    // Superposition of +1 mA at A and -1 mA at B; a remote electrode adds nothing and sees nothing.
    const auto potential = [this](const Electrode& source, const Electrode& at) {
        if (isRemote(source) || isRemote(at))
            return 0.0;
        return m_options.ground.potential(std::abs(position(at) - position(source)));
    };
    return potential(a, m) - potential(a, n) - potential(b, m) + potential(b, n);
}

// Both potential electrodes have to be remote as well as the option set. For such a pair
// transfer() would give 0, so answerEri() uses soundingTransfer() instead.
bool SimulatedInstrument::isSounding(const EriTask& task, const ElectrodePair& mn) const
{
    return task.option() && isRemote(mn.first) && isRemote(mn.second);
}

// The geometric factor of a Wenner array is 2 pi times its spacing. An apparent resistivity of 100
// Ohm metres at 5 m gives 100 / 31.4 = 3.18 mV for 1 mA.
double SimulatedInstrument::soundingTransfer() const
{
    // Where the hand-placed electrodes stand is never sent: read as a Wenner array of the line's spacing.
    return m_options.ground.wennerResistivity(m_options.spacing) / (2 * pi * m_options.spacing);
}

// A smooth curve along the line that stays within 8 mV either way. A channel sees the difference
// between its two electrodes, so its offset is fixed by where they stand.
double SimulatedInstrument::selfPotential(const Electrode& electrode) const
{
    if (isRemote(electrode))
        return 0;
    const double x = position(electrode);
    return 6 * std::sin(x / 9) + 2 * std::cos(x / 23);
}

// In milliseconds: 16.7 at sixty samples per second, 20 at fifty.
double SimulatedInstrument::samplePeriod() const
{
    return m_settings.sixtySamplesPerSecond() ? 1000.0 / 60 : 1000.0 / 50;
}

// The noise is relative: at a level of 0.01 and a scale of 50 the standard deviation is 0.5.
float SimulatedInstrument::noisy(double value, double scale)
{
    // Without noise the generator is not touched and values come out exact; a normal distribution
    // also needs a deviation above zero.
    if (m_options.noise <= 0)
        return float(value);
    std::normal_distribution<double> distribution(0, m_options.noise * std::abs(scale));
    return float(value + distribution(m_random));
}

Answer SimulatedInstrument::answerEri(const EriTask& task)
{
    const ElectrodePair& ab = task.ab();
    const QString why = refusal(electrodesOf(task.cmn()) << ab.first << ab.second, task.cmn().keys());
    if (!why.isEmpty())
        return refused(task, why);

    // The transmitter lowers its voltage where the power would exceed the limit (mV, mA, µW).
    const double resistance = double(contactResistance(ab.first)) + double(contactResistance(ab.second));
    Drive drive;
    // Power is voltage squared over resistance, so the limit allows sqrt(power * resistance). At
    // 100 W, which is 1e8, and 1000 ohms that is 316228 mV: a setting of 400 V drops to about 316
    // V and drives 316 mA. Each contact is at least 500 ohms, so the division below is never by
    // zero.
    drive.voltage = std::min(double(m_settings.outputVoltage()),
                             std::sqrt(double(m_settings.maximumOutputPower()) * resistance));
    drive.current = drive.voltage / resistance;

    QMap<quint8, Channel> channels;
    for (auto pair = task.cmn().cbegin(); pair != task.cmn().cend(); ++pair) {
        const ElectrodePair& mn = pair.value();
        Channel& channel = channels[pair.key()];
        channel.amplitude =
            drive.current *
            (isSounding(task, mn) ? soundingTransfer() : transfer(ab.first, ab.second, mn.first, mn.second));
        // The offset and drift are added to each sample whatever the polarity, which is what sets
        // them apart from the signal.
        channel.offset = selfPotential(mn.first) - selfPotential(mn.second);
        // Each channel drifts at its own rate: channel 0 by 0.0005 mV per millisecond, channel 5
        // by 0.00075.
        channel.drift = selfPotentialDrift * (1 + 0.1 * pair.key());
    }

    Train train;
    int pulses = 0;
    // With 3 to 5 stackings set, between 5 and 7 pulses are made. The most that can be set is 10,
    // which isEnough() accepts at the twelfth pulse, so the bound and the test end together.
    while (pulses < highestStackings + 2) {
        addPulse(train, pulses, drive, channels);
        ++pulses;
        // Three pulses make the first stacking.
        if (isEnough(train, pulses - 2))
            break;
    }

    auto report = reportFor<EriReport>(task);
    report->setCycles(quint8(pulses));
    report->setPulseSamples(m_settings.pulseSamples());
    report->setPauseSamples(m_settings.pauseSamples());
    train.fill(*report);
    // The duration covers each pulse with its pause: five cycles of 800 ms take 4000 ms.
    return {std::move(report), qRound(pulses * cycleLength())};
}

// Appends one pulse and its pause to the train. Stamps and stacks grow by one entry for each call,
// so the same index means the same pulse in each list.
void SimulatedInstrument::addPulse(Train& train, int index, const Drive& drive,
                                   const QMap<quint8, Channel>& channels)
{
    // Pulses alternate +, -, +, so that differences between neighbours keep the signal and cancel
    // a constant offset.
    const double polarity = index % 2 == 0 ? 1 : -1;
    const double period = samplePeriod();
    const double start = index * cycleLength();

    const qint32 pulseStamp = qRound(start + m_settings.pulseDelay());
    train.pulseStamps << pulseStamp;
    QVector<float> currents, voltages;
    for (int j = 0; j < m_settings.pulseSamples(); ++j) {
        currents << noisy(polarity * drive.current, drive.current);
        // The voltage carries no noise, unlike the current above it.
        voltages << float(polarity * drive.voltage);
    }
    train.currentPulses << currents;
    train.voltagePulses << voltages;
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        const Channel& c = channel.value();
        QVector<float> samples;
        // Drift is counted from the start of the whole measurement, not of this pulse, so it runs
        // on as one straight line through the train.
        for (int j = 0; j < m_settings.pulseSamples(); ++j)
            samples << noisy(polarity * c.amplitude + c.offset + c.drift * (pulseStamp + j * period),
                             c.amplitude);
        train.inputPulses[channel.key()] << samples;
    }

    // The pause shows what the pulse charged, decaying; without pause samples nothing is measured of it.
    const quint16 pauseSamples = m_settings.pauseSamples();
    // Leaving here keeps the stamps and the sample lists of the pause empty together.
    if (pauseSamples == 0)
        return;
    // The pause begins where the pulse ends, and its own delay passes before the first sample.
    const qint32 pauseStamp = qRound(start + pulseLength() + m_settings.pauseDelay());
    train.pauseStamps << pauseStamp;
    train.currentPauses << QVector<float>(pauseSamples, 0.0F);
    train.voltagePauses << QVector<float>(pauseSamples, 0.0F);
    const QVector<double> shape = pauseShape(pauseSamples, m_settings.pauseDelay(), period);
    // From mV/V to a plain ratio: 12 becomes 0.012, so a pulse of 50 mV leaves a pause signal that
    // averages 0.6 mV.
    const double chargeability = m_options.ground.chargeability() / 1000;
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        const Channel& c = channel.value();
        const double charged = polarity * c.amplitude * chargeability;
        QVector<float> samples;
        // The noise scales with the charged signal and not with the pulse, which would drown so
        // small a voltage.
        for (int j = 0; j < pauseSamples; ++j)
            samples << noisy(charged * shape[j] + c.offset + c.drift * (pauseStamp + j * period),
                             c.amplitude * chargeability);
        train.inputPauses[channel.key()] << samples;
    }
}

// Decides whether the train can end. The order of the tests matters: the minimum holds even for
// steady data, and the maximum ends the train even for noisy data.
bool SimulatedInstrument::isEnough(const Train& train, int stackings) const
{
    if (stackings < m_settings.minimumStackings())
        return false;
    // Stands before the test for a single stacking, so a maximum of 1 ends the train after three
    // pulses.
    if (stackings >= m_settings.maximumStackings())
        return true;
    // A single stacking tells nothing of the variation.
    if (stackings < 2)
        return false;
    // One channel above the limit is enough to ask for another pulse, so the noisiest channel sets
    // the length.
    for (const SampleStacks& stacks : train.inputPulses) {
        if (coefficientOfVariation(driftCorrectedDifferences(train.pulseStamps, stacks)) >
            m_settings.coefficientOfVariation())
            return false;
    }
    return true;
}

// In milliseconds: a delay of 100 and ten samples of 20 ms make 300.
double SimulatedInstrument::pulseLength() const
{
    return m_settings.pulseDelay() + m_settings.pulseSamples() * samplePeriod();
}

// The pause follows the same rule as the pulse. Without pause samples the pause delay still
// counts, so the pulses stay apart by it.
double SimulatedInstrument::cycleLength() const
{
    return pulseLength() + m_settings.pauseDelay() + m_settings.pauseSamples() * samplePeriod();
}

// Lists that addPulse() left empty, such as those of the pause when it has no samples, go into the
// report empty.
void SimulatedInstrument::Train::fill(EriReport& report) const
{
    report.setPulseSamplesBeginningsTimeStamps(pulseStamps);
    report.setPauseSamplesBeginningsTimeStamps(pauseStamps);
    report.setOutputCurrentPulseSamples(currentPulses);
    report.setOutputCurrentPauseSamples(currentPauses);
    report.setOutputVoltagePulseSamples(voltagePulses);
    report.setOutputVoltagePauseSamples(voltagePauses);
    report.setChannelsInputVoltagePulseSamples(inputPulses);
    report.setChannelsInputVoltagePauseSamples(inputPauses);
}

// Measures the natural voltage alone: no current is driven, so there are only the receiver pairs
// to check, and the values come from the same curve that answerEri() adds as an offset.
Answer SimulatedInstrument::answerSp(const SpTask& task)
{
    const QString why = refusal(electrodesOf(task.cmn()), task.cmn().keys());
    if (!why.isEmpty())
        return refused(task, why);
    const double period = samplePeriod();
    const quint16 count = m_settings.selfPotentialSamples();
    ChannelSamples channels;
    for (auto channel = task.cmn().cbegin(); channel != task.cmn().cend(); ++channel) {
        const double offset = selfPotential(channel.value().first) - selfPotential(channel.value().second);
        const double drift = selfPotentialDrift * (1 + 0.1 * channel.key());
        QVector<float> samples;
        // Time starts from zero with each task, so the drift does not carry over from one
        // measurement to the next.
        for (int j = 0; j < count; ++j)
            samples << noisy(offset + drift * j * period, offset);
        channels[channel.key()] = samples;
    }
    auto report = reportFor<SpReport>(task);
    report->setChannelsInputVoltageSamples(channels);
    // Fifty samples of 20 ms take 1000 ms.
    return {std::move(report), qRound(count * period)};
}

Answer SimulatedInstrument::answerLab(const LabTask& task)
{
    // The hub has to exist on the model but need not be active.
    if (!m_model->isValidHub(task.hub()))
        return refused(
            task, QStringLiteral("Hub %1 does not exist on %2").arg(task.hub() + 1).arg(m_model->name()));
    auto report = reportFor<LabReport>(task);
    QVector<float> samples;
    // Calibrated samples repeat -0.002, -0.001, 0, 0.001 and 0.002; raw ones repeat 8, 9 and 10.
    for (int j = 0; j < task.samples(); ++j)
        // Millivolts near zero on a shorted input, or the receiver's raw codes.
        samples << (task.calibrated() ? 0.001F * float(j % 5 - 2) : float(8 + j % 3));
    report->setSamples(samples);
    report->setText(QStringLiteral("Test %1 passed").arg(int(task.mode())));
    const int duration = task.cycles() * (task.pulse() + task.pause());
    // One cycle with a pulse of 50 and a pause of 50 gives 100, which is raised to 200; long tests
    // are held to ten seconds.
    return {std::move(report), std::clamp(duration, 200, 10000)};
}

Answer SimulatedInstrument::answerSettings(const SettingsTask& task)
{
    const QString why = settingsRefusal(task);
    if (!why.isEmpty())
        return refused(task, why);
    // The whole set is replaced at once and only after each check has passed, so the stored
    // settings never mix old and new values.
    m_settings = task;
    return {reportFor<SettingsReport>(task), 0};
}

// Handles the tasks that need little work. A type without a case here or in answer() is refused as
// unknown.
Answer SimulatedInstrument::answerOther(const Task& task)
{
    switch (task.type()) {
    case MessageType::Cancel:
        // Only acknowledges the task; the running measurement is ended by
        // CommandConnection::cancel().
        return {reportFor<CancelReport>(task), 0};
    case MessageType::Command: {
        const auto& command = static_cast<const CommandTask&>(task);
        auto report = reportFor<CommandReport>(task);
        report->setText(QStringLiteral("%1: done").arg(QString::fromLatin1(command.command())));
        return {std::move(report), 0};
    }
    case MessageType::Find: {
        const auto& find = static_cast<const FindTask&>(task);
        if (!m_model->isValidHub(find.hub()))
            return refused(
                task, QStringLiteral("Hub %1 does not exist on %2").arg(find.hub() + 1).arg(m_model->name()));
        DeviceStatuses devices;
        devices.insert(QStringLiteral("Receiver"), DeviceStatus(true, 31));
        devices.insert(QStringLiteral("Supply manager"), DeviceStatus(true, 12));
        for (int section = 1; section <= m_model->sectionCount(); ++section)
            devices.insert(QStringLiteral("Switch %1").arg(section), DeviceStatus(true, 24));
        // The transmitter is listed for the first hub alone; the other hubs show just the
        // receiver, the supply manager and their switches.
        if (find.hub() == 0) {
            devices.insert(QStringLiteral("Transmitter"), DeviceStatus(true, 17));
            if (m_model->supportsKr7700t())
                devices.insert(QStringLiteral("KR-7700T"), DeviceStatus(false, 0));
        }
        auto report = reportFor<FindReport>(task);
        report->setDevices(devices);
        return {std::move(report), 0};
    }
    case MessageType::Hubs: {
        const quint8 hubs = static_cast<const HubsTask&>(task).hubs();
        // The task gives a count, not an index, so zero is refused and the model's full number is
        // allowed.
        if (hubs < 1 || hubs > m_model->hubCount())
            return refused(task, QStringLiteral("%1 has %2 hubs, not %3")
                                     .arg(m_model->name())
                                     .arg(m_model->hubCount())
                                     .arg(hubs));
        // A count of 3 makes hubs 0, 1 and 2 reachable; refusal() turns away electrodes on the
        // hubs beyond.
        m_activeHubs = hubs;
        return {reportFor<HubsReport>(task), 0};
    }
    case MessageType::Initialize: {
        const auto& initialize = static_cast<const InitializeTask&>(task);
        // Only a full reset restores the defaults and leaves hub 0 alone active; otherwise the
        // task just gets its text. The random generator runs on in both cases.
        if (initialize.resetAll()) {
            m_settings = defaultSettings(*m_model);
            m_activeHubs = 1;
        }
        static const QStringList texts = {QStringLiteral("Instrument initialized"),
                                          QStringLiteral("Прибор инициализирован"),
                                          QStringLiteral("Instrumento inicializado")};
        auto report = reportFor<InitializeReport>(task);
        // A language outside the list falls back to the first text.
        report->setText(texts.value(initialize.language(), texts.first()));
        return {std::move(report), 0};
    }
    case MessageType::Resistance: {
        const Electrode electrode = static_cast<const ResistanceTask&>(task).electrode();
        // There are no channels to check, only that the electrode exists and its hub is active.
        const QString why = refusal({electrode}, {});
        if (!why.isEmpty())
            return refused(task, why);
        auto report = reportFor<ResistanceReport>(task);
        // The same figure that answerEri() uses for the current, so both tasks describe the same
        // contact.
        report->setResistance(contactResistance(electrode));
        return {std::move(report), 200};
    }
    case MessageType::Sensors: {
        HubSensors hubs;
        // Reports active hubs only. Each hub further along shows 100 mV less external supply: hub
        // 2 gives 12400.
        for (quint8 hub = 0; hub < m_activeHubs; ++hub) {
            Sensors sensors;
            sensors.setExternalSupplyVoltage(12600.0F - hub * 100.0F);
            sensors.setInternalSupplyVoltage(12100.0F);
            sensors.setCircuitBreaker(true);
            sensors.setBatteryCharge(true);
            hubs.insert(hub, sensors);
        }
        auto report = reportFor<SensorsReport>(task);
        report->setSensors(hubs);
        return {std::move(report), 0};
    }
    case MessageType::Hidden: {
        const auto& hidden = static_cast<const HiddenTask&>(task);
        auto report = reportFor<HiddenReport>(task);
        // A sound cable insulates by hundreds of megaohms and connects by a fraction of an ohm.
        report->setResistance(hidden.insulation() ? 2.0e8F : 0.8F);
        // The pulse length stands for the time of the test, held between 200 and 5000 ms.
        return {std::move(report), std::clamp(int(hidden.pulseDuration()), 200, 5000)};
    }
    default:
        return refused(task, QStringLiteral("Unknown task"));
    }
}
