#pragma once

#include <QMap>
#include <QObject>

/// The quantities that the profiling pseudo-section can show, by key: 0 apparent resistivity (ohm-metres),
/// 1 apparent chargeability (mV/V).
class STargets : public QObject
{
    Q_OBJECT

public:
    static constexpr int resistivity = 0;
    static constexpr int chargeability = 1;

    /// Key to caption, translated when first asked for.
    static const QMap<int, QString>& targets();
};
