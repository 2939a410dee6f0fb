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

namespace {

/// The measuring settings of the lines that pass `test`, when they agree in sample rate, pause delay and
/// pause samples; false when they do not, or when no line passes.
bool commonSettings(const PData& data, const std::function<bool(quint32 lx, const PLine& line)>& test,
                    SEriSettings& settings)
{
    // Compared once per arrangement: a project has few arrangements and many lines.
    const PData::Arrangements& arrangements = data.axArrangements();
    QSet<quint8> compared;
    bool found = false;
    SEriSettings first;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (compared.contains(line.arrangement()) || !test(entry.key(), line))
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

} // namespace

bool commonEriSettings(const PData& data, SEriSettings& settings)
{
    return commonSettings(
        data, [](quint32, const PLine& line) { return isExportable(line); }, settings);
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
                        [](float value) { return !isMeasured(value); });
}

bool everyWrittenLine(const PData& data, const ExportContent& content,
                      const std::function<bool(const PLine& line)>& test)
{
    bool any = false;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        if (!content.written(entry.key(), entry.value()))
            continue;
        if (!test(entry.value()))
            return false;
        any = true;
    }
    return any;
}

bool noWrittenLineLacks(const PData& data, const ExportContent& content,
                        const std::function<bool(const PLine& line)>& test)
{
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        if (content.written(entry.key(), entry.value()) && !test(entry.value()))
            return false;
    }
    return true;
}

namespace {

bool isSpreadsheet(ProjectFormat format)
{
    return format == ProjectFormat::Excel;
}

bool takesSurfaceLinesOnly(ProjectFormat format)
{
    return format == ProjectFormat::Res2dinv || format == ProjectFormat::Res3dinv;
}

bool hasIpCurveColumns(ProjectFormat format)
{
    return format == ProjectFormat::Zondres2d || format == ProjectFormat::Prosys ||
           format == ProjectFormat::Excel;
}

/// Which lines get a row, and how many exportable lines the rule leaves out and why.
void chooseLines(const PData& data, ProjectFormat format, const QSet<quint32>* lxs, ExportContent& content)
{
    if (isSpreadsheet(format)) {
        // An empty cell is a value that was not measured, so every line keeps its row.
        content.written = [lxs](quint32 lx, const PLine& line) {
            return isExportable(line) && (!lxs || lxs->contains(lx));
        };
        return;
    }
    const bool surfaceOnly = takesSurfaceLinesOnly(format);
    content.written = [surfaceOnly](quint32, const PLine& line) {
        return isExportable(line) && hasResistivity(line) && (!surfaceOnly || isSurfaceLine(line));
    };
    for (const PLine& line : data.lxLines()) {
        if (!isExportable(line))
            continue;
        if (!hasResistivity(line))
            ++content.unmeasured;
        else if (surfaceOnly && !isSurfaceLine(line))
            ++content.buried;
    }
}

/// The IP columns: settings common to the lines that have a curve, and for a file that cannot hold a
/// missing value, a full curve on every line it writes.
void chooseIpCurve(const PData& data, ProjectFormat format, ExportContent& content)
{
    const bool spreadsheet = isSpreadsheet(format);
    bool any = false;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend() && !any; ++entry)
        any = content.written(entry.key(), entry.value()) && hasIpCurve(data, entry.value());
    if (!any)
        return;
    // The spreadsheet's settings are those of every exportable line, so that a copy of some lines has the
    // captions of the file.
    const auto withCurve = [&data, &content, spreadsheet](quint32 lx, const PLine& line) {
        return (spreadsheet ? isExportable(line) : content.written(lx, line)) && hasIpCurve(data, line);
    };
    IpColumns& ip = content.ip;
    if (!commonSettings(data, withCurve, ip.settings)) {
        content.ipSettingsDiffer = true;
        return;
    }
    ip.period = samplePeriod(ip.settings);
    ip.pauseSamples = std::max<quint16>(ip.settings.pauseSamples(), 1);
    ip.present = spreadsheet || everyWrittenLine(data, content, [&](const PLine& line) {
                     return hasFullCurveFor(data, format, line, ip.pauseSamples);
                 });
    content.ipCurveLeftOut = !ip.present;
}

} // namespace

bool hasFullCurveFor(const PData& data, ProjectFormat format, const PLine& line, quint16 samples)
{
    // PROSYS II writes the windows as parts of the input voltage, which a voltage of 0 cannot give.
    return hasFullIpCurve(data, line, samples) &&
           (format != ProjectFormat::Prosys || line.inputVoltage() != 0);
}

ExportContent exportContent(const PData& data, ProjectFormat format, bool chargeability, bool ipCurve,
                            const QSet<quint32>* lxs)
{
    ExportContent content;
    chooseLines(data, format, lxs, content);

    bool anyCharged = false;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend() && !anyCharged; ++entry)
        anyCharged = content.written(entry.key(), entry.value()) && hasChargeability(entry.value());
    if (isSpreadsheet(format)) {
        // The spreadsheet has no chargeability option: it has the column when a line has a value for it.
        content.chargeability = anyCharged;
    } else if (chargeability && anyCharged) {
        content.chargeability = everyWrittenLine(data, content, hasChargeability);
        content.chargeabilityLeftOut = !content.chargeability;
    }

    if (ipCurve && hasIpCurveColumns(format))
        chooseIpCurve(data, format, content);

    if (content.chargeabilityLeftOut || content.ipCurveLeftOut) {
        const quint16 samples = content.ip.pauseSamples;
        for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
            const PLine& line = entry.value();
            if (!content.written(entry.key(), line))
                continue;
            content.linesLacking +=
                int((content.chargeabilityLeftOut && !hasChargeability(line)) ||
                    (content.ipCurveLeftOut && !hasFullCurveFor(data, format, line, samples)));
        }
    }
    return content;
}

QString nameField(QString name)
{
    for (QChar& c : name) {
        if (c == ',')
            c = '.';
        else if (c == '"')
            c = '\'';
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
