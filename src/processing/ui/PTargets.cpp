#include "processing/ui/PTargets.h"

#include "processing/data/PHeaders.h"

const QMap<int, QString>& PTargets::targets()
{
    static const QMap<int, QString> map = [] {
        const QMap<int, QString>& names = PHeaders::names();
        QMap<int, QString> captions;
        captions.insert(Resistivity, QString("%1 [%2*%3]").arg(names.value(36), tr("Ohm"), tr("m")));
        captions.insert(Chargeability, QString("%1 [%2/%3]").arg(names.value(37), tr("mV"), tr("V")));
        captions.insert(CoefficientOfVariation, QString("%1 [%]").arg(names.value(38)));
        captions.insert(InputVoltage, QString("%1 [%2]").arg(names.value(35), tr("mV")));
        captions.insert(OutputCurrent, QString("%1 [%2]").arg(names.value(30), tr("mA")));
        captions.insert(OutputVoltage, QString("%1 [%2]").arg(names.value(31), tr("V")));
        captions.insert(OutputPower, QString("%1 [%2]").arg(names.value(32), tr("W")));
        return captions;
    }();
    return map;
}
