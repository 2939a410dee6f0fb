/*
 * Finds an instrument model by its name and works out the choices that follow from its constants.
 * The member functions read description(), which the model overrides, so they need no test for a
 * model. The lists of settings are rebuilt on every call, while names() and electrodes() keep
 * their results for the rest of the run.
 */
#include "models/Instrument.h"

#include "core/Constants.h"
#include "core/Paths.h"
#include "models/Models.h"

#include <map>

namespace {

// Tries the first model and recurses on the others; the constexpr test ends this at the last one,
// where an unknown name gives null.
template <class Model, class... Others>
std::unique_ptr<Instrument> createOneOf(const QString& name)
{
    if (name == Model::modelName())
        return std::make_unique<Model>();
    if constexpr (sizeof...(Others) > 0)
        return createOneOf<Others...>(name);
    else
        return nullptr;
}

QStringList offeredNames()
{
    QStringList names{anvikModelName, bovraModelName, cavroModelName, dunelModelName,
                      elvorModelName, fenicModelName, garvoModelName};
    // Runs over a list of its own, so taking names out does not disturb the loop.
    for (const QString& name : {cavroModelName, fenicModelName, garvoModelName}) {
        if (!fileExists(name))
            names.removeOne(name);
    }
    return names;
}

QVector<quint16> range(int first, int last, int step = 1)
{
    QVector<quint16> values;
    for (int value = first; value <= last; value += step)
        values << quint16(value);
    return values;
}

} // namespace

std::unique_ptr<Instrument> Instrument::create(const QString& name)
{
    return createOneOf<AnvikInstrument, BovraInstrument, CavroInstrument, DunelInstrument, ElvorInstrument,
                       FenicInstrument, GarvoInstrument>(name);
}

const QStringList& Instrument::names()
{
    static const QStringList names = offeredNames();
    return names;
}

const QSet<quint8>& Instrument::electrodes() const
{
    static std::map<const Description*, QSet<quint8>> sets;
    // Keyed by the address of the description, which all instruments of one model share, so a set
    // is filled once per model: with 32 electrodes it holds 0 to 33.
    QSet<quint8>& set = sets[&description()];
    if (set.isEmpty()) {
        for (int number = remoteElectrode1(); number <= remoteElectrode2(); ++number)
            set << quint8(number);
    }
    return set;
}

void Instrument::maximumOutputPowers(QVector<quint16>& values, quint16& defaultIndex) const
{
    values = range(10, description().highestOutputPower, 10);
    // The last but one: 10 to 100 makes ten values and index 8, which is 90 W.
    defaultIndex = quint16(values.size() - 2);
}

void Instrument::outputVoltages(QVector<quint16>& values, quint16& defaultIndex) const
{
    values = range(25, description().highestOutputVoltage, 25);
    // 12 is no multiple of 25, so it is put in front and moves the others up one place; 100 is
    // then at index 4.
    values.prepend(12);
    defaultIndex = quint16(values.indexOf(100));
}

void Instrument::pauseDelays(QVector<quint16>& values, quint16& defaultIndex) const
{
    values = range(20, 4000, 20);
    defaultIndex = 0;
}

void Instrument::pauseSamples(QVector<quint16>& values, quint16& defaultIndex) const
{
    values = range(0, 200);
    defaultIndex = 0;
}

void Instrument::pulseDelays(QVector<quint16>& values, quint16& defaultIndex) const
{
    values = range(40, 4000, 20);
    defaultIndex = 0;
}

void Instrument::pulseSamples(QVector<quint16>& values, quint16& defaultIndex) const
{
    values = range(3, 200);
    defaultIndex = quint16(values.indexOf(8));
}

void Instrument::selfPotentialSamples(QVector<quint16>& values, quint16& defaultIndex) const
{
    values = range(1, 50);
    defaultIndex = quint16(values.indexOf(5));
}

bool Instrument::isValidElectrode(int electrode) const
{
    return electrode == remoteElectrode1() || electrode == remoteElectrode2() ||
           (electrode >= firstElectrode() && electrode <= lastElectrode());
}
