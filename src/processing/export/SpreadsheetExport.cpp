/*
 * Writes the lines of a project as two comma-separated tables, one through exportProsys and one
 * for spreadsheets through exportExcel. Both first ask exportContent which lines and which
 * optional columns the file gets, then print a caption row and walk data.lxLines() once, skipping
 * what content.written() refuses. Captions and rows test the same flags, so a column added to or
 * dropped from one must be changed in the other as well, or the fields shift. exportExcelFile is
 * exportExcel with a byte order mark in front, while a caller that needs bare text, such as the
 * clipboard copy, calls exportExcel itself.
 */
#include "processing/data/PHeaders.h"
#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"

#include <QObject>

namespace {

// The line key carries its group, which PData::groupOf extracts. A group that is not in the map
// yields a default pair and so an empty name.
QString groupName(const PData& data, quint32 lx)
{
    return data.gxGroupsNamesActives().value(PData::groupOf(lx)).first;
}

/// How the spreadsheet writes an attribute: counts as integers, volts and watts whole, the rest to the mm;
/// an empty cell for a value that was not measured.
QString excelField(const PLine& line, int id)
{
    switch (id) {
    case PHeaders::Timestamp:
        return timeStampText(line.timeStamp());
    case PHeaders::ReceiverChannel:
    case PHeaders::AHub:
    case PHeaders::AElectrode:
    case PHeaders::BHub:
    case PHeaders::BElectrode:
    case PHeaders::MHub:
    case PHeaders::MElectrode:
    case PHeaders::NHub:
    case PHeaders::NElectrode:
        // Channel, hub and electrode numbers come back from PHeaders::value as floating point; the
        // cast drops the fraction so that they print without decimals.
        return QString::number(qint64(PHeaders::value(line, id)));
    case PHeaders::OutputVoltage:
    case PHeaders::OutputPower:
        return cell(float(PHeaders::value(line, id)), 0);
    default:
        return cell(float(PHeaders::value(line, id)), 3);
    }
}

} // namespace

void exportProsys(const PData& data, QTextStream& out, bool chargeability, bool ipCurve, int ipWindowCount)
{
    const ExportContent content = exportContent(data, ProjectFormat::Prosys, chargeability, ipCurve);
    // From here on the flag means what is written, not what was asked for: exportContent may have
    // turned a requested column down, and both the caption row and the data rows must follow its
    // answer.
    chargeability = content.chargeability;
    const IpColumns& ip = content.ip;
    // The program takes no empty field: a transmitter value or deviation that some written line lacks is
    // left out as a column, as the chargeability is.
    const auto column = [&data, &content](float (PLine::*value)() const) {
        // The member pointer lets one lambda test four different attributes. A single written line
        // without a measured value makes the answer false and removes that column from the whole
        // table.
        return noWrittenLineLacks(data, content,
                                  [value](const PLine& line) { return isMeasured((line.*value)()); });
    };
    const bool voltage = column(&PLine::outputVoltage);
    const bool power = column(&PLine::outputPower);
    const bool outputResistance = column(&PLine::outputResistance);
    const bool deviation = column(&PLine::coefficientOfVariation);
    // Stays empty when no IP columns are written.
    QList<QVector<quint16>> windows;
    out << "#";
    // Twelve columns are four electrodes times three axes. The rows below fill 1 to 4 with the x
    // of A, B, M and N, 5 to 8 with their y and 9 to 12 with their z.
    for (int column = 1; column <= 12; ++column)
        out << ",Spa." << column;
    out << ",In" << (voltage ? ",Vab" : "") << (power ? ",Pab" : "") << (outputResistance ? ",Rab" : "")
        << ",Channel,Vp,Rho" << (chargeability ? ",M" : "") << (deviation ? ",Dev." : "") << ",Date,Name";
    if (ip.present) {
        // Each window is a list of pause sample indices. The captions count windows.size(), not
        // ipWindowCount, so they match the rows even if the two numbers differ.
        windows = ipWindows(ip.pauseSamples, quint16(ipWindowCount));
        out << ",Time,Mdly";
        for (int k = 1; k <= windows.size(); ++k)
            out << ",TM" << k;
        for (int k = 1; k <= windows.size(); ++k)
            out << ",M" << k;
    }
    out << lineEnd;

    // Counts written lines, not visited ones, so the numbers in the first column run without gaps
    // when lines are skipped.
    int row = 0;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        // Pointers into the line itself, valid as long as the data are not changed. The order A,
        // B, M, N fixes the order of the coordinates in all three loops below.
        const QVector3D* positions[] = {&line.aElectrodePosition(), &line.bElectrodePosition(),
                                        &line.mElectrodePosition(), &line.nElectrodePosition()};
        out << ++row;
        for (const QVector3D* position : positions)
            out << ',' << fixed(double(remoteCoordinate(position->x())), 3);
        for (const QVector3D* position : positions)
            out << ',' << fixed(double(remoteCoordinate(position->y())), 3);
        // Unlike x and y, the height does not go through remoteCoordinate.
        for (const QVector3D* position : positions)
            out << ',' << fixed(double(position->z()), 3);
        out << ',' << fixed(double(line.outputCurrent()), 3);
        if (voltage)
            out << ',' << fixed(double(line.outputVoltage()), 0);
        if (power)
            out << ',' << fixed(double(line.outputPower()), 0);
        // Scaled down by 1000: a stored 1500 is written as 1.500.
        if (outputResistance)
            out << ',' << fixed(double(line.outputResistance() / 1000), 3);
        out << ',' << line.receiverChannel() << ',' << fixed(double(line.inputVoltage()), 3) << ','
            << fixed(double(line.resistivity()), 3);
        if (chargeability)
            out << ',' << fixed(double(line.chargeability()), 3);
        if (deviation)
            out << ',' << fixed(double(line.coefficientOfVariation()), 3);
        out << ',' << timeStampText(line.timeStamp()) << ',' << nameField(groupName(data, entry.key()));
        if (ip.present) {
            const SEriSettings& settings = ip.settings;
            // The Time field is the pulse delay plus the length of the sampled pulse. With a delay
            // of 100, 200 samples and a period of 10 it is 100 + 200 * 10 = 2100. The pause delay
            // follows as Mdly.
            out << ','
                << general(double(float(settings.pulseDelay()) + float(settings.pulseSamples()) * ip.period))
                << ',' << settings.pauseDelay();
            // The width of a window is its sample count times the period, so 4 samples at a period
            // of 10 give 40. All widths come before all values, as in the captions.
            for (const QVector<quint16>& window : qAsConst(windows))
                out << ',' << general(double(float(window.size()) * ip.period));
            // The window value is taken relative to the input voltage and multiplied by 1000: 0.5
            // at an input voltage of 100 becomes 5.0000.
            for (const QVector<quint16>& window : qAsConst(windows))
                out << ',' << fixed(double(windowValue(data, line, window) / line.inputVoltage() * 1000), 4);
        }
        out << lineEnd;
    }
}

void exportExcel(const PData& data, QTextStream& out, bool ipCurve, const QSet<quint32>* lxs)
{
    const ExportContent content = exportContent(data, ProjectFormat::Excel, false, ipCurve, lxs);
    // The column follows the answer of exportContent, not the false handed to it in the call
    // above.
    const bool chargeability = content.chargeability;
    const IpColumns& ip = content.ip;
    QList<int> ids;
    // Relies on the ids from Timestamp to CoefficientOfVariation being consecutive; an id inserted
    // between them becomes a column of this table without further work.
    for (int id = PHeaders::Timestamp; id <= PHeaders::CoefficientOfVariation; ++id) {
        if (id != PHeaders::Chargeability || chargeability)
            ids << id;
    }

    const QMap<int, QString>& captions = PHeaders::captions();
    // Timestamp is the first id and is never dropped from the list, so testing for it is enough to
    // leave out the leading comma, here and in the rows.
    for (int id : qAsConst(ids))
        out << (id == PHeaders::Timestamp ? "" : ",") << captions.value(id);
    if (ip.present) {
        const QString pattern = QString("IP@%1%2 [%3]");
        for (int i = 0; i < ip.pauseSamples; ++i) {
            // The time of sample i counts from the end of the pulse delay setting for the pause:
            // with a pause delay of 20 and a period of 10, sample 3 is captioned with 20 + 3 * 10
            // = 50.
            const float time = float(ip.settings.pauseDelay()) + float(i) * ip.period;
            out << ',' << pattern.arg(general(double(time)), QObject::tr("msec"), QObject::tr("mV"));
        }
    }
    out << lineEnd;

    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        for (int id : qAsConst(ids))
            out << (id == PHeaders::Timestamp ? "" : ",") << excelField(line, id);
        if (ip.present) {
            // One cell per IP caption, empty where the curve has no such sample, so that every row has as
            // many fields as the header.
            const auto signal = data.sxInputVoltageSignals().constFind(line.sxInputVoltage());
            const QVector<float> curve = signal != data.sxInputVoltageSignals().cend()
                                             ? signal->reconstructedPauseSamples()
                                             : QVector<float>();
            for (int i = 0; i < ip.pauseSamples; ++i)
                out << ',' << (i < curve.size() ? cell(curve.at(i), 3) : QString());
        }
        out << lineEnd;
    }
}

void exportExcelFile(const PData& data, QTextStream& out, bool ipCurve)
{
    // Must be the first character of the file. Spreadsheet programs recognise Unicode text by it
    // and would otherwise tend to read captions and group names in a local code page.
    out << QChar(QChar::ByteOrderMark);
    exportExcel(data, out, ipCurve, nullptr);
}
