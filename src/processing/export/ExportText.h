#pragma once

#include "core/NoValue.h"
#include "processing/data/PData.h"

#include <QString>
#include <QTextStream>

#include <functional>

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

/// Also false for NaN, a chargeability computed from no pause block at all: the table leaves both empty.
inline bool hasChargeability(const PLine& line)
{
    return !isNoValue(line.chargeability());
}

/// Whether the line's stacked pause holds at least one sample; measured without pause samples, it holds none.
bool hasIpCurve(const PData& data, const PLine& line);

/// Whether the line's stacked pause holds a value at each of the first `samples` pause sample indices, so
/// that every IP window of those samples has a mean.
bool hasFullIpCurve(const PData& data, const PLine& line, quint16 samples);

/// Whether the file holds lines and every one of them passes `test`. A file that cannot hold a missing value
/// leaves out a quantity that one of its lines lacks, as if its option were off: a "nan" makes the outside
/// programs drop or refuse the row, resistivity and all.
bool everyWrittenLine(const PData& data, const std::function<bool(const PLine& line)>& written,
                      const std::function<bool(const PLine& line)>& test);

/// A spreadsheet cell: empty for a value that was not measured, so that a sheet never holds the no-value
/// mark or "nan" where nothing was measured.
inline QString cell(float value, int decimals)
{
    return valueText(value, decimals);
}

/// A spreadsheet cell in general notation, empty for a value that was not measured.
inline QString generalCell(float value)
{
    return isNoValue(value) ? QString() : general(double(value));
}

/// A stored name as one field of a row: a comma would start another field, and a line break or any other
/// control character would cut the row or hide in it, so each of them becomes a period or a blank.
QString nameField(QString name);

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
/// The IP columns of a file that cannot hold a missing value: present only when, besides, every line that
/// the file holds has its full decay curve.
IpColumns fullIpColumns(const PData& data, bool ipCurve,
                        const std::function<bool(const PLine& line)>& written);

/// The mean of the line's decay curve over a window; nan where the curve has no such sample.
float windowValue(const PData& data, const PLine& line, const QVector<quint16>& window);

QString timeStampText(const QDateTime& timeStamp);
