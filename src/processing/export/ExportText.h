#pragma once

#include "core/NoValue.h"
#include "processing/data/PData.h"
#include "processing/export/ProjectExports.h"

#include <QString>
#include <QTextStream>

#include <cmath>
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

/// Whether a value can be written as a number: neither NaN nor the no-value mark, which say that it was not
/// measured, nor an infinity, which a division by a current of 0 gives.
inline bool isMeasured(float value)
{
    return !isNoValue(value) && std::isfinite(value);
}

/// mV / mA, without a test of the current.
inline float resistance(const PLine& line)
{
    return line.inputVoltage() / line.outputCurrent();
}

/// Whether the line's resistivity, and the resistance that the inversion files write for it, were measured.
inline bool hasResistivity(const PLine& line)
{
    return isMeasured(line.resistivity()) && isMeasured(line.inputVoltage()) &&
           isMeasured(line.outputCurrent()) && isMeasured(resistance(line));
}

/// Also false for NaN, a chargeability computed from no pause block at all: the table leaves both empty.
inline bool hasChargeability(const PLine& line)
{
    return isMeasured(line.chargeability());
}

inline bool isSurfaceLine(const PLine& line)
{
    return isOnSurface(line.aElectrodePosition()) && isOnSurface(line.bElectrodePosition()) &&
           isOnSurface(line.mElectrodePosition()) && isOnSurface(line.nElectrodePosition());
}

/// Whether the line's stacked pause holds at least one sample; measured without pause samples, it holds none.
bool hasIpCurve(const PData& data, const PLine& line);

/// Whether the line's stacked pause holds a value at each of the first `samples` pause sample indices, so
/// that every IP window of those samples has a mean.
bool hasFullIpCurve(const PData& data, const PLine& line, quint16 samples);

/// `hasFullIpCurve` as the format needs it to write the line's windows.
bool hasFullCurveFor(const PData& data, ProjectFormat format, const PLine& line, quint16 samples);

/// Whether the file holds lines and every one of them passes `test`.
bool everyWrittenLine(const PData& data, const ExportContent& content,
                      const std::function<bool(const PLine& line)>& test);

/// Whether no line of the file fails `test`; also true for a file without lines.
bool noWrittenLineLacks(const PData& data, const ExportContent& content,
                        const std::function<bool(const PLine& line)>& test);

/// A spreadsheet cell: empty for a value that was not measured or cannot be a number, so that a sheet never
/// holds the no-value mark, "nan" or "inf" where nothing was measured.
inline QString cell(float value, int decimals)
{
    return isMeasured(value) ? fixed(double(value), decimals) : QString();
}

/// A spreadsheet cell in general notation, empty for a value that was not measured.
inline QString generalCell(float value)
{
    return isMeasured(value) ? general(double(value)) : QString();
}

/// A stored name as one field of a row: a comma would start another field, a double quote would open a
/// quoted field that swallows the rows after it, and a line break or any other control character would cut
/// the row or hide in it, so each of them becomes a period, a single quote or a blank.
QString nameField(QString name);

/// In ms: 1000/60 as a float, or 20.
float samplePeriod(const SEriSettings& settings);

/// The mean of the line's decay curve over a window; nan where the curve has no such sample.
float windowValue(const PData& data, const PLine& line, const QVector<quint16>& window);

QString timeStampText(const QDateTime& timeStamp);
