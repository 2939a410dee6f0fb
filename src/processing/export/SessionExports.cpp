/*
 * Writes the results of four kinds of measuring session as comma-separated tables into a stream
 * that the caller supplies. The writers are independent of each other and share no state, only the
 * helpers at the top, which turn a value into a field and leave the field empty where there is
 * nothing to show. A writer puts out a caption row and then walks the session's results, matching
 * measured values, computed results and electrodes by their channel key. Captions and rows are
 * separate statements, so the order of the fields in one has to follow the other.
 */
#include "processing/export/SessionExports.h"

#include "core/NoValue.h"
#include "processing/export/ExportText.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"

#include <QCoreApplication>
#include <QObject>

#include <cfloat>
#include <cmath>

namespace {

// The session tables end their rows with a bare LF, unlike the project exports, whose lineEnd is
// CR LF; the two constants are not interchangeable.
constexpr char lineFeed = '\n';

/// A value as a field: empty for a value that was not measured (the mark of either sign, or NaN) and for one
/// that could not be worked out (an infinity from a current of 0), so that no table holds a number where
/// nothing was measured.
QString valueField(float value, int decimals)
{
    // The finite test drops NaN and the infinities, but FLT_MAX is itself finite and needs its own
    // comparison. That comparison is exact, so the mark has to arrive here unscaled: FLT_MAX /
    // 1000 would pass and be written as a long number. A measured 0 stays a number: with 3
    // decimals it gives "0.000", while -FLT_MAX gives an empty field.
    return std::isfinite(value) && std::fabs(value) != FLT_MAX ? fixed(double(value), decimals) : QString();
}

/// The same in general notation.
QString generalValueField(float value)
{
    // The test has to stay the same as in valueField, or one quantity would be empty in one column
    // and a number in another. A value of 0.00001234 is written as "1.234e-05", where three fixed
    // decimals would show "0.000".
    return std::isfinite(value) && std::fabs(value) != FLT_MAX ? general(double(value)) : QString();
}

/// A depth less the local focus; a result without a focus (a negative one) has no such depth.
QString focusField(float depth, float focus)
{
    // A depth of 12.5 with a focus of 0.8 gives "11.700", and a focus of 0 gives the depth itself.
    // If the focus is FLT_MAX, an ordinary depth vanishes in the rounding and the difference is
    // -FLT_MAX, which valueField leaves empty because it tests the magnitude.
    return focus < 0 ? QString() : valueField(depth - focus, 3);
}

// The unit words belong to the screens that write the tables.
struct VesWords
{
    // The initializers run whenever a VesWords is made, so a table takes the language in force at
    // its export. The first argument is the translation context and has to match the catalogue's,
    // otherwise the untranslated word is returned.
    QString metres = QCoreApplication::translate("PVesSessionWizardCentralWidget", "m");
    QString millivolts = QCoreApplication::translate("PVesSessionWizardCentralWidget", "mV");
    QString milliamperes = QCoreApplication::translate("PVesSessionWizardCentralWidget", "mA");
    QString ohms = QCoreApplication::translate("PVesSessionWizardCentralWidget", "Ohm");
};

// Kept apart from VesWords because the context differs: the same source word, such as "m", is
// looked up separately for each screen and may be translated differently.
struct WlWords
{
    QString metres = QCoreApplication::translate("PWlSessionWizardCentralWidget", "m");
    QString millivolts = QCoreApplication::translate("PWlSessionWizardCentralWidget", "mV");
    QString milliamperes = QCoreApplication::translate("PWlSessionWizardCentralWidget", "mA");
    QString volts = QCoreApplication::translate("PWlSessionWizardCentralWidget", "V");
    QString watts = QCoreApplication::translate("PWlSessionWizardCentralWidget", "W");
    QString ohms = QCoreApplication::translate("PWlSessionWizardCentralWidget", "Ohm");
    QString latitude = QCoreApplication::translate("PWlSessionWizardCentralWidget", "Latitude");
    QString longitude = QCoreApplication::translate("PWlSessionWizardCentralWidget", "Longitude");
    QString altitude = QCoreApplication::translate("PWlSessionWizardCentralWidget", "Altitude");
    QString resistivityAndIp =
        QCoreApplication::translate("PWlSessionWizardCentralWidget", "Resistivity and IP");
    QString selfPotential = QCoreApplication::translate("PWlSessionWizardCentralWidget", "Self potential");
    QString name = QCoreApplication::translate("PWlSessionWizardCentralWidget", "Name");
};

/// The probe of a channel is the lowest of the mask's first eight bits; a channel without one has no name.
QString probeName(const QStringList& names, int mask)
{
    // The search goes upwards and stops at the first set bit: a mask of 6 (binary 110) gives bit 1
    // and so the second name. Masks of 0 and 256 have none of the eight bits and give an empty
    // text. A bit beyond the end of the list also gives an empty text, since value() returns a
    // default there.
    for (int bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit))
            return nameField(names.value(bit));
    }
    return {};
}

/// What a channel map says of one channel; all empty when the map lacks the channel.
struct ChannelFields
{
    QString probe;
    QString m;
    QString n;
};

ChannelFields channelFields(const ChannelsMaskedPairs& channels, quint8 channel, const QStringList& names)
{
    // The lookup inserts nothing and tells a missing channel apart from one with zero values. The
    // electrode numbers are held as text for the same reason: an empty field must not turn into
    // electrode 0.
    const auto it = channels.constFind(channel);
    if (it == channels.cend())
        return {};
    // The entry holds the probe mask first and then the electrode pair, M before N.
    return {probeName(names, it->first), QString::number(it->second.first.number()),
            QString::number(it->second.second.number())};
}

} // namespace

void exportVesTable(const SVesData& data, QTextStream& out)
{
    const VesWords words;
    // All four words are filled in by a single arg call, so a translated word that happened to
    // contain a place marker would not be replaced again. %1 serves several captions, and the lone
    // % of "CV [%]" is no marker and stays as it is.
    out << QString("AB/2 [%1],MN/2 [%1],GF [%1],IV [%2],OC [%3],RE [%4*%1],CV [%]")
               .arg(words.metres, words.millivolts, words.milliamperes, words.ohms)
        << lineFeed;
    for (const SVesDataUnit& point : data.vesData()) {
        // A point that has no output yet gets no row at all, rather than a row of empty fields;
        // its output unit is read only after this test.
        if (!point.isOutput())
            continue;
        const SInputVesDataUnit& input = point.inputVesDataUnit();
        const SOutputVesDataUnit& output = point.outputVesDataUnit();
        // The factor that is written as GF is also the one handed to resistivity(), so the two
        // columns of a row belong together.
        const float factor = input.geometricFactor();
        out << fixed(double(input.halfAb()), 1) << ',' << fixed(double(input.halfMn()), 1) << ','
            << valueField(factor, 3) << ',' << valueField(output.inputVoltage(), 3) << ','
            << valueField(output.outputCurrent(), 3) << ',' << valueField(output.resistivity(factor), 3)
            << ',' << valueField(output.coefficientOfVariation(), 3) << lineFeed;
    }
}

// The rows follow the channels of the input, not the results, so a channel that was set up but
// gave no result still appears, with an empty voltage. Channel and hub are counted from 0 in the
// data and written from 1, whereas the electrode number is written as stored.
void exportSpTable(const SSpData& data, QTextStream& out)
{
    out << "TS,RC,MH,ME,NH,NE,IV [" << QObject::tr("mV") << ']' << lineFeed;
    for (const SSpDataUnit& unit : data.outputSpData()) {
        const QString timeStamp = timeStampText(unit.outputSpDataUnit().timeStamp());
        const auto& results = unit.outputSpDataUnit().channelsOutputSpDataSubUnits();
        const ChannelsMaskedPairs& channels = unit.inputSpDataUnit().cgmnx();
        for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
            const Electrode& m = channel->second.first;
            const Electrode& n = channel->second.second;
            // A channel without a result has no voltage to write.
            const auto result = results.constFind(channel.key());
            out << timeStamp << ',' << channel.key() + 1 << ',' << m.hub() + 1 << ',' << m.number() << ','
                << n.hub() + 1 << ',' << n.number() << ','
                << (result == results.cend() ? QString() : valueField(result->averageInputVoltage(), 3))
                << lineFeed;
        }
    }
}

// Up to three blocks share the file: the position, the resistivity and IP table, and the
// self-potential table. Each has its own captions and is left out if it has no valid position or
// its configuration is disabled. The two tables walk the same depths separately, so that their
// rows do not mix.
void exportWlTable(const SWlData& data, QTextStream& out)
{
    const SWlDataInfo& info = data.wlDataInfo();
    const WlWords words;
    const QString& metres = words.metres;
    if (info.geoPosition().isValid()) {
        // Latitude and longitude go through fixed() as doubles. valueField takes a float, whose
        // steps near 50 degrees are about 0.000004, coarser than the six decimals written here.
        const QGeoCoordinate& where = info.geoPosition().coordinate();
        const QString degrees(QChar(0x00B0));
        out << QString("%1 [%2]").arg(words.latitude, degrees) << ','
            << QString("%1 [%2]").arg(words.longitude, degrees) << ','
            << QString("%1 [%2]").arg(words.altitude, metres) << lineFeed;
        // A fix without height has a NaN altitude: the field stays empty, as on the session screens.
        out << fixed(where.latitude(), 6) << ',' << fixed(where.longitude(), 6) << ','
            << (std::isnan(where.altitude()) ? QString() : fixed(where.altitude(), 3)) << lineFeed
            << lineFeed;
    }

    const SWlConfiguration& configuration = info.wlConfiguration();
    if (configuration.wlRipConfiguration().isEnabled()) {
        const QStringList& names = configuration.wlRipConfiguration().names();
        out << words.resistivityAndIp << lineFeed;
        // Eighteen captions, matched by position with the eighteen fields of the row written in
        // the channel loop below; a column added or moved here has to be added or moved there too.
        out << words.name << ",TS,RC,AE,BE,ME,NE,GF [" << metres << "],DE [" << metres << "],FZ [" << metres
            << "],OC [" << words.milliamperes << "],OV [" << words.volts << "],OP [" << words.watts
            << "],OR [" << words.ohms << "],IV [" << words.millivolts << "],RE [" << words.ohms << '*'
            << metres << "],CH [" << words.millivolts << '/' << words.volts << "],CV [%]" << lineFeed;
        for (const SWlDataUnit& depth : data.outputWlData()) {
            for (const SEriDataUnit& measurement : depth.outputEriData()) {
                const SInputEriDataUnit& input = measurement.inputEriDataUnit();
                const SOutputEriDataUnit& output = measurement.outputEriDataUnit();
                const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
                const QString timeStamp = timeStampText(output.timeStamp());
                // Both averages belong to the whole measurement, so its channel rows repeat them.
                // The current is in mA and the voltage in mV: 500 mA and 200000 mV give 200 V, 100
                // W and 400 Ohm.
                const float current = processed.averageOutputCurrentPulseSample();
                const float voltage = processed.averageOutputVoltagePulseSample();
                // The output voltage, power and resistance need both the current and the voltage; one that
                // cannot be worked out (a resistance without current) is empty as well.
                const float outputVoltage = workedOut(voltage / 1000, {current, voltage});
                // The unscaled inputs are passed along with the quotient because the quotient no
                // longer shows that one of them was the no-value mark: FLT_MAX divided by 1000 or
                // by a current is an ordinary finite number.
                const float power = workedOut(current * voltage / 1000000, {current, voltage});
                const float resistance = workedOut(voltage / current, {current, voltage});
                const auto& results =
                    output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
                // Here the results decide the rows: a channel of the array without a result gets
                // none, and a result whose channel the array lacks keeps its row with empty probe,
                // M and N.
                for (auto result = results.cbegin(); result != results.cend(); ++result) {
                    const quint8 c = result.key();
                    const ChannelFields known = channelFields(input.cgmnx(), c, names);
                    // The input voltage comes from another map than the result. FLT_MAX as its
                    // default makes a missing channel an empty field, where the map's own default
                    // would be written as "0.000".
                    out << known.probe << ',' << timeStamp << ',' << c + 1 << ','
                        << input.abx().first.number() << ',' << input.abx().second.number() << ',' << known.m
                        << ',' << known.n << ',' << valueField(result->geometricFactor(), 3) << ','
                        << fixed(double(depth.depth()), 3) << ','
                        << focusField(depth.depth(), result->localFocus()) << ',' << valueField(current, 3)
                        << ',' << valueField(outputVoltage, 0) << ',' << valueField(power, 0) << ','
                        << valueField(resistance, 3) << ','
                        << valueField(processed.channelsAverageInputVoltagePulseSamples().value(c, FLT_MAX),
                                      3)
                        << ',' << valueField(result->resistivity(), 3) << ','
                        << valueField(result->chargeability(), 3) << ','
                        << valueField(result->coefficientOfVariation(), 3) << lineFeed;
                }
            }
        }
    }
    // Written even when the resistivity block is disabled, so a self-potential block is always
    // preceded by an empty line.
    out << lineFeed;

    if (configuration.wlSpConfiguration().isEnabled()) {
        const QStringList& names = configuration.wlSpConfiguration().names();
        out << words.selfPotential << lineFeed;
        out << words.name << ",TS,RC,ME,NE,DE [" << metres << "],FZ [" << metres << "],IV ["
            << words.millivolts << ']' << lineFeed;
        for (const SWlDataUnit& depth : data.outputWlData()) {
            for (const SSpDataUnit& measurement : depth.outputSpData()) {
                const QString timeStamp = timeStampText(measurement.outputSpDataUnit().timeStamp());
                const ChannelsMaskedPairs& channels = measurement.inputSpDataUnit().cgmnx();
                const auto& results = measurement.outputSpDataUnit().channelsOutputSpDataSubUnits();
                // Driven by the results as in the block above, unlike exportSpTable, which lists
                // the channels of the input.
                for (auto result = results.cbegin(); result != results.cend(); ++result) {
                    const quint8 c = result.key();
                    const ChannelFields known = channelFields(channels, c, names);
                    out << known.probe << ',' << timeStamp << ',' << c + 1 << ',' << known.m << ',' << known.n
                        << ',' << fixed(double(depth.depth()), 3) << ','
                        << focusField(depth.depth(), result->localFocus()) << ','
                        << valueField(result->averageInputVoltage(), 3) << lineFeed;
                }
            }
        }
    }
}

void exportCrpTable(const SCrpData& data, const QString& sessionName, QTextStream& out)
{
    const SCrpDataInfo& info = data.crpDataInfo();
    // Decided once from the session's settings and used for both the caption and the rows, so that
    // they have the same number of columns: 18 with pause samples, 17 without.
    const bool chargeability = info.eriSettings().pauseSamples() != 0;
    out << "#,Spa.1,Spa.2,Spa.3,Spa.4,In,Vab,Pab,Rab,Channel,Vp,Rho" << (chargeability ? ",M" : "")
        << ",Dev.,Latitude,Longitude,Date,Name" << lineFeed;

    const SCrpConfiguration& configuration = info.crpConfiguration();
    // The offsets of A and B hold for the whole table and are read once; those of M and N depend
    // on the channel and are looked up for each row. A position is the location less the offset:
    // location 100 and offset 10 give "90.0".
    const float aOffset = configuration.ab().first.localOffset();
    const float bOffset = configuration.ab().second.localOffset();
    const QString name = nameField(sessionName);
    // Counts rows, not measurements: two measurements of three channels each are numbered 1 to 6.
    int counter = 1;
    for (const SEriDataUnit& unit : data.eriData()) {
        const SOutputEriDataUnit& output = unit.outputEriDataUnit();
        const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
        const auto& results = output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
        const float location = output.location();
        const float current = processed.averageOutputCurrentPulseSample();
        const float voltage = processed.averageOutputVoltagePulseSample();
        // The output voltage, power and resistance need both the current and the voltage; one that cannot
        // be worked out (a resistance without current) is empty as well.
        const float outputVoltage = workedOut(voltage / 1000, {current, voltage});
        const float power = workedOut(current * voltage / 1000000, {current, voltage});
        const float resistance = workedOut(voltage / current, {current, voltage});
        const QString date = timeStampText(output.timeStamp());
        const auto& voltages = processed.channelsAverageInputVoltagePulseSamples();
        // The measured voltages decide the rows, so a channel whose resistivity was not computed
        // still shows its voltage.
        for (auto input = voltages.cbegin(); input != voltages.cend(); ++input) {
            const quint8 c = input.key();
            // A channel that the array or the results lack leaves those fields empty.
            const auto potentials = configuration.cmn().constFind(c);
            const bool placed = potentials != configuration.cmn().cend();
            const auto result = results.constFind(c);
            const bool computed = result != results.cend();
            out << counter++ << ',' << fixed(double(location - aOffset), 1) << ','
                << fixed(double(location - bOffset), 1) << ','
                << (placed ? fixed(double(location - potentials->first.localOffset()), 1) : QString()) << ','
                << (placed ? fixed(double(location - potentials->second.localOffset()), 1) : QString()) << ','
                << valueField(current, 3) << ',' << valueField(outputVoltage, 0) << ','
                << valueField(power, 0) << ',' << valueField(resistance, 3) << ',' << c + 1 << ','
                << valueField(input.value(), 3) << ','
                << (computed ? valueField(result->resistivity(), 3) : QString());
            // The comma belongs to the optional column: without pause samples neither field nor
            // comma is written, and the next field brings its own. The inner test is a different
            // case, a single channel without a result, which leaves the field empty but keeps the
            // column.
            if (chargeability)
                out << ',' << (computed ? generalValueField(result->chargeability()) : QString());
            out << ',' << (computed ? valueField(result->coefficientOfVariation(), 3) : QString()) << ','
                << valueField(output.latitude(), 6) << ',' << valueField(output.longitude(), 6) << ',' << date
                << ',' << name << lineFeed;
        }
    }
}
