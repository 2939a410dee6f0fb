/*
 * Turns attribute ids into captions, names and numeric values, and lists which ids can be filtered
 * and sorted by. The sets and maps are function statics filled on the first call; later calls
 * return the same object. The electrode ids are not handled one by one but worked out from their
 * block layout, so the enum, the constants below and the arrays in value() must agree on the order
 * A, B, M, N and on five fields per electrode.
 */
#include "processing/data/PHeaders.h"

#include "processing/data/PLine.h"

#include <cmath>
#include <limits>

namespace {

/// The electrode attributes repeat in blocks of five: hub, number, x, y, z.
constexpr int firstElectrodeId = PHeaders::AHub;
constexpr int electrodeBlock = 5;
// The position of a letter is the electrode's index in the id arithmetic, so reordering the
// letters would label the wrong columns. The array also holds a closing zero, which is why the
// loops count to 4 and 3 and do not use its size.
constexpr char electrodeLetters[] = "ABMN";
constexpr char axisLetters[] = "XYZ";

struct Unit
{
    int id;
    const char* pattern;
};

} // namespace

const QSet<int>& PHeaders::filterIds()
{
    static QSet<int> ids;
    if (ids.isEmpty()) {
        // Relies on the ids being consecutive; one added inside this range becomes filterable
        // without further change and then needs a case in value().
        for (int id = ReceiverChannel; id <= CoefficientOfVariation; ++id)
            ids.insert(id);
    }
    return ids;
}

// Leaves out 1 to 3: marked, colour and enabled. value() gives NaN for 0 and 4, so it cannot order
// lines by those two.
const QSet<int>& PHeaders::sortIds()
{
    static QSet<int> ids;
    if (ids.isEmpty()) {
        ids.insert(LineIdentifier);
        for (int id = Timestamp; id <= CoefficientOfVariation; ++id)
            ids.insert(id);
    }
    return ids;
}

// The translated units are taken on the first call and kept, so a translator installed later does
// not change them.
const QMap<int, QString>& PHeaders::captions()
{
    static QMap<int, QString> captions;
    if (!captions.isEmpty())
        return captions;

    const QString metres = tr("m");
    // The assignment replaces the whole map, so it has to come before the inserts.
    captions = {{0, "LX"}, {1, "MA"}, {2, "CO"}, {3, "EN"}, {4, "TS"}, {5, "RC"}};
    for (int electrode = 0; electrode < 4; ++electrode) {
        const QString letter{QChar(electrodeLetters[electrode])};
        // For M, index 2, this is 6 + 2 * 5 = 16, the id of MHub; 17 is its number and 18 to 20
        // are x, y and z.
        const int first = firstElectrodeId + electrode * electrodeBlock;
        captions.insert(first, letter + "H");
        captions.insert(first + 1, letter + "E");
        for (int axis = 0; axis < 3; ++axis)
            captions.insert(first + 2 + axis,
                            QString("%1%2 [%3]").arg(letter, QChar(axisLetters[axis]), metres));
    }
    captions.insert(GeometricFactor, QString("GF [%1]").arg(metres));
    for (int axis = 0; axis < 3; ++axis)
        captions.insert(FocusX + axis, QString("F%1 [%2]").arg(QChar(axisLetters[axis])).arg(metres));
    captions.insert(OutputCurrent, QString("OC [%1]").arg(tr("mA")));
    captions.insert(OutputVoltage, QString("OV [%1]").arg(tr("V")));
    captions.insert(OutputPower, QString("OP [%1]").arg(tr("W")));
    captions.insert(OutputResistance, QString("OR [%1]").arg(tr("Ohm")));
    captions.insert(InputVoltage, QString("IV [%1]").arg(tr("mV")));
    captions.insert(AbsoluteInputVoltage, QString("AV [%1]").arg(tr("mV")));
    captions.insert(Resistivity, QString("RE [%1*%2]").arg(tr("Ohm"), metres));
    captions.insert(Chargeability, QString("CH [%1/%2]").arg(tr("mV"), tr("V")));
    // No arg() is applied here, so the percent sign stays as it is.
    captions.insert(CoefficientOfVariation, "CV [%]");
    return captions;
}

const QMap<int, QString>& PHeaders::names()
{
    static QMap<int, QString> names;
    if (!names.isEmpty())
        return names;

    names = {{0, tr("Line identifier")}, {1, tr("Marked")},    {2, tr("Color")},
             {3, tr("Enabled")},         {4, tr("Timestamp")}, {5, tr("Receiver channel")}};
    // The placeholders are inside the translated texts, so a translation can put the letter where
    // its grammar needs it.
    const QString hub = tr("%1 hub");
    const QString electrodeName = tr("%1 electrode");
    const QString position = tr("%1 electrode %2 position");
    for (int electrode = 0; electrode < 4; ++electrode) {
        const QString letter{QChar(electrodeLetters[electrode])};
        const int first = firstElectrodeId + electrode * electrodeBlock;
        names.insert(first, hub.arg(letter));
        names.insert(first + 1, electrodeName.arg(letter));
        for (int axis = 0; axis < 3; ++axis)
            names.insert(first + 2 + axis, position.arg(letter, QChar(axisLetters[axis])));
    }
    names.insert(GeometricFactor, tr("Geometric factor"));
    const QString focus = tr("Focus %1 position");
    for (int axis = 0; axis < 3; ++axis)
        names.insert(FocusX + axis, focus.arg(QChar(axisLetters[axis])));
    names.insert(OutputCurrent, tr("Output current"));
    names.insert(OutputVoltage, tr("Output voltage"));
    names.insert(OutputPower, tr("Output power"));
    names.insert(OutputResistance, tr("Output resistance"));
    names.insert(InputVoltage, tr("Input voltage"));
    names.insert(AbsoluteInputVoltage, tr("Absolute input voltage"));
    names.insert(Resistivity, tr("Resistivity"));
    names.insert(Chargeability, tr("Chargeability"));
    names.insert(CoefficientOfVariation, tr("Coefficient of variation"));
    return names;
}

double PHeaders::value(const PLine& line, int id)
{
    // Covers ids 6 to 25. Id 18 has offset 12, which gives electrode 2 (M) and field 2 (x).
    if (id >= firstElectrodeId && id < firstElectrodeId + 4 * electrodeBlock) {
        const int electrode = (id - firstElectrodeId) / electrodeBlock;
        const int field = (id - firstElectrodeId) % electrodeBlock;
        const quint8 hubs[] = {line.aHub(), line.bHub(), line.mHub(), line.nHub()};
        const quint8 numbers[] = {line.aElectrode(), line.bElectrode(), line.mElectrode(), line.nElectrode()};
        const QVector3D* positions[] = {&line.aElectrodePosition(), &line.bElectrodePosition(),
                                        &line.mElectrodePosition(), &line.nElectrodePosition()};
        // Hubs are stored from 0 and shown from 1, while electrode numbers are returned as stored.
        // The sum is an int, so an unset hub of 255 gives 256 and does not wrap to 0.
        if (field == 0)
            return hubs[electrode] + 1;
        if (field == 1)
            return numbers[electrode];
        return double((*positions[electrode])[field - 2]);
    }
    switch (id) {
    case ReceiverChannel:
        return line.receiverChannel();
    case GeometricFactor:
        return double(line.geometricFactor());
    case FocusX:
    case FocusY:
    case FocusZ:
        // FocusX to FocusZ must stay consecutive, because the difference is the vector index 0 to
        // 2.
        return double(line.focus()[id - FocusX]);
    case OutputCurrent:
        return double(line.outputCurrent());
    case OutputVoltage:
        return double(line.outputVoltage());
    case OutputPower:
        return double(line.outputPower());
    case OutputResistance:
        return double(line.outputResistance());
    case InputVoltage:
        return double(line.inputVoltage());
    case AbsoluteInputVoltage:
        return double(std::fabs(line.inputVoltage()));
    case Resistivity:
        return double(line.resistivity());
    case Chargeability:
        return double(line.chargeability());
    case CoefficientOfVariation:
        return double(line.coefficientOfVariation());
    default:
        // NaN fails both range comparisons in PFilter::accepts(), so a rule on such an id accepts
        // no line.
        return std::numeric_limits<double>::quiet_NaN();
    }
}
