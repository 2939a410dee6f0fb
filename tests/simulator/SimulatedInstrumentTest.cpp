/*
 * Puts tasks to a simulated instrument and checks its replies, mostly by running them through the
 * same arithmetic as the program and comparing the result with the ground that was set up. The
 * helpers build options, tasks and settings, and compute() turns a reply back into resistivity and
 * chargeability. An instrument keeps the settings and the number of hubs it was last given, so the
 * order of answer() calls within a test matters. Noise is off except where a test needs scattered
 * readings, which is what allows the tight tolerances.
 */
#include "simulator/SimulatedInstrument.h"

#include "core/Numeric.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Tasks.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace {

constexpr double spacing = 2;
constexpr double pi = 3.14159265358979323846;

SimulatorOptions exactOptions(const Ground& ground = Ground::uniform(120))
{
    SimulatorOptions options;
    // Has to equal the spacing positionOf() uses, or the geometric factor would belong to another
    // line than the simulated one.
    options.spacing = spacing;
    options.ground = ground;
    options.noise = 0;
    return options;
}

std::unique_ptr<SimulatedInstrument> makeInstrument(const SimulatorOptions& options = exactOptions())
{
    std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
    Q_CHECK_PTR(instrument.get());
    return instrument;
}

// The hub counts from 0 here but from 1 in the instrument's texts: e(66) is reported as 1:66 and
// e(3, 1) as 2:3.
Electrode e(quint8 number, quint8 hub = 0)
{
    return Electrode(hub, number);
}

EriTask eriTask(Electrode a, Electrode b, const ChannelPairs& cmn)
{
    EriTask task;
    task.setIdentifier(7);
    task.setAb({a, b});
    task.setCmn(cmn);
    return task;
}

// A wrong type is recorded as a failure without ending the test, and for an error report its text
// is printed with it. The reference points into the answer's report, so the Answer must outlive
// it: callers either name the answer first or use the result within the same expression.
template <class R>
const R& as(const Answer& answer)
{
    EXPECT_EQ(answer.report->type(), R::staticType)
        << (answer.report->type() == MessageType::Error
                ? qPrintable(static_cast<const ErrorReport&>(*answer.report).text())
                : "");
    return static_cast<const R&>(*answer.report);
}

/// Where the program's data info would put an electrode of Dunel: on the line, the remote ones far away.
QVector3D positionOf(const Electrode& electrode)
{
    // Numbers 0 and 65 are the remote outputs. At a million metres their share in the geometric
    // factor all but vanishes beside distances of a few metres along the line.
    if (electrode.number() == 0)
        return QVector3D(0, 1e6F, 0);
    if (electrode.number() == 65)
        return QVector3D(0, -1e6F, 0);
    // Electrode 1 lies at 0 m, electrode 4 at 6 m. The hub plays no part, so positions hold only
    // among electrodes of a single hub.
    return QVector3D(float((electrode.number() - 1) * spacing), 0, 0);
}

struct Computed
{
    float resistivity;
    float chargeability;
};

/// Resistivity and chargeability of one channel, worked out from the reply as the program does it.
Computed compute(const EriReport& report, const EriTask& task, quint8 channel)
{
    // Current and voltage go through the same differencing, so a factor it brings in cancels when
    // compute() divides one by the other.
    const float current = mean(driftCorrectedDifferences(report.pulseSamplesBeginningsTimeStamps(),
                                                         report.outputCurrentPulseSamples()));
    const float pulse = mean(driftCorrectedDifferences(report.pulseSamplesBeginningsTimeStamps(),
                                                       report.channelsInputVoltagePulseSamples()[channel]));
    // Without pause samples the channel is missing from the map, and the chargeability comes out
    // as 0 instead of the lookup failing.
    const float pause =
        report.channelsInputVoltagePauseSamples().contains(channel)
            ? mean(driftCorrectedDifferences(report.pauseSamplesBeginningsTimeStamps(),
                                             report.channelsInputVoltagePauseSamples()[channel]))
            : 0;
    const ElectrodePair mn = task.cmn()[channel];
    const float k = geometricFactor(positionOf(task.ab().first), positionOf(task.ab().second),
                                    positionOf(mn.first), positionOf(mn.second));
    // Wenner example at 2 m: k is 2 * pi * 2 = 12.57 m, so 120 Ohm m needs a pulse-to-current
    // ratio of 9.55 Ohm. The chargeability is in thousandths of the pulse voltage: 12 means a
    // pause voltage of 0.012 times the pulse.
    return {(k * pulse) / current, (pause * 1000) / pulse};
}

// Starts from the model's defaults, so a test names only what it varies. The model name must match
// the instrument that gets the settings, since the defaults are taken from that model.
SettingsTask settingsWith(const std::function<void(SettingsTask&)>& change,
                          const QString& modelName = "Dunel")
{
    auto model = Instrument::create(modelName);
    SettingsTask settings = SimulatedInstrument::defaultSettings(*model);
    settings.setIdentifier(3);
    change(settings);
    return settings;
}

} // namespace

TEST(SimulatedInstrument, AnswersEveryTaskWithItsOwnReport)
{
    auto instrument = makeInstrument();
    CommandTask command;
    command.setCommand("rxStop");
    InitializeTask initialize;
    initialize.setLanguage(1);
    ResistanceTask resistance;
    resistance.setElectrode(e(5));
    SpTask sp;
    // Channels 0 and 4 leave a gap on purpose of the key check below: the reply has to keep the
    // channel numbers asked for, not renumber them 0 and 1.
    sp.setCmn({{0, {e(1), e(2)}}, {4, {e(3), e(9)}}});
    HubsTask hubs;
    hubs.setHubs(1);
    CancelTask cancel;
    EriTask eri = eriTask(e(1), e(4), {{0, {e(2), e(3)}}});
    FindTask find;
    LabTask lab;
    lab.setMode(LabMode::Measure);
    lab.setSamples(4);
    lab.setCalibrated(true);
    SensorsTask sensors;
    SettingsTask settings = settingsWith([](SettingsTask&) {});
    HiddenTask hidden;
    hidden.setInsulation(true);

    const std::vector<Task*> tasks = {&cancel, &command,    &eri,     &find,     &hubs, &initialize,
                                      &lab,    &resistance, &sensors, &settings, &sp,   &hidden};
    // Identifiers run from 41 to 52, a new one per task, so a reply that carried an earlier task's
    // identifier would show up. The tasks are changed in place and sent again after the loop.
    int identifier = 40;
    for (Task* task : tasks) {
        task->setIdentifier(++identifier);
        const Answer answer = instrument->answer(*task);
        SCOPED_TRACE(int(task->type()));
        EXPECT_EQ(answer.report->type(), task->type());
        EXPECT_EQ(answer.report->identifier(), identifier);
        EXPECT_FALSE(answer.report->records().isEmpty());
    }

    EXPECT_EQ(as<CommandReport>(instrument->answer(command)).text(), "rxStop: done");
    EXPECT_EQ(as<InitializeReport>(instrument->answer(initialize)).text(), "Прибор инициализирован");
    EXPECT_EQ(as<ResistanceReport>(instrument->answer(resistance)).resistance(),
              SimulatedInstrument::contactResistance(e(5)));
    EXPECT_GT(as<HiddenReport>(instrument->answer(hidden)).resistance(), 1e6F);
    EXPECT_THAT(as<LabReport>(instrument->answer(lab)).samples(), testing::SizeIs(4));
    // Only these four devices are required; a reply that lists more still passes.
    EXPECT_THAT(as<FindReport>(instrument->answer(find)).devices().keys(),
                testing::IsSupersetOf({"Receiver", "Transmitter", "Switch 1", "Switch 2"}));
    const HubSensors hubSensors = as<SensorsReport>(instrument->answer(sensors)).sensors();
    ASSERT_EQ(hubSensors.keys(), QList<quint8>{0});
    EXPECT_EQ(hubSensors[0].available().size(), 4);
    const ChannelSamples spSamples = as<SpReport>(instrument->answer(sp)).channelsInputVoltageSamples();
    ASSERT_EQ(spSamples.keys(), (QList<quint8>{0, 4}));
    EXPECT_EQ(spSamples[4].size(), 5) << "the default number of self-potential samples";
    EXPECT_NE(spSamples[0][0], spSamples[4][0]) << "each pair has a self-potential of its own";
}

TEST(SimulatedInstrument, ProgramsComputationGivesTheGroundsResistivityBack)
{
    auto instrument = makeInstrument();
    // With pause samples, so that the chargeability can be checked as well.
    instrument->answer(settingsWith([](SettingsTask& settings) { settings.setPauseSamples(20); }));
    ChannelPairs thirteen;
    // Channel 0 reads electrodes 3 and 4, channel 12 electrodes 15 and 16, so all the pairs stay
    // clear of the current electrodes 1 and 2.
    for (quint8 channel = 0; channel < 13; ++channel)
        thirteen[channel] = {e(channel + 3), e(channel + 4)};
    const struct
    {
        const char* array;
        EriTask task;
    } cases[] = {
        {"Wenner", eriTask(e(1), e(4), {{0, {e(2), e(3)}}})},
        {"Schlumberger", eriTask(e(10), e(30), {{0, {e(19), e(21)}}})},
        {"dipole-dipole", eriTask(e(2), e(1), {{0, {e(5), e(6)}}, {1, {e(6), e(7)}}})},
        {"pole-dipole, B remote", eriTask(e(20), e(65), {{2, {e(22), e(23)}}})},
        {"pole-pole, B and N remote", eriTask(e(0), e(40), {{0, {e(44), e(65)}}})},
        {"thirteen channels", eriTask(e(1), e(2), thirteen)},
    };
    for (const auto& [array, task] : cases) {
        SCOPED_TRACE(array);
        const Answer answer = instrument->answer(task);
        const auto& report = as<EriReport>(answer);
        ASSERT_EQ(report.channelsInputVoltagePulseSamples().keys(), task.cmn().keys());
        const QList<QVector<float>>& first = report.channelsInputVoltagePulseSamples().first();
        // The first two pulses have opposite signs and would add up to about zero by themselves.
        // What is left of the sum comes from the offset both share.
        EXPECT_GT(std::abs(mean(first[0]) + mean(first[1])), 0.01F)
            << "the pulses carry a self-potential, which the computation must remove";
        for (quint8 channel : task.cmn().keys()) {
            const Computed computed = compute(report, task, channel);
            EXPECT_NEAR(computed.resistivity, 120, 0.01) << int(channel);
            EXPECT_NEAR(computed.chargeability, 12, 0.01) << int(channel);
        }
    }
}

TEST(SimulatedInstrument, ReadsASoundingAsAWennerArrayOfTheLinesSpacingAndATowedArrayByItsElectrodes)
{
    const Ground ground = Ground::twoLayers(50, 4, 500);
    auto instrument = makeInstrument(exactOptions(ground));
    // Gives voltage over current without a geometric factor. A sounding names the remote outputs
    // as M and N, and positionOf() would place those far away, so compute() cannot be used for it.
    const auto transfer = [&instrument](const EriTask& task, quint8 channel) {
        const Answer answer = instrument->answer(task);
        const auto& report = as<EriReport>(answer);
        return mean(driftCorrectedDifferences(report.pulseSamplesBeginningsTimeStamps(),
                                              report.channelsInputVoltagePulseSamples()[channel])) /
               mean(driftCorrectedDifferences(report.pulseSamplesBeginningsTimeStamps(),
                                              report.outputCurrentPulseSamples()));
    };

    // A sounding's task: the current between the first and the last electrode, the voltage between the
    // two remote outputs, which carry the electrodes set out by hand.
    EriTask sounding = eriTask(e(1), e(64), {{0, {e(0), e(65)}}});
    sounding.setOption(true);
    // A Wenner array has the factor 2 * pi * a, so its voltage over current is the apparent
    // resistivity divided by that, here by 12.57 m.
    EXPECT_NEAR(transfer(sounding, 0), ground.wennerResistivity(spacing) / (2 * pi * spacing), 1e-5);

    // A towed dipole-dipole shares the flag but names electrodes of the cable: 2 m dipoles, n = 1 and 3.
    EriTask towed = eriTask(e(1), e(2), {{0, {e(3), e(4)}}, {2, {e(5), e(6)}}});
    towed.setOption(true);
    const Answer answer = instrument->answer(towed);
    const auto& report = as<EriReport>(answer);
    // The arguments are the positions of A, B, M and N in metres: electrodes 1 to 4 lie at 0, 2, 4
    // and 6. For channel 2, electrodes 5 and 6 lie at 8 and 10, a gap of 6 m after B, which is
    // three dipole lengths.
    EXPECT_NEAR(compute(report, towed, 0).resistivity, ground.apparentResistivity(0, 2, 4, 6), 0.01);
    EXPECT_NEAR(compute(report, towed, 2).resistivity, ground.apparentResistivity(0, 2, 8, 10), 0.01);
    EXPECT_GT(compute(report, towed, 2).resistivity, compute(report, towed, 0).resistivity)
        << "a longer dipole-dipole reaches further into the 500 Ohm m below";
}

TEST(SimulatedInstrument, TwoLayersShowTheTopAtShortSpacingsAndTheBottomFurtherDown)
{
    auto instrument = makeInstrument(exactOptions(Ground::twoLayers(50, 4, 500)));
    QVector<float> wenner;
    // Counted in electrodes, so the spacings are 2, 10, 20 and 40 m. The widest array ends at
    // electrode 1 + 3 * 20 = 61, still within the line's 64.
    for (quint8 a : {1, 5, 10, 20}) {
        const EriTask task = eriTask(e(1), e(1 + 3 * a), {{0, {e(1 + a), e(1 + 2 * a)}}});
        wenner << compute(as<EriReport>(instrument->answer(task)), task, 0).resistivity;
    }
    EXPECT_NEAR(wenner.first(), 50, 5) << "a spacing of 2 m sees mostly the top 4 m";
    // The lower layer is the more resistive one, so the reading must rise with each wider spacing.
    // The bounds below keep the last one between the two layers.
    EXPECT_TRUE(std::is_sorted(wenner.cbegin(), wenner.cend())) << wenner.last();
    EXPECT_GT(wenner.last(), 150);
    EXPECT_LT(wenner.last(), 500);

    // The two limits of the layered formula: a spacing of 5 cm over a 4 m layer sees only the top,
    // and further down 100 m over a 1 cm layer sees only the bottom.
    EXPECT_NEAR(Ground::twoLayers(50, 4, 500).wennerResistivity(0.05), 50, 0.5);
    // Any four electrodes on a uniform ground show its resistivity, in either order of A and B.
    for (const auto& [a, b, m, n] :
         {std::array<double, 4>{0, 2, 4, 6}, {2, 0, 4, 6}, {0, 30, 14, 16}, {-5, 0, 1, 8}, {10, 1, 3, 4}})
        EXPECT_NEAR(Ground::uniform(80).apparentResistivity(a, b, m, n), 80, 1e-9) << a << b << m << n;
    EXPECT_NEAR(Ground::twoLayers(50, 0.01, 500).wennerResistivity(100), 500, 25);
    EXPECT_DOUBLE_EQ(Ground::uniform(80).wennerResistivity(3), 80);
}

TEST(SimulatedInstrument, MeasuresWithTheDefaultSettingsUntilOthersAreSent)
{
    auto instrument = makeInstrument();
    const EriTask task = eriTask(e(1), e(4), {{0, {e(2), e(3)}}});
    {
        const Answer answer = instrument->answer(task);
        const auto& report = as<EriReport>(answer);
        // Three stackings, 8 samples after 40 ms, no pause samples, 50 per second: 40 + 160 + 20 ms a pulse.
        EXPECT_EQ(report.cycles(), 5);
        // The reply counts two cycles more than there are stackings, so three stackings make the
        // five time stamps below, 220 ms apart, and a duration of 5 * 220 = 1100 ms.
        EXPECT_EQ(report.pulseSamples(), 8);
        EXPECT_EQ(report.pulseSamplesBeginningsTimeStamps(), (TimeStamps{40, 260, 480, 700, 920}));
        EXPECT_THAT(report.outputCurrentPulseSamples(), testing::Each(testing::SizeIs(8)));
        EXPECT_EQ(report.pauseSamples(), 0);
        EXPECT_TRUE(report.pauseSamplesBeginningsTimeStamps().isEmpty());
        EXPECT_TRUE(report.channelsInputVoltagePauseSamples().isEmpty());
        // Index 1 is the second pulse, hence the minus sign, and voltages are in millivolts.
        EXPECT_EQ(report.outputVoltagePulseSamples()[1][0], -100000.0F) << "100 V, alternating";
        EXPECT_EQ(answer.duration, 1100);
    }

    const SettingsTask settings = settingsWith([](SettingsTask& settings) {
        settings.setSixtySamplesPerSecond(true);
        settings.setPulseDelay(100);
        settings.setPulseSamples(30);
        settings.setPauseDelay(40);
        settings.setPauseSamples(12);
        // Exact readings have no scatter to average out, so stacking ends at this minimum: 4
        // stackings and two more cycles give the 6 expected below, not the 8 that the maximum
        // would give.
        settings.setMinimumStackings(4);
        settings.setMaximumStackings(6);
        settings.setOutputVoltage(500000);
        settings.setMaximumOutputPower(10e6F);
    });
    EXPECT_EQ(instrument->answer(settings).report->type(), MessageType::Settings);
    const Answer answer = instrument->answer(task);
    const auto& report = as<EriReport>(answer);
    // 100 ms, 30 samples of 1/60 s, 40 ms, 12 samples: 840 ms a pulse and its pause.
    EXPECT_EQ(report.cycles(), 6);
    EXPECT_EQ(report.pulseSamplesBeginningsTimeStamps(), (TimeStamps{100, 940, 1780, 2620, 3460, 4300}));
    // The first pause reading starts after the 100 ms delay, 30 samples lasting 500 ms and the 40
    // ms pause delay, at 640 ms. Twelve more samples take 200 ms, which completes the 840 ms.
    EXPECT_EQ(report.pauseSamplesBeginningsTimeStamps(), (TimeStamps{640, 1480, 2320, 3160, 4000, 4840}));
    EXPECT_THAT(report.channelsInputVoltagePulseSamples()[0], testing::Each(testing::SizeIs(30)));
    EXPECT_THAT(report.channelsInputVoltagePauseSamples()[0], testing::Each(testing::SizeIs(12)));
    EXPECT_EQ(answer.duration, 6 * 840);
    // 500 V into two grounding resistances would exceed 10 W: the transmitter holds the power at the limit.
    const float power = report.outputVoltagePulseSamples()[0][0] * report.outputCurrentPulseSamples()[0][0];
    // Millivolts times milliamperes are microwatts, so 10e6 stands for 10 W.
    EXPECT_NEAR(power, 10e6F, 1e3F);
}

TEST(SimulatedInstrument, StacksUntilTheCoefficientOfVariationIsMetOrTheMaximumReached)
{
    const SettingsTask settings = settingsWith([](SettingsTask& settings) {
        settings.setCoefficientOfVariation(0.1F);
        settings.setMinimumStackings(1);
        settings.setMaximumStackings(7);
    });
    const EriTask task = eriTask(e(1), e(40), {{0, {e(20), e(21)}}});

    // A single stacking tells nothing of the variation: exact readings stop after two.
    auto exact = makeInstrument();
    exact->answer(settings);
    // Two stackings and the two extra cycles make 4, although the minimum was set to 1.
    EXPECT_EQ(as<EriReport>(exact->answer(task)).cycles(), 4);

    SimulatorOptions noisyOptions = exactOptions();
    // Strong enough to keep the variation above the 0.1 asked for, so that only the maximum ends
    // the stacking: 7 stackings, 9 cycles.
    noisyOptions.noise = 0.2;
    auto noisy = makeInstrument(noisyOptions);
    noisy->answer(settings);
    EXPECT_EQ(as<EriReport>(noisy->answer(task)).cycles(), 9);
}

TEST(SimulatedInstrument, RefusesWhatTheModelLacks)
{
    SimulatorOptions elvor = exactOptions();
    elvor.model = "Elvor";
    // Each instrument serves several cases in turn, which works because a refused task leaves its
    // state as it was. The checks after the loop rely on the same rule.
    auto dunel = makeInstrument();
    auto fourHubs = makeInstrument(elvor);
    auto anvik = makeInstrument([] {
        SimulatorOptions options = exactOptions();
        options.model = "Anvik";
        return options;
    }());

    ResistanceTask resistance;
    resistance.setElectrode(e(66));
    SpTask sp;
    // Channels count from 0, so 13 is the first one past the end of a 13-channel receiver.
    sp.setCmn({{13, {e(1), e(2)}}});
    HubsTask hubs;
    // This is a number of hubs, while setHub() below takes an index from 0: setHub(1) is refused
    // as hub 2, and setHub(4) as hub 5.
    hubs.setHubs(2);
    FindTask find;
    find.setHub(1);
    LabTask lab;
    lab.setHub(4);
    const SettingsTask kr7700t =
        settingsWith([](SettingsTask& settings) { settings.setKr7700t(true); }, "Anvik");
    const SettingsTask twoSamples = settingsWith([](SettingsTask& settings) { settings.setPulseSamples(2); });
    const SettingsTask reversedStackings = settingsWith([](SettingsTask& settings) {
        settings.setMinimumStackings(6);
        settings.setMaximumStackings(5);
    });
    // Sent to two models for two different refusals: Dunel has no second hub at all, while Elvor
    // has one that is not in use until a HubsTask switches it on.
    const EriTask hub2 = eriTask(e(1), e(2), {{0, {e(3, 1), e(4, 1)}}});
    const EriTask electrode66 = eriTask(e(66), e(2), {{0, {e(3), e(4)}}});
    const EriTask channel13 = eriTask(e(1), e(2), {{13, {e(3), e(4)}}});

    const struct
    {
        SimulatedInstrument* instrument;
        const Task* task;
        const char* text;
    } cases[] = {
        {dunel.get(), &electrode66, "Electrode 1:66 does not exist on Dunel"},
        {dunel.get(), &hub2, "Electrode 2:3 does not exist on Dunel"},
        {dunel.get(), &channel13, "Receiver channel 13 does not exist: Dunel has 13 channels"},
        {dunel.get(), &sp, "Receiver channel 13 does not exist: Dunel has 13 channels"},
        {dunel.get(), &resistance, "Electrode 1:66 does not exist on Dunel"},
        {dunel.get(), &hubs, "Dunel has 1 hubs, not 2"},
        {dunel.get(), &find, "Hub 2 does not exist on Dunel"},
        {fourHubs.get(), &lab, "Hub 5 does not exist on Elvor"},
        {fourHubs.get(), &hub2, "Hub 2 is not active"},
        {dunel.get(), &twoSamples, "Pulse samples 2 are not offered"},
        {dunel.get(), &reversedStackings, "Stackings 6 to 5 are not possible"},
        {anvik.get(), &kr7700t, "Anvik cannot drive the KR-7700T transmitter"},
    };
    // The error must also carry the identifier of the refused task, so that a refusal can be
    // matched to its request.
    for (const auto& [instrument, task, text] : cases) {
        SCOPED_TRACE(text);
        const Answer answer = instrument->answer(*task);
        EXPECT_EQ(as<ErrorReport>(answer).text(), text);
        EXPECT_EQ(answer.report->identifier(), task->identifier());
    }
    // A refused setting leaves those in force.
    EXPECT_EQ(dunel->settings().pulseSamples(), 8);
    EXPECT_EQ(anvik->settings().kr7700t(), false);

    // The same electrodes exist on the hubs of a model that has them, once they are in use.
    HubsTask allHubs;
    // Makes indices 0 to 3 usable. The ASSERT below stops the test if this is refused, since the
    // measurements after it depend on it.
    allHubs.setHubs(4);
    ASSERT_EQ(fourHubs->answer(allHubs).report->type(), MessageType::Hubs);
    EXPECT_EQ(fourHubs->answer(hub2).report->type(), MessageType::Eri);
    // Takes the limits together: remote outputs 65 and 0 on the last hub, the last channel, 12,
    // and a voltage pair that spans hubs 4 and 3.
    EXPECT_EQ(fourHubs->answer(eriTask(e(65, 3), e(0, 3), {{12, {e(1, 3), e(64, 2)}}})).report->type(),
              MessageType::Eri);
}
