/*
 * Checks how a borehole cable setup is turned into a series of cable depths and the positions
 * measured at them. A test fills a WlSetup with probes as text, wlDataInfo() turns it into the
 * configuration objects, and compileWl() runs the compiler and gathers its result, error, data and
 * the configuration it wrote back. The expected numbers follow from geometry: electrode 1 hangs
 * deepest, higher numbers lie one spacing further up, and probes slide towards the surface before
 * the cable itself is raised. depths() and measured() reduce the output to plain lists that can be
 * compared.
 */
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "session/data/wl/SWlData.h"

#include <gtest/gtest.h>

namespace {

/// A probe as "a b m n" (resistivity and IP) or "m n" (self potential).
struct WlSetup
{
    // With these defaults electrode 1 hangs at 30 m and electrode 24 at 30 - 23 * 1 = 7 m.
    int electrodes = 24;
    float spacing = 1;
    float depth = 30;
    QStringList ripProbes;
    QStringList spProbes;
    QSet<quint8> disabled;
};

// Takes the index-th number of the probes, so index 0 of "1 4 2 3" gives 1. A probe too short for
// the index adds nothing, so the columns line up by row only while the probes have equally many
// numbers.
QVector<quint8> column(const QStringList& probes, int index)
{
    QVector<quint8> numbers;
    for (const QString& probe : probes) {
        const QStringList electrodes = probe.split(' ');
        if (index < electrodes.size())
            numbers << quint8(electrodes.at(index).toInt());
    }
    return numbers;
}

// A probe list left empty disables its method, so a setup without probes has both resistivity and
// self potential switched off. The disabled electrodes are entered for hub 0, the one hub these
// setups use.
SWlDataInfo wlDataInfo(const WlSetup& setup)
{
    SWlConfiguration configuration;
    configuration.setElectrodes(quint8(setup.electrodes));
    configuration.setElectrodesSpacing(setup.spacing);
    configuration.setDepth(setup.depth);
    configuration.setHubsDisabledElectrodes({{0, setup.disabled}});
    SWlRipConfiguration rip;
    rip.setEnabled(!setup.ripProbes.isEmpty());
    rip.setAElectrodes(column(setup.ripProbes, 0));
    rip.setBElectrodes(column(setup.ripProbes, 1));
    rip.setMElectrodes(column(setup.ripProbes, 2));
    rip.setNElectrodes(column(setup.ripProbes, 3));
    configuration.setWlRipConfiguration(rip);
    SWlSpConfiguration sp;
    sp.setEnabled(!setup.spProbes.isEmpty());
    sp.setMElectrodes(column(setup.spProbes, 0));
    sp.setNElectrodes(column(setup.spProbes, 1));
    configuration.setWlSpConfiguration(sp);
    SWlDataInfo info;
    info.setWlConfiguration(configuration);
    return info;
}

// The info is kept beside the data because the compiler also writes the computed move into the
// configuration it was given, even when it fails and yields no data.
struct WlCompilation
{
    CompileResult result;
    QString error;
    SWlData data;
    SWlDataInfo info;
};

// Works on its own copy of the info, so the caller's object keeps its state and the written-back
// move is read from the returned one. The compiler made by create() is a temporary that lives
// until the call has ended.
WlCompilation compileWl(const SWlDataInfo& info, const QString& model = anvikModelName)
{
    WlCompilation compilation{CompileResult::Failure, {}, {}, info};
    compilation.result = Compile::compileWl(compilation.info, *InstrumentCompiler::create(model),
                                            &compilation.error, &compilation.data);
    return compilation;
}

WlCompilation compileWl(const WlSetup& setup, const QString& model = anvikModelName)
{
    return compileWl(wlDataInfo(setup), model);
}

QVector<float> depths(const SWlData& data)
{
    QVector<float> result;
    for (const SWlDataUnit& unit : data.inputWlData())
        result << unit.depth();
    return result;
}

/// Every pair measured at one depth, as "a-b m-n" or "m-n", with M and N in ascending order.
QStringList measured(const SWlDataUnit& unit)
{
    // The pairs are reduced to electrode numbers without hub or channel, so the list doesn't
    // depend on how the compiler packed them into steps.
    QStringList pairs;
    auto pair = [](const ElectrodePair& p) {
        return QStringLiteral("%1-%2")
            .arg(std::min(p.first.number(), p.second.number()))
            .arg(std::max(p.first.number(), p.second.number()));
    };
    for (const SEriDataUnit& step : unit.inputEriData()) {
        for (const auto& channel : step.inputEriDataUnit().cgmnx())
            pairs << pair(step.inputEriDataUnit().abx()) + ' ' + pair(channel.second);
    }
    for (const SSpDataUnit& step : unit.inputSpData()) {
        for (const auto& channel : step.inputSpDataUnit().cgmnx())
            pairs << pair(channel.second);
    }
    // This sorts text, not numbers: "7-10 8-9" comes before "7-8" because '1' is less than '8'.
    // Expected lists must be written in that order.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

TEST(CompileWl, ProbesSlideAlongTheCableAndTheCableMovesUp)
{
    WlSetup setup;
    setup.ripProbes = QStringList{"1 4 2 3"};
    setup.spProbes = QStringList{"2 3"};
    const WlCompilation compilation = compileWl(setup);
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    // The longest probe spans 4 - 1 = 3 spacings and fits 24 - 3 = 21 times, so raising the cable
    // by 21 m continues the slide without a gap. Both the data and the info passed in must hold
    // this move.
    EXPECT_EQ(compilation.data.wlDataInfo().wlConfiguration().move(), 21);
    EXPECT_EQ(compilation.info.wlConfiguration().move(), 21);
    ASSERT_EQ(depths(compilation.data), QVector<float>({30, 9}));

    const SWlDataUnit& first = compilation.data.inputWlData().at(0);
    // One step per resistivity position, from 1-4 up to 21-24; the last one therefore measures on
    // 22-23.
    ASSERT_EQ(first.inputEriData().size(), 21);
    EXPECT_EQ(first.inputEriData().first().inputEriDataUnit().abx(),
              ElectrodePair(Electrode(0, 1), Electrode(0, 4)));
    EXPECT_EQ(first.inputEriData().last().inputEriDataUnit().cgmnx(),
              (ChannelsMaskedPairs{{0, {1, {Electrode(0, 22), Electrode(0, 23)}}}}));
    // At 9 m only electrodes 1 to 10 are below or at the surface, which leaves 7 resistivity
    // positions. Self potential starts at 3-4: 2-3 would lie at 8 m and 7 m, where 23-24 already
    // measured with the cable at 30 m.
    const QStringList second = measured(compilation.data.inputWlData().at(1));
    EXPECT_EQ(second, QStringList({"1-4 2-3", "2-5 3-4", "3-4", "3-6 4-5", "4-5", "4-7 5-6", "5-6", "5-8 6-7",
                                   "6-7", "6-9 7-8", "7-10 8-9", "7-8", "8-9", "9-10"}));
    // Self potential slides from 2-3 to 23-24, which makes 22 positions beside the 21 of
    // resistivity.
    EXPECT_EQ(measured(first).size(), 21 + 22);
}

TEST(CompileWl, DepthsAreExactToTheMillimetre)
{
    WlSetup setup;
    setup.depth = 10;
    setup.spacing = 0.1F;
    setup.ripProbes = QStringList{"1 4 2 3"};
    const WlCompilation tenth = compileWl(setup);
    ASSERT_EQ(tenth.result, CompileResult::Success) << tenth.error.toStdString();
    // The floats are compared exactly, so an error that builds up from subtracting 2.1 again and
    // again would show here.
    EXPECT_EQ(depths(tenth.data), QVector<float>({10, 7.9F, 5.8F, 3.7F, 1.6F}));
    // 10 m hold 101 electrodes 0.1 m apart and so 98 positions. The first four depths take 21 each
    // and the last is left with 14.
    EXPECT_EQ(tenth.data.inputWlData().last().inputEriData().size(), 98 - 4 * 21);

    // 15 m hold 51 electrodes 0.3 m apart: the top one is at the surface.
    setup.depth = 15;
    setup.spacing = 0.3F;
    const WlCompilation third = compileWl(setup);
    ASSERT_EQ(third.result, CompileResult::Success) << third.error.toStdString();
    int positions = 0;
    for (const SWlDataUnit& unit : third.data.inputWlData())
        positions += unit.inputEriData().size();
    // 0.3F is slightly more than 0.3, so 50 spacings come to a hair over 15 m. Without rounding,
    // the topmost position could be lost or end above the surface.
    EXPECT_EQ(positions, 51 - 3);
    EXPECT_GE(third.data.inputWlData().last().depth(), 0);
}

TEST(CompileWl, RemoteElectrodesStayAndLongSlidesEnd)
{
    // Anvik's remote electrodes are 0 and 33.
    WlSetup setup;
    setup.electrodes = 40;
    setup.depth = 200;
    setup.spacing = 0.5F;
    // A slides from electrode 1 while B stays on remote electrode 0. The self potential probe "0
    // 33" has nothing that slides and must add no position, or the distance check below would see
    // 33 instead of 1.
    setup.ripProbes = QStringList{"1 0 2 3"};
    setup.spProbes = QStringList{"30 31", "0 33"};
    const WlCompilation compilation = compileWl(setup);
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    int ripPositions = 0;
    int spPositions = 0;
    for (const SWlDataUnit& unit : compilation.data.inputWlData()) {
        for (const SEriDataUnit& step : unit.inputEriData()) {
            // The remote electrode is B in the probe but comes first in the compiled pair.
            EXPECT_EQ(step.inputEriDataUnit().abx().first, Electrode(0, 0));
            ripPositions += step.inputEriDataUnit().cgmnx().size();
        }
        for (const SSpDataUnit& step : unit.inputSpData()) {
            for (const auto& channel : step.inputSpDataUnit().cgmnx()) {
                // Electrode 33 of the cable is not taken for the remote one as the probe passes it.
                EXPECT_EQ(std::abs(channel.second.first.number() - channel.second.second.number()), 1);
                ++spPositions;
            }
        }
    }
    // 401 electrodes fit into 200 m; the probes end with their top electrode there.
    EXPECT_EQ(ripPositions, 401 - 2);
    EXPECT_EQ(spPositions, 401 - 30);
}

TEST(CompileWl, DisabledElectrodesLeaveOutTheirPositions)
{
    WlSetup setup;
    setup.ripProbes = QStringList{"1 4 2 3"};
    setup.disabled = {10};
    const WlCompilation compilation = compileWl(setup);
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    // The four positions that touch electrode 10 are those starting at 7, 8, 9 and 10. At the
    // second depth the slide ends at 7-10, so just that one is lost.
    EXPECT_EQ(measured(compilation.data.inputWlData().first()).size(), 21 - 4);
    EXPECT_EQ(measured(compilation.data.inputWlData().last()).size(), 7 - 1);
}

TEST(CompileWl, ConfigurationsThatCannotBeMeasuredFail)
{
    WlSetup tooLong;
    tooLong.ripProbes = QStringList{"1 25 2 3"};
    // Copied from tooLong and then changed. With no cable at all, even a probe of remote
    // electrodes alone is reported as too long.
    WlSetup noCable = tooLong;
    noCable.electrodes = 0;
    noCable.ripProbes = QStringList{"0 33 0 33"};
    WlSetup noProbe;
    WlSetup everywhereDisabled;
    everywhereDisabled.spProbes = QStringList{"1 2"};
    everywhereDisabled.disabled = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    WlSetup noSpacing;
    noSpacing.spacing = 0;
    noSpacing.spProbes = QStringList{"1 2"};
    WlSetup aboveTheSurface;
    aboveTheSurface.depth = -1;
    aboveTheSurface.spProbes = QStringList{"1 2"};
    WlSetup onlyRemote;
    onlyRemote.spProbes = QStringList{"0 33"};
    // With electrode 1 at 2 m, electrode 3 is at the surface and electrode 4 would already be 1 m
    // above it.
    WlSetup startsAboveTheSurface;
    startsAboveTheSurface.depth = 2;
    startsAboveTheSurface.spProbes = QStringList{"4 5"};
    // What only a damaged file holds: more depths than millimetres fit in, or than memory holds.
    WlSetup beyondTheMillimetres;
    beyondTheMillimetres.depth = 4.3e6F;
    beyondTheMillimetres.spacing = 1e6F;
    beyondTheMillimetres.spProbes = QStringList{"1 2"};
    // The cable would rise 23 mm at a time, which takes about 43,500 depths for 1000 m. That is
    // refused, while the 477 depths of the last test are accepted.
    WlSetup tooManyDepths;
    tooManyDepths.depth = 1000;
    tooManyDepths.spacing = 0.001F;
    tooManyDepths.spProbes = QStringList{"1 2"};

    const struct
    {
        WlSetup setup;
        const char* error;
    } cases[] = {
        {tooLong, "Too long probe detected"},
        {noCable, "Too long probe detected"},
        {noProbe, "No data to work with"},
        {everywhereDisabled, "No data to work with"},
        {noSpacing, "No data to work with"},
        {aboveTheSurface, "No data to work with"},
        {onlyRemote, "No data to work with"},
        {startsAboveTheSurface, "No data to work with"},
        {beyondTheMillimetres, "No data to work with"},
        {tooManyDepths, "No data to work with"},
    };
    for (const auto& c : cases) {
        const WlCompilation compilation = compileWl(c.setup);
        EXPECT_EQ(compilation.result, CompileResult::Failure) << c.error;
        EXPECT_EQ(compilation.error, c.error);
        EXPECT_TRUE(compilation.data.inputWlData().isEmpty());
    }

    // Emptying the N column leaves the four lists unequal in length. This must be reported before
    // the probe length is, since A-B is still too long for the cable.
    SWlDataInfo unequal = wlDataInfo(tooLong);
    SWlConfiguration configuration = unequal.wlConfiguration();
    SWlRipConfiguration rip = configuration.wlRipConfiguration();
    rip.setNElectrodes({});
    configuration.setWlRipConfiguration(rip);
    unequal.setWlConfiguration(configuration);
    EXPECT_EQ(compileWl(unequal).error, "No data to work with");

    // The move is kept even so.
    EXPECT_EQ(compileWl(everywhereDisabled).info.wlConfiguration().move(), 23);
    // 24 electrodes less a span of 1 give 23 spacings of 0.001 m.
    EXPECT_FLOAT_EQ(compileWl(tooManyDepths).info.wlConfiguration().move(), 0.023F);
}

TEST(CompileWl, TheDeepestFinestConfigurationOfTheScreenCompiles)
{
    WlSetup deepest;
    deepest.depth = 1000;
    deepest.spacing = 0.1F;
    deepest.ripProbes = QStringList{"1 4 2 3"};
    deepest.spProbes = QStringList{"1 2"};
    const WlCompilation compilation = compileWl(deepest);
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    // The cable rises 2.1 m at a time, its probes sliding over the 10,001 positions in between.
    EXPECT_EQ(compilation.data.inputWlData().size(), 477);
    EXPECT_EQ(compilation.data.inputWlData().first().depth(), 1000);
    EXPECT_FLOAT_EQ(compilation.data.inputWlData().last().depth(), 0.4F);
}
