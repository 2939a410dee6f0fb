#pragma once

#include "core/NoValue.h"
#include "processing/data/PData.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <limits>

// Number texts and common line tests of the project exports.

inline constexpr char lineEnd[] = "\r\n";

/// Exactly `decimals` digits after the point; inf, -inf and nan as such.
inline QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

/// Six significant digits without trailing zeros, in exponent form below 1e-4 and from 1e6.
inline QString general(double value)
{
    return QString::number(value, 'g', 6);
}

inline bool isExportable(const PLine& line)
{
    return line.isActive() && line.isEnabled() && line.isInside();
}

/// mV / mA, without a test of the current.
inline float resistance(const PLine& line)
{
    return line.inputVoltage() / line.outputCurrent();
}

/// The chargeability as the files carry it. A line measured without pause samples holds the largest float
/// ("no value"); an inversion program would take that for a measured 3.4e38, so it is written as nan, the
/// text these files use for any value that could not be computed.
inline float writtenChargeability(const PLine& line)
{
    return line.chargeability() == std::numeric_limits<float>::max() ? std::numeric_limits<float>::quiet_NaN()
                                                                     : line.chargeability();
}

/// Also false for NaN, a chargeability computed from no pause block at all: the table leaves both empty.
inline bool hasChargeability(const PLine& line)
{
    return !isNoValue(line.chargeability());
}

/// Whether the line's stacked pause holds at least one sample; measured without pause samples, it holds none.
bool hasIpCurve(const PData& data, const PLine& line);

/// Whether any line that the file holds passes `test`. A quantity that no written line has is left out of a
/// file as if its option were off: a column of nothing but "nan" makes the outside programs drop every row.
bool anyWrittenLine(const PData& data, const std::function<bool(const PLine& line)>& written,
                    const std::function<bool(const PLine& line)>& test);

/// Whether any line that the file holds has a decay curve.
bool anyIpCurve(const PData& data, const std::function<bool(const PLine& line)>& written);

/// In ms: 1000/60 as a float, or 20.
float samplePeriod(const SEriSettings& settings);

/// The IP settings when the caller asks for IP columns and the lines agree on them.
struct IpColumns
{
    bool present = false;
    SEriSettings settings;
    float period = 0;
    quint16 pauseSamples = 1; ///< 0 is taken as 1.
};
IpColumns ipColumns(const PData& data, bool ipCurve);

/// The mean of the line's decay curve over a window; nan where the curve has no such sample.
float windowValue(const PData& data, const PLine& line, const QVector<quint16>& window);

QString timeStampText(const QDateTime& timeStamp);
