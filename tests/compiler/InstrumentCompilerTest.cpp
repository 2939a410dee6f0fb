/*
 * Checks how potential pairs are distributed over the channels of an instrument, one measuring
 * step after another, by three packing strategies. Inputs and expected results are short texts:
 * entries() parses the pairs, packed() runs the chosen strategy on them, and stepsText() writes
 * the steps back in nearly the same notation. A strategy is named as a template argument and so
 * can be tried on a model whatever compiler the factory returns for it. Besides the tables, one
 * test checks that pair packing neither loses nor repeats an entry.
 */
#include "compiler/FullInstrumentCompiler.h"
#include "compiler/PairInstrumentCompiler.h"
#include "compiler/RareInstrumentCompiler.h"
#include "core/Constants.h"
#include "models/Instrument.h"

#include <gtest/gtest.h>

namespace {

/// "1-2 2-3 5-6" on hub 0; "2:1-3" has M on hub 1; a mask other than 1 is written after a slash: "1-2/9".
QList<PairEntry> entries(const QString& text)
{
    // Hubs are counted from 1 in the text and from 0 in Electrode. A prefix holds for its own
    // electrode alone: in "2:1-3" the 3 is on hub 0. A token needs its dash, since both halves are
    // read without a check.
    QList<PairEntry> result;
    for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList maskParts = token.split('/');
        const QStringList electrodes = maskParts.at(0).split('-');
        ElectrodePair pair;
        for (int i = 0; i < 2; ++i) {
            const QStringList parts = electrodes.at(i).split(':');
            const Electrode electrode =
                parts.size() == 1 ? Electrode(0, quint8(parts.at(0).toInt()))
                                  : Electrode(quint8(parts.at(0).toInt() - 1), quint8(parts.at(1).toInt()));
            (i == 0 ? pair.first : pair.second) = electrode;
        }
        result << PairEntry(maskParts.size() > 1 ? maskParts.at(1).toInt() : 1, pair);
    }
    return result;
}

/// "0:1-2 1:2-3 | 0:5-6", in the notation of entries().
QString stepsText(const QList<MeasuringStep>& steps)
{
    QStringList texts;
    for (const MeasuringStep& step : steps) {
        QStringList channels;
        // The step is a map sorted by channel, so channels come out in ascending order whatever
        // order they were filled in. Unused channels show up as gaps in the numbers.
        for (auto channel = step.cbegin(); channel != step.cend(); ++channel) {
            const ElectrodePair& pair = channel.value().second;
            // Electrodes on hub 0 are written without a hub, as in the input.
            auto text = [](const Electrode& e) { return e.hub() ? e.toString(true) : e.toString(false); };
            QString entry =
                QStringLiteral("%1:%2-%3").arg(channel.key()).arg(text(pair.first), text(pair.second));
            if (channel.value().first != 1)
                entry += QStringLiteral("/%1").arg(channel.value().first);
            channels << entry;
        }
        texts << channels.join(' ');
    }
    return texts.join(" | ");
}

template <class Compiler>
QString packed(const QString& model, const QString& input)
{
    return stepsText(Compiler(Instrument::create(model)).compile(entries(input)));
}

struct PackingCase
{
    const char* model;
    const char* input;
    const char* steps;
};

} // namespace

TEST(InstrumentCompiler, TheFactoryKnowsTheModelsByTheirExactNames)
{
    for (const QString& name : {anvikModelName, bovraModelName, cavroModelName, dunelModelName,
                                elvorModelName, fenicModelName, garvoModelName}) {
        const auto compiler = InstrumentCompiler::create(name);
        // Has to stop the test, as the pointer is dereferenced next. An unknown name gives a null
        // pointer, and a different case or a stray space is enough to make it unknown.
        ASSERT_TRUE(compiler) << name.toStdString();
        EXPECT_EQ(compiler->instrument().name(), name);
        EXPECT_TRUE(dynamic_cast<const PairInstrumentCompiler*>(compiler.get()));
    }
    for (const char* name : {"bovra", " Bovra", "Bovra ", ""})
        EXPECT_FALSE(InstrumentCompiler::create(name)) << name;
}

TEST(InstrumentCompiler, OrderPairPutsTheHubBeforeTheNumber)
{
    // The hub outweighs the number: 5 on hub 0 goes before 1 on hub 1.
    const Electrode first(0, 5);
    const Electrode second(1, 1);
    EXPECT_EQ(InstrumentCompiler::orderPair({second, first}), ElectrodePair(first, second));
    EXPECT_EQ(InstrumentCompiler::orderPair({first, second}), ElectrodePair(first, second));
    EXPECT_EQ(InstrumentCompiler::orderPair({first, first}), ElectrodePair(first, first));
}

TEST(InstrumentCompiler, PairPackingChainsAdjacentDipoles)
{
    // Anvik has 3 channels, Fenic 1, Bovra 11.
    const PackingCase cases[] = {
        {"Anvik", "", ""},
        {"Anvik", "1-2 2-3 3-4 5-6", "0:1-2 1:2-3 2:3-4 | 0:5-6"},
        {"Anvik", "1-2 5-6", "0:1-2 2:5-6"},
        {"Anvik", "2-3 1-2", "0:1-2 1:2-3"},
        {"Anvik", "3-2 2-1", "0:1-2 1:2-3"},
        {"Anvik", "1-2 1-2", "0:1-2 1:2-1"},
        {"Fenic", "1-2 1-2", "0:1-2 | 0:1-2"},
        {"Fenic", "2-1 3-4", "0:2-1 | 0:3-4"},
        // A break with one channel left closes the step.
        {"Anvik", "1-2 2-3 5-6", "0:1-2 1:2-3 | 0:5-6"},
        // A reversed entry keeps its own mask; the lower mask is placed first, compared unsigned.
        {"Anvik", "3-2/4 2-1/2", "0:1-2/2 1:2-3/4"},
        {"Anvik", "1-2/-2147483648 5-6/2", "0:5-6/2 2:1-2/-2147483648"},
        {"Anvik", "5-6/1 1-2/2", "0:5-6 2:1-2/2"},
        // A chain prefers a link that leads on: from 2, to 3 (used again), not to 9.
        {"Bovra", "1-2 2-9 2-3 3-4", "0:1-2 1:2-3 2:3-4 4:2-9"},
        // Electrodes of another hub chain like any other.
        {"Elvor", "2:1-2:2 2:2-2:3", "0:2:1-2:2 1:2:2-2:3"},
    };
    for (const PackingCase& c : cases)
        EXPECT_EQ(packed<PairInstrumentCompiler>(c.model, c.input), c.steps) << c.model << " " << c.input;
}

TEST(InstrumentCompiler, PairPackingPlacesEveryEntryOnce)
{
    QList<PairEntry> input;
    // For m = 1 this adds 1-2, 2-4 and 1-4, a triangle, and the next triangle shares electrode 4
    // with it. The chains thus have many ways to go on, across 60 entries in total.
    for (int m = 1; m < 40; m += 2)
        input << entries(QStringLiteral("%1-%2 %2-%3 %1-%3").arg(m).arg(m + 1).arg(m + 3));
    for (const char* model : {"Anvik", "Fenic", "Bovra", "Dunel"}) {
        const auto compiler = InstrumentCompiler::create(model);
        QList<ElectrodePair> placed;
        for (const MeasuringStep& step : compiler->compile(input)) {
            ASSERT_FALSE(step.isEmpty());
            EXPECT_LT(step.lastKey(), compiler->instrument().channelCount());
            // Packing may turn a pair round, so both sides are put into a fixed direction before
            // they are compared.
            for (const PairEntry& entry : step)
                placed << InstrumentCompiler::orderPair(entry.second);
        }
        QList<ElectrodePair> expected;
        for (const PairEntry& entry : input)
            expected << InstrumentCompiler::orderPair(entry.second);
        // Sorting removes the order of the steps but keeps repeated pairs, so a lost entry and a
        // doubled one both show.
        std::sort(placed.begin(), placed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(placed, expected) << model;
    }
}

TEST(InstrumentCompiler, FullPackingPutsDisjointPairsOnEverySecondChannel)
{
    // In the first Bovra case 2-3 shares electrodes with 1-2 and 3-4, so it waits for the next
    // step while 5-6 moves ahead of it. Eleven channels hold six pairs, on 0, 2, 4, 6, 8 and 10.
    const PackingCase cases[] = {
        {"Anvik", "", ""},
        {"Bovra", "1-2 2-3 3-4 5-6", "0:1-2 2:3-4 4:5-6 | 0:2-3"},
        // Three channels hold two pairs, on 0 and 2.
        {"Anvik", "1-2 3-4 5-6", "0:1-2 2:3-4 | 0:5-6"},
        {"Fenic", "1-2 3-4", "0:1-2 | 0:3-4"},
        {"Bovra", "1-2 3-4 5-6 7-8 9-10 11-12 13-14", "0:1-2 2:3-4 4:5-6 6:7-8 8:9-10 10:11-12 | 0:13-14"},
        {"Dunel", "1-2 3-4 5-6 7-8 9-10 11-12 13-14 15-16",
         "0:1-2 2:3-4 4:5-6 6:7-8 8:9-10 10:11-12 12:13-14 | 0:15-16"},
    };
    for (const PackingCase& c : cases)
        EXPECT_EQ(packed<FullInstrumentCompiler>(c.model, c.input), c.steps) << c.model << " " << c.input;
}

TEST(InstrumentCompiler, RarePackingFollowsTheWiringOfTheChannels)
{
    // On three channels electrodes 1, 4, 7 are wired to channel 0; 2, 5, 8 to 1; 3, 6, 9 to 2.
    const PackingCase cases[] = {
        {"Anvik", "", ""},
        {"Anvik", "1-4 1-2", "0:1-4 1:1-2"},
        {"Anvik", "2-1", "0:2-1"},
        {"Anvik", "1-2 2-3 3-1", "0:2-1 1:3-2 2:1-3"},
        {"Anvik", "1-4 4-7", "0:1-4 | 0:4-7"},
        // Two remote electrodes reach no channel: alone on channel 0, after the rest.
        {"Anvik", "0-2:0 1-4", "0:1-4 | 0:0-2:0"},
        {"Anvik", "0-2:0", "0:0-2:0"},
        {"Anvik", "2:1-1:4", "0:2:1-4"},
    };
    for (const PackingCase& c : cases)
        EXPECT_EQ(packed<RareInstrumentCompiler>(c.model, c.input), c.steps) << c.model << " " << c.input;
}
