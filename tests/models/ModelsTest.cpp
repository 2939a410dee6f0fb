/*
 * Compares the Instrument of each model with a table of what that model can do: channels,
 * electrodes, hubs and the values offered for each setting. Instrument::create() makes one from
 * its exact name; the methods for settings fill a list and the index of its default, which a
 * helper gathers into one value for comparison. The last test concerns Instrument::names(), which
 * looks for marker files in the working directory once per run, so the order of its steps matters.
 */
#include "models/Instrument.h"

#include <QDir>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

struct Model
{
    const char* name;
    int channels;
    // The two remote electrodes lie just outside the ordinary ones: number 0 and this number plus
    // one.
    int lastElectrode;
    int hubs;
    int sections;
    bool kr7700t;
    int highestPower;
    int highestVoltage;
};

// What each model's instrument can do, as its maker states it.
const Model models[] = {
    {"Anvik", 3, 32, 1, 1, false, 100, 250}, {"Bovra", 11, 48, 1, 2, false, 200, 500},
    {"Cavro", 3, 48, 1, 1, false, 100, 250}, {"Dunel", 13, 64, 1, 2, true, 200, 500},
    {"Elvor", 13, 64, 4, 2, true, 200, 500}, {"Fenic", 1, 64, 1, 2, false, 200, 500},
    {"Garvo", 9, 72, 1, 2, true, 200, 500},
};

// Both ends belong to the result when the step meets the last value: steps(25, 250, 25) gives the
// ten values 25, 50 and so on up to 250. Counting in int keeps the loop variable from wrapping
// round.
QVector<quint16> steps(int first, int last, int step = 1)
{
    QVector<quint16> values;
    for (int value = first; value <= last; value += step)
        values << quint16(value);
    return values;
}

struct Choices
{
    QVector<quint16> values{7, 7, 7}; // Whatever the caller had in it goes.
    // Beyond the end of every list checked here, the longest of which has 201 values, so an index
    // that a method forgot to set cannot pass for a default.
    quint16 defaultIndex = 999;
};

using Query = void (Instrument::*)(QVector<quint16>&, quint16&) const;

// Takes the method as a pointer to member, so that all the settings can be asked in the same way,
// each starting from the filled list and the odd index above.
Choices choices(const Instrument& instrument, Query query)
{
    Choices result;
    (instrument.*query)(result.values, result.defaultIndex);
    return result;
}

} // namespace

TEST(Instrument, IsMadeOnlyForAWholeModelName)
{
    for (const Model& model : models) {
        const std::unique_ptr<Instrument> instrument = Instrument::create(model.name);
        ASSERT_TRUE(instrument) << model.name;
        EXPECT_EQ(instrument->name(), model.name);
    }
    // Wrong case, blanks at either end, a further digit and an empty name all give a null pointer.
    for (const char* name : {"dunel", "DUNEL", " Dunel", "Dunel ", "Dunel2", ""})
        EXPECT_FALSE(Instrument::create(name)) << '"' << name << '"';
}

TEST(Instrument, AnswersWithTheConstantsOfItsModel)
{
    for (const Model& model : models) {
        SCOPED_TRACE(model.name);
        const std::unique_ptr<Instrument> instrument = Instrument::create(model.name);
        EXPECT_EQ(instrument->channelCount(), model.channels);
        EXPECT_EQ(instrument->firstElectrode(), 1);
        EXPECT_EQ(instrument->lastElectrode(), model.lastElectrode);
        EXPECT_EQ(instrument->remoteElectrode1(), 0);
        EXPECT_EQ(instrument->remoteElectrode2(), model.lastElectrode + 1);
        EXPECT_EQ(instrument->hubCount(), model.hubs);
        EXPECT_EQ(instrument->sectionCount(), model.sections);
        EXPECT_EQ(instrument->supportsKr7700t(), model.kr7700t);

        // The electrodes of a hub run unbroken from the first remote one to the second.
        QSet<quint8> expected;
        // For Dunel this runs from 0 to 65, which makes 66 numbers: 64 ordinary electrodes and the
        // two remote ones.
        for (int number = 0; number <= model.lastElectrode + 1; ++number)
            expected << quint8(number);
        EXPECT_EQ(instrument->electrodes(), expected);
    }
}

TEST(Instrument, ChecksHubsAndElectrodesAsSignedNumbers)
{
    for (const Model& model : models) {
        SCOPED_TRACE(model.name);
        const std::unique_ptr<Instrument> instrument = Instrument::create(model.name);
        for (int electrode : {0, 1, model.lastElectrode, model.lastElectrode + 1})
            EXPECT_TRUE(instrument->isValidElectrode(electrode)) << electrode;
        // Squeezed into eight bits, 256 would become 0, a valid electrode; the method has to
        // compare the number before any such narrowing.
        for (int electrode : {-1, model.lastElectrode + 2, 256})
            EXPECT_FALSE(instrument->isValidElectrode(electrode)) << electrode;

        EXPECT_TRUE(instrument->isValidHub(0));
        // Hubs count from 0, so Elvor with its four has 0 to 3, and the number of hubs is itself
        // the first invalid one.
        EXPECT_TRUE(instrument->isValidHub(model.hubs - 1));
        EXPECT_FALSE(instrument->isValidHub(-1));
        EXPECT_FALSE(instrument->isValidHub(model.hubs));
    }
}

TEST(Instrument, OffersItsChoicesOfSettingsWithTheirDefaults)
{
    for (const Model& model : models) {
        SCOPED_TRACE(model.name);
        const std::unique_ptr<Instrument> instrument = Instrument::create(model.name);

        const Choices powers = choices(*instrument, &Instrument::maximumOutputPowers);
        EXPECT_EQ(powers.values, steps(10, model.highestPower, 10));
        // Ten values up to 100 give index 8, which is 90; twenty values up to 200 give index 18,
        // which is 190.
        EXPECT_EQ(powers.defaultIndex, powers.values.size() - 2) << "the second highest";

        const Choices voltages = choices(*instrument, &Instrument::outputVoltages);
        // 12 stands outside the steps of 25 and comes first, so 100 has index 4 and not 3.
        EXPECT_EQ(voltages.values, QVector<quint16>{12} + steps(25, model.highestVoltage, 25));
        // value() gives 0 for an index outside the list, so a wrong default fails the comparison
        // instead of reading past the end.
        EXPECT_EQ(voltages.values.value(voltages.defaultIndex), 100);

        const Choices pauseDelays = choices(*instrument, &Instrument::pauseDelays);
        EXPECT_EQ(pauseDelays.values, steps(20, 4000, 20));
        EXPECT_EQ(pauseDelays.defaultIndex, 0);

        const Choices pauseSamples = choices(*instrument, &Instrument::pauseSamples);
        EXPECT_EQ(pauseSamples.values, steps(0, 200));
        EXPECT_EQ(pauseSamples.defaultIndex, 0);

        const Choices pulseDelays = choices(*instrument, &Instrument::pulseDelays);
        EXPECT_EQ(pulseDelays.values, steps(40, 4000, 20));
        EXPECT_EQ(pulseDelays.defaultIndex, 0);

        const Choices pulseSamples = choices(*instrument, &Instrument::pulseSamples);
        EXPECT_EQ(pulseSamples.values, steps(3, 200));
        // The list begins at 3, so index 5 means 8 samples.
        EXPECT_EQ(pulseSamples.defaultIndex, 5);

        const Choices selfPotentialSamples = choices(*instrument, &Instrument::selfPotentialSamples);
        EXPECT_EQ(selfPotentialSamples.values, steps(1, 50));
        // The list begins at 1, so index 4 means 5 samples.
        EXPECT_EQ(selfPotentialSamples.defaultIndex, 4);
    }
}

// Writes two lists out in full, so that a mistake in steps(), on which the test before relies,
// cannot hide one in the model.
TEST(Instrument, ListsTheChoicesInFull)
{
    const std::unique_ptr<Instrument> cavro = Instrument::create("Cavro");
    const Choices voltages = choices(*cavro, &Instrument::outputVoltages);
    EXPECT_THAT(voltages.values, ElementsAre(12, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250));
    EXPECT_EQ(voltages.defaultIndex, 4);

    // The instrument is a temporary that lives until the end of this statement, long enough
    // because choices() returns copies.
    const Choices powers = choices(*Instrument::create("Anvik"), &Instrument::maximumOutputPowers);
    EXPECT_THAT(powers.values, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
    EXPECT_EQ(powers.defaultIndex, 8);
    EXPECT_EQ(choices(*Instrument::create("Garvo"), &Instrument::maximumOutputPowers).defaultIndex, 18);

    // Belongs to no model and is called without an instrument; 36 is not among the output voltages
    // that a model offers.
    EXPECT_EQ(Instrument::wellLoggingOutputVoltage(), 36);
}

// Cavro, Fenic and Garvo are offered only with a marker of that name. The markers must be in place
// before the first call of names() in the run: an earlier call would settle the list without them.
TEST(Instrument, OffersTheRareModelsByTheirMarkersAtTheFirstLook)
{
    // Markers may be files or directories.
    ASSERT_TRUE(QDir().mkdir("Garvo"));
    QFile cavro("Cavro");
    ASSERT_TRUE(cavro.open(QIODevice::WriteOnly));
    cavro.close();

    // Fenic has no marker and is left out; the marked models take their place in alphabetical
    // order and not at the end.
    const QStringList expected = {"Anvik", "Bovra", "Cavro", "Dunel", "Elvor", "Garvo"};
    EXPECT_THAT(Instrument::names(), ElementsAreArray(expected));

    // The working directory is looked at once per run.
    ASSERT_TRUE(QFile::remove("Cavro"));
    ASSERT_TRUE(QDir().mkdir("Fenic"));
    // Cavro's marker is gone and Fenic has one now, yet the list must stay the same, as the first
    // look counts.
    EXPECT_THAT(Instrument::names(), ElementsAreArray(expected));
}
