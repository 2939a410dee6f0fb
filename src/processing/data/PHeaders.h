#pragma once

#include <QMap>
#include <QObject>
#include <QSet>

class PLine;

/// The attributes of a line, numbered 0 to 38: the columns of the line table, what filters test and what the
/// lines sort by. The numbers are kept by the column chooser's store, so they never change.
class PHeaders : public QObject
{
    Q_OBJECT

public:
    enum Id {
        LineIdentifier = 0,
        Marked = 1,
        Color = 2,
        Enabled = 3,
        Timestamp = 4,
        ReceiverChannel = 5,
        // Each electrode has five: hub, number, x, y and z.
        AHub = 6,
        AElectrode = 7,
        BHub = 11,
        BElectrode = 12,
        MHub = 16,
        MElectrode = 17,
        NHub = 21,
        NElectrode = 22,
        GeometricFactor = 26,
        FocusX = 27,
        FocusY = 28,
        FocusZ = 29,
        OutputCurrent = 30,
        OutputVoltage = 31,
        OutputPower = 32,
        OutputResistance = 33,
        InputVoltage = 34,
        AbsoluteInputVoltage = 35,
        Resistivity = 36,
        Chargeability = 37,
        CoefficientOfVariation = 38,
        Count = 39
    };

    /// The ids with a numeric value: 5 to 38.
    static const QSet<int>& filterIds();
    /// 0 and 4 to 38.
    static const QSet<int>& sortIds();
    /// Two-letter codes with their units, such as "AX [m]".
    static const QMap<int, QString>& captions();
    static const QMap<int, QString>& names();

    /// The value of a numeric attribute (5 to 38); hubs count from 1. NaN for any other id.
    static double value(const PLine& line, int id);
};
