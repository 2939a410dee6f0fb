#include "core/Paths.h"
#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float surfaceDepth = 0.001F;
constexpr float remoteDistance = 99999;
constexpr float remoteStandIn = 16777216; // 2^24

bool sameIpSettings(const SEriSettings& a, const SEriSettings& b)
{
    return a.sixtySamplesPerSecond() == b.sixtySamplesPerSecond() && a.pauseDelay() == b.pauseDelay() &&
           a.pauseSamples() == b.pauseSamples();
}

} // namespace

bool commonEriSettings(const PData& data, SEriSettings& settings)
{
    // Compared once per arrangement: a project has few arrangements and many lines.
    const PData::Arrangements& arrangements = data.axArrangements();
    QSet<quint8> compared;
    bool found = false;
    SEriSettings first;
    for (const PLine& line : data.lxLines()) {
        if (!isExportable(line) || compared.contains(line.arrangement()))
            continue;
        compared.insert(line.arrangement());
        const SEriSettings current = arrangements.value(line.arrangement()).eriSettings();
        if (!found) {
            first = current;
            found = true;
        } else if (!sameIpSettings(first, current)) {
            return false;
        }
    }
    if (found)
        settings = first;
    return found;
}

QList<QVector<quint16>> ipWindows(quint16 samples, quint16 windows)
{
    QList<QVector<quint16>> result;
    if (samples == 0 || windows == 0)
        return result;
    const int width = samples / windows + (samples % windows != 0 ? 1 : 0);
    for (int first = 0; first < samples; first += width) {
        QVector<quint16> window;
        for (int index = first; index < std::min<int>(first + width, samples); ++index)
            window << quint16(index);
        result << window;
    }
    return result;
}

bool isOnSurface(const QVector3D& position)
{
    return position.z() < surfaceDepth;
}

float remoteCoordinate(float value)
{
    return std::fabs(value) > remoteDistance ? remoteStandIn : value;
}

float samplePeriod(const SEriSettings& settings)
{
    return settings.sixtySamplesPerSecond() ? 1000.0F / 60.0F : 20.0F;
}

IpColumns ipColumns(const PData& data, bool ipCurve)
{
    IpColumns columns;
    if (!ipCurve || !commonEriSettings(data, columns.settings))
        return columns;
    columns.present = true;
    columns.period = samplePeriod(columns.settings);
    columns.pauseSamples = std::max<quint16>(columns.settings.pauseSamples(), 1);
    return columns;
}

bool hasIpCurve(const PData& data, const PLine& line)
{
    const auto signal = data.sxInputVoltageSignals().constFind(line.sxInputVoltage());
    return signal != data.sxInputVoltageSignals().cend() && !signal->reconstructedPauseSamples().isEmpty();
}

bool hasFullIpCurve(const PData& data, const PLine& line, quint16 samples)
{
    const auto signal = data.sxInputVoltageSignals().constFind(line.sxInputVoltage());
    if (signal == data.sxInputVoltageSignals().cend())
        return false;
    const QVector<float>& curve = signal->reconstructedPauseSamples();
    if (curve.isEmpty() || curve.size() < samples)
        return false;
    return std::none_of(curve.cbegin(), curve.cbegin() + samples,
                        [](float value) { return isNoValue(value); });
}

bool everyWrittenLine(const PData& data, const std::function<bool(const PLine& line)>& written,
                      const std::function<bool(const PLine& line)>& test)
{
    bool any = false;
    for (const PLine& line : data.lxLines()) {
        if (!written(line))
            continue;
        if (!test(line))
            return false;
        any = true;
    }
    return any;
}

IpColumns fullIpColumns(const PData& data, bool ipCurve,
                        const std::function<bool(const PLine& line)>& written)
{
    IpColumns columns = ipColumns(data, ipCurve);
    if (columns.present) {
        const quint16 samples = columns.pauseSamples;
        columns.present = everyWrittenLine(data, written, [&data, samples](const PLine& line) {
            return hasFullIpCurve(data, line, samples);
        });
    }
    return columns;
}

QString nameField(QString name)
{
    for (QChar& c : name) {
        if (c == ',')
            c = '.';
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            c = ' ';
    }
    return name;
}

float windowValue(const PData& data, const PLine& line, const QVector<quint16>& window)
{
    const auto signal = data.sxInputVoltageSignals().constFind(line.sxInputVoltage());
    if (signal == data.sxInputVoltageSignals().cend())
        return std::numeric_limits<float>::quiet_NaN();
    const QVector<float>& curve = signal->reconstructedPauseSamples();
    float sum = 0;
    for (quint16 index : window) {
        if (index >= curve.size())
            return std::numeric_limits<float>::quiet_NaN();
        sum += curve.at(index);
    }
    return sum / float(window.size());
}

QString timeStampText(const QDateTime& timeStamp)
{
    // A date-time's own toString() writes the digits of the system's locale, which may not be ASCII.
    return QLocale::c().toString(timeStamp, dateTimeFormat(true));
}
