#pragma once

#include <QMap>
#include <QObject>

/// The values that the processing window can colour and plot the lines by, with their captions. The id is
/// what PData::setTarget takes; the ids run from 0 without gaps, so a combo filled in id order has index =
/// id.
class PTargets : public QObject
{
    Q_OBJECT

public:
    enum Id {
        Resistivity = 0,
        Chargeability,
        CoefficientOfVariation,
        InputVoltage,
        OutputCurrent,
        OutputVoltage,
        OutputPower
    };

    /// Built on the first call, in the language of this run.
    static const QMap<int, QString>& targets();

private:
    PTargets() = default;
};
