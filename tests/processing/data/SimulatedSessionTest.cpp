/*
 * Follows a measurement all the way: tasks go to a simulated instrument over uniform ground, its
 * reports become session units, PDataMaker turns these into a project, PDataThread computes the
 * lines, and the project is written and read back. Since the ground has one known resistivity,
 * each electrode layout must give that same number. An error in geometry, units or channel
 * assignment at some stage would show up as a different one.
 */
#include "link/protocol/Reports.h"
#include "link/protocol/Tasks.h"
#include "processing/data/PData.h"
#include "processing/data/PDataMaker.h"
#include "processing/data/PDataThread.h"
#include "session/data/eri/EriReply.h"
#include "session/data/eri/SEriData.h"
#include "simulator/SimulatedInstrument.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

constexpr double groundResistivity = 120;
// Used both for the instrument and for the positions in lineInfo(). The two must agree, as
// resistivity scales with the distance.
constexpr float spacing = 2;
constexpr float remoteDistance = 999999;

Electrode e(quint8 number)
{
    return Electrode(0, number);
}

/// Dunel's line as its schedule places it: electrodes 1 to 64 two metres apart, the remote electrodes 0 and
/// 65 far before and after it.
SEriDataInfo lineInfo()
{
    QMap<quint8, QVector3D> electrodes;
    for (quint8 number = 1; number <= 64; ++number)
        electrodes.insert(number, QVector3D(float(number - 1) * spacing, 0, 0));
    // The remote electrodes are entered with real coordinates, so the geometric factor needs no
    // special case for them. Electrode 64 stands at x = 126.
    electrodes.insert(0, QVector3D(-remoteDistance, 0, 0));
    electrodes.insert(65, QVector3D(remoteDistance, 0, 0));
    SEriDataInfo info;
    info.setInstrumentName("Dunel");
    info.setHubsElectrodesPositions({{0, electrodes}});
    info.setGroupsNames({{0, "Line"}});
    return info;
}

/// Each step measured on a simulated uniform ground and turned into a unit as the session screen does.
SEriData measuredSession(const QList<std::pair<ElectrodePair, ChannelPairs>>& steps)
{
    SimulatorOptions options;
    options.spacing = spacing;
    options.ground = Ground::uniform(groundResistivity);
    // Without noise the deviation left is that of the computation, which allows the narrow
    // tolerance in the test.
    options.noise = 0;
    options.fast = true;
    const std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
    // ASSERT macros return without a value and can not be used in a function with a result, so the
    // pointer is checked this way before the loop dereferences it.
    Q_CHECK_PTR(instrument.get());

    const SEriDataInfo info = lineInfo();
    QList<SEriDataUnit> units;
    for (const auto& [ab, cmn] : steps) {
        EriTask task;
        // Identifiers count from 1, one for each step already turned into a unit.
        task.setIdentifier(quint16(units.size() + 1));
        task.setAb(ab);
        task.setCmn(cmn);
        const Answer answer = instrument->answer(task);
        EXPECT_EQ(answer.report->type(), EriReport::staticType);
        // The type compared above is what permits the static_cast. The reference points into
        // answer, which therefore has to live until the unit is built.
        const auto& report = static_cast<const EriReport&>(*answer.report);

        SInputEriDataUnit input;
        input.setAbx(ab);
        ChannelsMaskedPairs channels;
        // Mask 1 puts each channel into group 0, the only one lineInfo() names.
        for (auto channel = cmn.cbegin(); channel != cmn.cend(); ++channel)
            channels.insert(channel.key(), {1, channel.value()});
        input.setCgmnx(channels);
        SEriDataUnit unit;
        unit.setInputEriDataUnit(input);
        // The calculated values depend on the processed ones, which exist only once the report is
        // converted. The callback receives them there and adds positions and electrodes from info
        // and input.
        unit.setOutputEriDataUnit(outputEriDataUnit(
            report,
            [&](const SProcessedOutputEriDataUnit& processed) {
                return SCalculatedOutputEriDataUnit(info, input, processed);
            },
            QDateTime(QDate(2026, 6, 1), QTime(9, 0))));
        units << unit;
    }
    SEriData session;
    session.setEriDataInfo(info);
    session.setOutputEriData(units);
    return session;
}

} // namespace

TEST(SimulatedSession, BecomesAProjectOfTheGroundsResistivityThatSurvivesItsFile)
{
    const SEriData session = measuredSession({
        {{e(1), e(4)}, {{0, {e(2), e(3)}}}},                    // Wenner
        {{e(2), e(1)}, {{0, {e(5), e(6)}}, {1, {e(6), e(7)}}}}, // dipole-dipole on two channels
        {{e(20), e(65)}, {{0, {e(22), e(23)}}}},                // pole-dipole, B remote
        {{e(0), e(40)}, {{0, {e(44), e(65)}}}},                 // pole-pole, A and N remote
    });
    PData built;
    QString error;
    ASSERT_TRUE(PDataMaker::make(built, session, error)) << qPrintable(error);

    PDataThread thread(built, nullptr);
    thread.start();
    ASSERT_TRUE(thread.wait());
    const PData project = thread.data();
    // One line for each channel: 1 + 2 + 1 + 1.
    ASSERT_EQ(project.lxLines().size(), 5);
    // In the pole-pole step B and M are 8 m apart, a term of 1/8 = 0.125, while the remote terms
    // add up to about 0.0000015. Taking them as infinitely far would shift 120 by some 0.0014,
    // still inside the tolerance.
    for (const PLine& line : project.lxLines()) {
        // The remote electrodes stand a thousand kilometres off, not at infinity.
        EXPECT_NEAR(line.resistivity(), groundResistivity, 0.01)
            << int(line.aElectrode()) << '-' << int(line.bElectrode()) << ' ' << int(line.mElectrode()) << '-'
            << int(line.nElectrode());
    }

    const Sandbox sandbox;
    ASSERT_TRUE(writeProject("projects/Simulated.eripro", project));
    PData loaded;
    ASSERT_TRUE(readProject("projects/Simulated.eripro", loaded));
    // The keys are compared first, because value() returns a default line for a missing key and
    // the loop would then report misleading numbers.
    ASSERT_EQ(loaded.lxLines().keys(), project.lxLines().keys());
    // Equality is exact: a float is stored as a double and comes back without rounding.
    for (auto line = project.lxLines().cbegin(); line != project.lxLines().cend(); ++line)
        EXPECT_EQ(loaded.lxLines().value(line.key()).resistivity(), line->resistivity());
}
