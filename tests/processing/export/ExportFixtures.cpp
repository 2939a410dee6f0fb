/*
 * Builds small project parts for the export tests from plain values: a line, an input-voltage
 * signal and the arrangement the line refers to by number. The parts are returned separately, and
 * the test joins them, so the numbers that link them have to agree.
 */
#include "ExportFixtures.h"

#include <QDateTime>

// Taking the arrays by reference to exactly four elements lets the compiler refuse a call with
// fewer or more electrodes or positions.
PLine exportedLine(const quint8 (&electrodes)[4], const QVector3D (&positions)[4],
                   const MeasuredValues& values, quint32 sx)
{
    PLine line;
    line.setActive(true);
    line.setInside(true);
    line.setEnabled(true);
    line.setArrangement(0);
    line.setReceiverChannel(1);
    line.setAHub(0);
    line.setBHub(0);
    line.setMHub(0);
    line.setNHub(0);
    line.setAElectrode(electrodes[0]);
    line.setBElectrode(electrodes[1]);
    line.setMElectrode(electrodes[2]);
    line.setNElectrode(electrodes[3]);
    line.setAElectrodePosition(positions[0]);
    line.setBElectrodePosition(positions[1]);
    line.setMElectrodePosition(positions[2]);
    line.setNElectrodePosition(positions[3]);
    line.setInputVoltage(values.inputVoltage);
    line.setOutputCurrent(values.outputCurrent);
    line.setOutputVoltage(values.outputVoltage);
    line.setOutputPower(values.outputPower);
    line.setOutputResistance(values.outputResistance);
    line.setResistivity(values.resistivity);
    line.setChargeability(values.chargeability);
    line.setCoefficientOfVariation(values.coefficientOfVariation);
    line.setSxInputVoltage(sx);
    line.setTimeStamp(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
    return line;
}

PSignal decaySignal(const QVector<float>& curve)
{
    QList<PSignal::Samples> pauses;
    // The sign alternates like the polarity of the pulses: a curve of {5, 3} gives pauses {5, 3},
    // {-5, -3} and {5, 3}, and stacking with the signs undone gives (5 + 5 + 5) / 3 = 5 for the
    // first sample.
    for (float sign : {1.0F, -1.0F, 1.0F}) {
        PSignal::Samples pause;
        for (float value : curve)
            pause << qMakePair(sign * value, true);
        pauses << pause;
    }
    PSignal signal;
    // One beginning for each of the three pauses; another pause would need its own.
    signal.setPauseSamplesBeginningsTimeStamps({0, 100, 200});
    signal.setPauseSamplesEnabled(pauses);
    signal.reconstructPauseSamples();
    return signal;
}

PArrangement arrangement(quint16 pauseSamples, const QMap<quint8, QVector3D>& electrodes)
{
    SEriSettings settings;
    settings.setPulseDelay(40);
    settings.setPulseSamples(10);
    settings.setPauseDelay(20);
    settings.setPauseSamples(pauseSamples);
    PArrangement arrangement;
    arrangement.setEriSettings(settings);
    arrangement.setHubsElectrodesPositions({{0, electrodes}});
    return arrangement;
}
