// Every project export read back the way the program it is written for reads it. Each reader below follows
// the format's public description, not our writers, so that a mistake shared by writer and test cannot hide.

#include "ExportFixtures.h"
#include "core/storage/Streams.h"
#include "processing/data/PData.h"
#include "processing/data/PHeaders.h"
#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"
#include "support/Bytes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTextCodec>
#include <QTextStream>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr quint32 lx(quint8 gx, quint32 n)
{
    return quint32(gx) << 24 | n;
}

constexpr float remote = 999999;

/// Which lines were measured with pause samples: none (the default settings), all, or only the first.
enum class Ip { None, All, Mixed };

/// One arrangement of three lines: a surface Wenner line, a pole-dipole line with B remote, and a line of the
/// second group whose potential electrodes are buried 12.5 m deep. A line measured without pause samples has
/// the no-value chargeability and an empty decay curve.
PData project(Ip ip)
{
    struct Values
    {
        quint32 lx;
        quint8 electrodes[4];
        QVector3D positions[4];
        float inputVoltage;
        float outputCurrent;
        float chargeability;
    };
    const Values values[] = {
        {lx(0, 1), {1, 4, 2, 3}, {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 10, 100, 12.5F},
        {lx(0, 2), {2, 9, 3, 4}, {{1, 0, 0}, {remote, 0, 0}, {2, 0, 0}, {3, 0, 0}}, -5, 50, 3},
        {lx(1, 3), {1, 4, 5, 6}, {{0, 0, 0}, {3, 0, 0}, {1, 0, 12.5F}, {2, 0, 12.5F}}, 20, 100, 7},
    };

    PData data;
    PData::Lines lines;
    PData::Signals signalMap;
    QMap<quint8, QVector3D> electrodes;
    quint32 sx = 0;
    for (const Values& value : values) {
        const bool measured = ip == Ip::All || (ip == Ip::Mixed && sx == 0);
        ++sx;
        lines.insert(value.lx, exportedLine(value.electrodes, value.positions,
                                            {value.inputVoltage, value.outputCurrent, 100, 10, 1000, 2,
                                             measured ? value.chargeability : FLT_MAX, 0.5F},
                                            sx));
        for (int i = 0; i < 4; ++i)
            electrodes.insert(value.electrodes[i], value.positions[i]);
        signalMap.insert(sx, decaySignal(measured ? QVector<float>{4, 3, 2, 1} : QVector<float>()));
    }
    data.setLxLines(lines);
    data.setSxInputVoltageSignals(signalMap);
    data.setGxGroupsNamesActives({{0, {"North", true}}, {1, {"Borehole", true}}});

    data.setAxArrangements({{0, arrangement(ip == Ip::None ? 0 : 4, electrodes)}});
    return data;
}

/// The bytes of a file as the processing window writes it: through a UTF-8 text stream.
QByteArray fileBytes(const std::function<void(QTextStream&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream out(&buffer);
    setUtf8Codec(&out);
    write(out);
    out.flush();
    return bytes;
}

/// A reader's answer to a file it refuses.
template <class Result>
Result refused(const QString& error)
{
    Result result;
    result.error = error;
    return result;
}

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The lines of a text file whose lines all end with CR LF.
std::optional<QStringList> crlfLines(const QString& text)
{
    if (!text.endsWith("\r\n"))
        return std::nullopt;
    QStringList lines = text.left(text.size() - 2).split("\r\n");
    for (const QString& line : qAsConst(lines)) {
        if (line.contains('\n') || line.contains('\r'))
            return std::nullopt;
    }
    return lines;
}

QStringList fields(const QString& line)
{
    return line.split(' ', Qt::SkipEmptyParts);
}

// --- The unified data format: sensor count, "# " token line, sensors, data count, token line, data. A datum
// with a value that is not a number is invalid and dropped; indices count from 1, 0 is "no electrode". Its z
// is the height, positive upwards.

struct UnifiedData
{
    QString error;
    QStringList sensorTokens;
    QStringList dataTokens;
    QList<QMap<QString, double>> sensors;
    QList<QMap<QString, double>> data; ///< The valid ones.
    int dropped = 0;
};

/// A counted block of token rows, the shape of both parts of the format: a line with the count, a "#" line of
/// tokens, then that many rows of one field per token.
struct TokenRows
{
    QString error;
    QStringList tokens;
    QList<QStringList> rows;
};

/// Reads the block that begins at line `at` and leaves `at` after it. Refused with `header` when the count or
/// the token line is wrong, with `row` and the row's number (from 1) when a row has another number of fields.
TokenRows tokenRows(const QStringList& lines, int& at, const QString& header, const QString& row)
{
    const auto next = [&]() -> std::optional<QString> {
        if (at >= lines.size())
            return std::nullopt;
        return lines.at(at++);
    };
    const std::optional<QString> countLine = next();
    const std::optional<QString> tokenLine = next();
    bool ok = false;
    const int count = countLine ? countLine->trimmed().toInt(&ok) : 0;
    if (!ok || count < 0 || !tokenLine || !tokenLine->startsWith('#'))
        return refused<TokenRows>(header);
    TokenRows block;
    block.tokens = fields(tokenLine->mid(1));
    for (int i = 0; i < count; ++i) {
        const std::optional<QString> line = next();
        const QStringList values = line ? fields(*line) : QStringList();
        if (values.size() != block.tokens.size())
            return refused<TokenRows>(row + " " + QString::number(i + 1));
        block.rows << values;
    }
    return block;
}

UnifiedData readUnified(const QString& text)
{
    UnifiedData result;
    const std::optional<QStringList> lines = crlfLines(text);
    if (!lines)
        return refused<UnifiedData>("line ends");
    int at = 0;

    const TokenRows sensors = tokenRows(*lines, at, "sensor header", "sensor");
    if (!sensors.error.isEmpty())
        return refused<UnifiedData>(sensors.error);
    result.sensorTokens = sensors.tokens;
    for (const QStringList& values : sensors.rows) {
        QMap<QString, double> sensor;
        for (int k = 0; k < values.size(); ++k) {
            const std::optional<double> value = number(values.at(k));
            if (!value)
                return refused<UnifiedData>("sensor position " + values.at(k));
            sensor.insert(sensors.tokens.at(k), *value);
        }
        result.sensors << sensor;
    }

    const TokenRows data = tokenRows(*lines, at, "data header", "datum");
    if (!data.error.isEmpty())
        return refused<UnifiedData>(data.error);
    result.dataTokens = data.tokens;
    for (const QStringList& values : data.rows) {
        QMap<QString, double> datum;
        bool valid = true;
        for (int k = 0; k < values.size(); ++k) {
            const std::optional<double> value = number(values.at(k));
            valid = valid && value.has_value();
            datum.insert(data.tokens.at(k), value.value_or(0));
        }
        for (const char* electrode : {"a", "b", "m", "n"}) {
            const double index = datum.value(electrode);
            if (index < 0 || index > sensors.rows.size() || index != std::floor(index))
                return refused<UnifiedData>("electrode index");
        }
        if (valid)
            result.data << datum;
        else
            ++result.dropped;
    }
    if (at != lines->size())
        return refused<UnifiedData>("text after the data");
    return result;
}

// --- The general array (type 11) of the 2-D inversion program: title, unit spacing, 11, sub-array type,
// measurement-type caption and flag, data count, x-location type, IP flag (1 brings the IP name, unit and
// "delay, integration time"), then per datum the electrode count, each electrode's x and z, the value and,
// with IP, the chargeability; after the data the topography flag (0, none) and three closing zeros.

struct Datum
{
    QList<QList<double>> electrodes; ///< Their coordinates, as written.
    double value = 0;
    std::optional<double> ip;
};

struct GeneralArray
{
    QString error;
    double spacing = 0; ///< The unit spacing; in 3-D, the x spacing.
    double ySpacing = 0;
    bool ip = false;
    QList<Datum> data;
};

/// One datum line: the electrode count (1 to 4), `coordinates` numbers for each electrode, the value and,
/// with `ip`, the chargeability.
std::optional<Datum> generalArrayDatum(const QString& line, int coordinates, bool ip)
{
    const QStringList values = fields(line);
    bool ok = false;
    const int count = values.value(0).toInt(&ok);
    if (!ok || count < 1 || count > 4 || values.size() != 1 + count * coordinates + 1 + (ip ? 1 : 0))
        return std::nullopt;
    Datum datum;
    QList<double> numbers;
    for (int k = 1; k < values.size(); ++k) {
        const std::optional<double> value = number(values.at(k));
        if (!value)
            return std::nullopt;
        numbers << *value;
    }
    for (int e = 0; e < count; ++e)
        datum.electrodes << numbers.mid(e * coordinates, coordinates);
    datum.value = numbers.at(count * coordinates);
    if (ip)
        datum.ip = numbers.last();
    return datum;
}

/// Reads `count` data lines from `at` on, two coordinates an electrode, and leaves `at` after them. The error
/// names the first line that is not a datum.
std::optional<QString> readData(const QStringList& l, int& at, int count, GeneralArray& result)
{
    for (int i = 0; i < count; ++i, ++at) {
        const std::optional<Datum> datum =
            at < l.size() ? generalArrayDatum(l.at(at), 2, result.ip) : std::nullopt;
        if (!datum)
            return "datum " + QString::number(i + 1);
        result.data << *datum;
    }
    return std::nullopt;
}

GeneralArray readRes2dinv(const QString& text)
{
    const std::optional<QStringList> lines = crlfLines(text);
    if (!lines || lines->size() < 9)
        return refused<GeneralArray>("header");
    GeneralArray result;
    const QStringList& l = *lines;
    const std::optional<double> spacing = number(l.at(1));
    bool countOk = false;
    const int count = l.at(6).toInt(&countOk);
    if (!spacing || l.at(2) != "11" || l.at(3) != "0" || !l.at(4).startsWith("Type of measurement") ||
        (l.at(5) != "0" && l.at(5) != "1") || !countOk || l.at(7).isEmpty() ||
        (l.at(8) != "0" && l.at(8) != "1"))
        return refused<GeneralArray>("header");
    result.spacing = *spacing;
    result.ip = l.at(8) == "1";
    int at = 9;
    if (result.ip) {
        if (l.size() < at + 3 || !l.at(at + 2).contains(','))
            return refused<GeneralArray>("IP header");
        at += 3;
    }
    if (const std::optional<QString> error = readData(l, at, count, result))
        return refused<GeneralArray>(*error);
    if (at >= l.size() || l.at(at) != "0")
        return refused<GeneralArray>("topography flag");
    // The flag is followed by the three closing zeros, and the file ends there.
    const QStringList closing = l.mid(at + 1);
    if (closing != QStringList{"0", "0", "0"})
        return refused<GeneralArray>("closing zeros");
    return result;
}

/// The 3-D program's general array: title, nx, ny, x and y spacing, 11, 0, the measurement-type caption and
/// flag, the data count, an optional "IP present" block, then per datum the electrode count, each electrode's
/// x and y, the value and, with IP, the chargeability. Zeros may close the file.
GeneralArray readRes3dinv(const QString& text)
{
    const std::optional<QStringList> lines = crlfLines(text);
    if (!lines || lines->size() < 10)
        return refused<GeneralArray>("header");
    const QStringList& l = *lines;
    GeneralArray result;
    bool countOk = false;
    const int count = l.at(9).toInt(&countOk);
    if (!number(l.at(1)) || !number(l.at(2)) || !number(l.at(3)) || !number(l.at(4)) || l.at(5) != "11" ||
        l.at(6) != "0" || !l.at(7).startsWith("Type of measurement") || !countOk)
        return refused<GeneralArray>("header");
    result.spacing = *number(l.at(3));
    result.ySpacing = *number(l.at(4));
    int at = 10;
    result.ip = at < l.size() && l.at(at) == "IP present";
    if (result.ip) {
        if (l.size() < at + 4 || !l.at(at + 3).contains(','))
            return refused<GeneralArray>("IP header");
        at += 4;
    }
    if (const std::optional<QString> error = readData(l, at, count, result))
        return refused<GeneralArray>(*error);
    for (; at < l.size(); ++at) {
        if (l.at(at) != "0")
            return refused<GeneralArray>("after the data");
    }
    return result;
}

// --- Tables with a header line: the 2-D program's blank-separated table (an optional "time_#chann" line, the
// column names, "*" for a remote electrode's position), and the comma-separated tables of the 1-D program and
// the spreadsheet. Every row has a field per column.

struct Table
{
    QString error;
    QStringList columns;
    QList<QMap<QString, QString>> rows;
};

Table readTable(const QStringList& lines, const std::function<QStringList(const QString&)>& split,
                const std::function<bool(const QString& column, const QString& field)>& readable)
{
    Table table;
    if (lines.isEmpty())
        return refused<Table>("no header");
    table.columns = split(lines.first());
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList values = split(lines.at(i));
        if (values.size() != table.columns.size())
            return refused<Table>(QString("row %1 has %2 fields for %3 columns")
                                      .arg(i)
                                      .arg(values.size())
                                      .arg(table.columns.size()));
        QMap<QString, QString> row;
        for (int k = 0; k < values.size(); ++k) {
            if (!readable(table.columns.at(k), values.at(k)))
                return refused<Table>(
                    QString("row %1, %2: %3").arg(i).arg(table.columns.at(k), values.at(k)));
            row.insert(table.columns.at(k), values.at(k));
        }
        table.rows << row;
    }
    return table;
}

Table readZondres2d(const QString& text)
{
    std::optional<QStringList> lines = crlfLines(text);
    if (!lines)
        return refused<Table>("line ends");
    if (!lines->isEmpty() && lines->first().startsWith("time_#chann")) {
        for (const QString& time : fields(lines->takeFirst()).mid(1)) {
            if (!number(time))
                return refused<Table>("time " + time);
        }
    }
    const QStringList positions = {"C1", "C2", "P1", "P2"};
    return readTable(*lines, fields, [&](const QString& column, const QString& field) {
        return number(field) || (positions.contains(column) && field == "*");
    });
}

Table readProsys(const QString& text)
{
    const std::optional<QStringList> lines = crlfLines(text);
    if (!lines)
        return refused<Table>("line ends");
    return readTable(
        *lines, [](const QString& line) { return line.split(','); },
        [](const QString& column, const QString& field) {
            return column == "Date" || column == "Name" || number(field).has_value();
        });
}

/// The spreadsheet program takes a CSV as UTF-8 only after the byte-order mark; otherwise in the 8-bit code
/// page of the system, here the Cyrillic one. An empty field is an empty cell.
Table readSpreadsheet(const QByteArray& bytes)
{
    const QByteArray mark("\xEF\xBB\xBF");
    const QString text = bytes.startsWith(mark) ? QString::fromUtf8(bytes.mid(mark.size()))
                                                : QTextCodec::codecForName("Windows-1251")->toUnicode(bytes);
    const std::optional<QStringList> lines = crlfLines(text);
    if (!lines)
        return refused<Table>("line ends");
    return readTable(
        *lines, [](const QString& line) { return line.split(','); },
        [](const QString& column, const QString& field) {
            return column == "TS" || field.isEmpty() || number(field).has_value();
        });
}

// --- The electrode and data blocks of the 3-D program: declarations "#name= column", an electrode block of
// cable, id, x, y, z (elevation) and type, and a data block naming its electrodes by cable and id; a column
// declared -1 is not there.

struct ErtlabData
{
    QString error;
    QMap<QPair<int, int>, QVector3D> electrodes;
    QList<QMap<QString, double>> data;
    bool ip = false;
};

ErtlabData readErtlab(const QString& text)
{
    const std::optional<QStringList> lines = crlfLines(text);
    if (!lines)
        return refused<ErtlabData>("line ends");
    ErtlabData result;
    QMap<QString, int> columns;
    enum { Declarations, Electrodes, Data, Done } part = Declarations;
    for (const QString& line : *lines) {
        if (line == "#elec_start" || line == "#data_start") {
            part = line == "#elec_start" ? Electrodes : Data;
            continue;
        }
        if (line == "#elec_end" || line == "#data_end") {
            part = line == "#elec_end" ? Declarations : Done;
            continue;
        }
        if (line.isEmpty())
            continue;
        if (part == Declarations) {
            const int equals = line.indexOf("= ");
            bool ok = false;
            const int column = line.mid(equals + 2).toInt(&ok);
            if (!line.startsWith('#') || equals < 0 || !ok)
                return refused<ErtlabData>("declaration " + line);
            columns.insert(line.mid(1, equals - 1), column);
            continue;
        }
        if (part == Done)
            return refused<ErtlabData>("after the data");
        const QStringList values = fields(line);
        const auto field = [&](const QString& name) -> std::optional<double> {
            const int column = columns.value(name, -1);
            return column >= 1 && column <= values.size() ? number(values.at(column - 1)) : std::nullopt;
        };
        if (part == Electrodes) {
            const auto cable = field("elec_cable_col");
            const auto id = field("elec_id_col");
            const auto x = field("elec_x_col");
            const auto y = field("elec_y_col");
            const auto z = field("elec_z_col");
            if (!cable || !id || !x || !y || !z || !field("elec_type_col"))
                return refused<ErtlabData>("electrode " + line);
            result.electrodes.insert({int(*cable), int(*id)}, QVector3D(float(*x), float(*y), float(*z)));
            continue;
        }
        QMap<QString, double> datum;
        for (const char* name : {"data_id_col", "data_a_cable_col", "data_a_elec_col", "data_b_cable_col",
                                 "data_b_elec_col", "data_m_cable_col", "data_m_elec_col", "data_n_cable_col",
                                 "data_n_elec_col", "data_res_col", "data_i_curr_col"}) {
            const auto value = field(name);
            if (!value)
                return refused<ErtlabData>(QString("datum %1: %2").arg(line, name));
            datum.insert(name, *value);
        }
        if (columns.value("data_std_res_col", -1) != -1) {
            const auto deviation = field("data_std_res_col");
            if (!deviation)
                return refused<ErtlabData>("deviation of " + line);
            datum.insert("data_std_res_col", *deviation);
        }
        for (const char* electrode : {"a", "b", "m", "n"}) {
            const QPair<int, int> key(int(datum.value(QString("data_%1_cable_col").arg(electrode))),
                                      int(datum.value(QString("data_%1_elec_col").arg(electrode))));
            if (!result.electrodes.contains(key))
                return refused<ErtlabData>("unknown electrode in " + line);
        }
        if (columns.value("data_ip_wind_col", -1) != -1) {
            const auto ip = field("data_ip_wind_col");
            if (!ip)
                return refused<ErtlabData>("chargeability of " + line);
            datum.insert("ip", *ip);
        }
        result.data << datum;
    }
    if (part != Done)
        return refused<ErtlabData>("no data block");
    result.ip = columns.value("data_ip_wind_col", -1) != -1;
    return result;
}

QString text(const std::function<void(QTextStream&)>& write)
{
    return QString::fromUtf8(fileBytes(write));
}

const char* name(Ip ip)
{
    switch (ip) {
    case Ip::None:
        return "without IP";
    case Ip::All:
        return "with IP";
    default:
        return "with IP on one line";
    }
}

/// Every project: with the options on, a file that cannot hold a missing value takes the mixed project as if
/// they were off.
constexpr Ip everyProject[] = {Ip::None, Ip::All, Ip::Mixed};

} // namespace

TEST(ExportReaders, UnifiedDataFormatTakesEveryMeasurementWithElectrodesBelowGroundAsNegativeHeights)
{
    for (Ip ip : everyProject) {
        const PData data = project(ip);
        for (bool threeD : {false, true}) {
            const UnifiedData read =
                readUnified(text([&](QTextStream& out) { exportBert(data, out, true, false, threeD); }));
            EXPECT_EQ(read.error, "") << name(ip);
            if (!read.error.isEmpty())
                continue;
            EXPECT_EQ(read.sensorTokens, threeD ? QStringList({"x", "y", "z"}) : QStringList({"x", "z"}));
            EXPECT_EQ(read.dataTokens, ip == Ip::All ? QStringList({"a", "b", "m", "n", "R", "ip"})
                                                     : QStringList({"a", "b", "m", "n", "R"}))
                << name(ip);
            EXPECT_EQ(read.dropped, 0) << name(ip);
            EXPECT_EQ(read.data.size(), 3) << name(ip);
            // A B M N of the first line, then M and N of the buried one; the remote B is not a sensor.
            EXPECT_EQ(read.sensors.size(), 6);
            if (read.data.size() != 3 || read.sensors.size() != 6)
                continue;
            const double heights[] = {0, 0, 0, 0, -12.5, -12.5};
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(read.sensors.at(i).value("z"), heights[i]) << "sensor " << i + 1;
            EXPECT_EQ(read.sensors.at(1).value("x"), 3);
            const QList<double> expected[] = {
                {1, 2, 3, 4, 0.1, 12.5}, {3, 0, 4, 2, -0.1, 3}, {1, 2, 5, 6, 0.2, 7}};
            for (int i = 0; i < 3; ++i) {
                const QMap<QString, double>& datum = read.data.at(i);
                EXPECT_EQ((QList<double>{datum["a"], datum["b"], datum["m"], datum["n"], datum["R"]}),
                          expected[i].mid(0, 5));
                if (ip == Ip::All) {
                    EXPECT_EQ(datum.value("ip"), expected[i].at(5));
                }
            }
        }
    }
}

TEST(ExportReaders, GeneralArraysTakeTheSurfaceLinesAndTheirChargeabilityOnlyWhenMeasured)
{
    for (Ip ip : everyProject) {
        const PData data = project(ip);
        const GeneralArray twoD =
            readRes2dinv(text([&](QTextStream& out) { exportRes2dinv(data, out, "Line", true, false); }));
        const GeneralArray threeD =
            readRes3dinv(text([&](QTextStream& out) { exportRes3dinv(data, out, "Line", true); }));
        for (const GeneralArray* read : {&twoD, &threeD}) {
            EXPECT_EQ(read->error, "") << name(ip) << (read == &twoD ? " 2-D" : " 3-D");
            if (!read->error.isEmpty())
                continue;
            EXPECT_EQ(read->ip, ip == Ip::All);
            EXPECT_EQ(read->data.size(), 2) << "the buried line is left out";
            if (read->data.size() != 2)
                continue;
            EXPECT_EQ(read->data.at(0).electrodes, (QList<QList<double>>{{0, 0}, {3, 0}, {1, 0}, {2, 0}}));
            EXPECT_EQ(read->data.at(0).value, 0.1);
            EXPECT_EQ(read->data.at(1).electrodes.size(), 3) << "the remote B is left out";
            EXPECT_EQ(read->data.at(1).value, -0.1);
            if (ip == Ip::All) {
                EXPECT_EQ(read->data.at(1).ip, 3);
            }
        }
        if (twoD.error.isEmpty()) {
            EXPECT_EQ(twoD.spacing, 1);
        }
        // Every electrode at y 0: the y spacing is that of x, square cells.
        if (threeD.error.isEmpty()) {
            EXPECT_EQ(threeD.spacing, 1);
            EXPECT_EQ(threeD.ySpacing, 1);
        }
    }
    // A file with no datum is closed in the same way.
    EXPECT_EQ(readRes2dinv(text([](QTextStream& out) {
                  exportRes2dinv(PData(), out, "Line", false, false);
              })).error,
              "");
}

TEST(ExportReaders, TheBlankSeparatedTableHasANumberInEveryFieldAndChargeabilityOnlyWhenMeasured)
{
    for (Ip ip : everyProject) {
        const Table read = readZondres2d(
            text([&](QTextStream& out) { exportZondres2d(project(ip), out, true, true, 2, false); }));
        EXPECT_EQ(read.error, "") << name(ip);
        if (!read.error.isEmpty())
            continue;
        EXPECT_EQ(read.columns.contains("Eta_a"), ip == Ip::All) << name(ip);
        EXPECT_EQ(read.columns.contains("ipi1"), ip == Ip::All) << name(ip);
        EXPECT_EQ(read.rows.size(), 3);
        if (read.rows.size() != 3)
            continue;
        EXPECT_EQ(read.rows.at(1).value("C2"), "*");
        EXPECT_EQ(read.rows.at(2).value("P1z"), "12.500") << "the program takes depths";
        EXPECT_EQ(number(read.rows.at(2).value("S_Res")), 0.2);
        if (ip == Ip::All) {
            EXPECT_EQ(number(read.rows.at(0).value("Eta_a")), 1.25);
            EXPECT_EQ(number(read.rows.at(0).value("ipi1")), 3.5);
        }
    }
}

TEST(ExportReaders, TheCommaSeparatedTableHasANumberInEveryFieldAndChargeabilityOnlyWhenMeasured)
{
    for (Ip ip : everyProject) {
        const Table read =
            readProsys(text([&](QTextStream& out) { exportProsys(project(ip), out, true, true, 2); }));
        EXPECT_EQ(read.error, "") << name(ip);
        if (!read.error.isEmpty())
            continue;
        EXPECT_EQ(read.columns.contains("M"), ip == Ip::All) << name(ip);
        EXPECT_EQ(read.columns.contains("M1"), ip == Ip::All) << name(ip);
        EXPECT_EQ(read.rows.size(), 3);
        if (read.rows.size() != 3)
            continue;
        EXPECT_EQ(read.rows.at(1).value("Spa.2"), "16777216.000");
        EXPECT_EQ(read.rows.at(2).value("Spa.11"), "12.500");
        EXPECT_EQ(read.rows.at(2).value("Name"), "Borehole");
        if (ip == Ip::All) {
            EXPECT_EQ(number(read.rows.at(0).value("M")), 12.5);
            EXPECT_EQ(number(read.rows.at(0).value("M1")), 350);
        }
    }
}

TEST(ExportReaders, TheSpreadsheetHasACellForEveryCaptionAndNoTextInANumberColumn)
{
    for (Ip ip : everyProject) {
        const Table read =
            readSpreadsheet(fileBytes([&](QTextStream& out) { exportExcelFile(project(ip), out, true); }));
        EXPECT_EQ(read.error, "") << name(ip);
        if (!read.error.isEmpty())
            continue;
        // A spreadsheet keeps a quantity that some lines lack, with an empty cell on their rows.
        EXPECT_EQ(read.columns.contains("CH [mV/V]"), ip != Ip::None) << name(ip);
        EXPECT_EQ(read.columns.contains("IP@20msec [mV]"), ip != Ip::None) << name(ip);
        EXPECT_EQ(read.rows.size(), 3);
        if (read.rows.size() != 3)
            continue;
        EXPECT_EQ(read.rows.at(2).value("MZ [m]"), "12.500");
        EXPECT_EQ(number(read.rows.at(0).value("IV [mV]")), 10);
        EXPECT_EQ(number(read.rows.at(2).value("RE [Ohm*m]")), 2);
        if (ip != Ip::None) {
            EXPECT_EQ(number(read.rows.at(0).value("CH [mV/V]")), 12.5);
            EXPECT_EQ(number(read.rows.at(0).value("IP@80msec [mV]")), 1);
        }
        if (ip == Ip::Mixed) {
            EXPECT_EQ(read.rows.at(1).value("CH [mV/V]"), "");
            EXPECT_EQ(read.rows.at(2).value("IP@80msec [mV]"), "");
        }
    }

    // Settings of no pause samples, yet one decay curve: one IP column, and a cell in it on every row.
    PData data = project(Ip::None);
    data.setSxInputVoltageSignals(project(Ip::Mixed).sxInputVoltageSignals());
    const Table read =
        readSpreadsheet(fileBytes([&](QTextStream& out) { exportExcelFile(data, out, true); }));
    EXPECT_EQ(read.error, "");
    // No line has a chargeability: the attributes from the time stamp on, without CH, then one IP column.
    EXPECT_EQ(read.columns.mid(PHeaders::Chargeability - PHeaders::Timestamp),
              (QStringList{"CV [%]", "IP@20msec [mV]"}));
    EXPECT_EQ(read.rows.value(0).value("IP@20msec [mV]"), "4.000");
    EXPECT_EQ(read.rows.value(1).value("IP@20msec [mV]"), "");
}

TEST(ExportReaders, ElectrodeBlocksNameEveryElectrodeOfTheDataAtItsElevation)
{
    for (Ip ip : everyProject) {
        const ErtlabData read =
            readErtlab(text([&](QTextStream& out) { exportErtlab(project(ip), out, true); }));
        EXPECT_EQ(read.error, "") << name(ip);
        if (!read.error.isEmpty())
            continue;
        EXPECT_EQ(read.ip, ip == Ip::All);
        EXPECT_EQ(read.electrodes.size(), 7);
        EXPECT_EQ(read.electrodes.value({1, 5}), QVector3D(1, 0, -12.5F));
        EXPECT_EQ(read.data.size(), 3);
        if (read.data.size() != 3)
            continue;
        EXPECT_EQ(read.data.at(1).value("data_res_col"), -0.1);
        if (ip == Ip::All) {
            EXPECT_EQ(read.data.at(2).value("ip"), 7);
        }
    }
}

namespace {

/// Russian for the one unit word of the IP captions that has no digits or Latin letters.
class CyrillicUnits : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        return QByteArray(context) == "QObject" && QByteArray(sourceText) == "msec" ? QString::fromUtf8("мс")
                                                                                    : QString();
    }
};

} // namespace

TEST(ExportReaders, TheSpreadsheetReadsTranslatedCaptionsAsWritten)
{
    CyrillicUnits russian;
    QCoreApplication::installTranslator(&russian);
    const Table read =
        readSpreadsheet(fileBytes([](QTextStream& out) { exportExcelFile(project(Ip::All), out, true); }));
    QCoreApplication::removeTranslator(&russian);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.columns.mid(PHeaders::Count - PHeaders::Timestamp),
              (QStringList{QString::fromUtf8("IP@20мс [mV]"), QString::fromUtf8("IP@40мс [mV]"),
                           QString::fromUtf8("IP@60мс [mV]"), QString::fromUtf8("IP@80мс [mV]")}));
}

TEST(ExportReaders, AGroupNameWithLineBreaksAndTabsStaysInItsField)
{
    PData stored = project(Ip::All);
    stored.setGxGroupsNamesActives(
        {{0, {QString("North\nline\r2\tb, east"), true}}, {1, {"Borehole", true}}});
    ASSERT_TRUE(writeProject("pasted.eripro", stored));
    PData data;
    ASSERT_TRUE(readProject("pasted.eripro", data));
    ASSERT_EQ(data.gxGroupsNamesActives().value(0).first, "North\nline\r2\tb, east") << "stored as typed";

    const Table prosys = readProsys(text([&](QTextStream& out) { exportProsys(data, out, true, true, 2); }));
    ASSERT_EQ(prosys.error, "");
    ASSERT_EQ(prosys.rows.size(), 3);
    EXPECT_EQ(prosys.rows.at(0).value("Name"), "North line 2 b. east");
    EXPECT_EQ(prosys.rows.at(1).value("Name"), "North line 2 b. east");
    EXPECT_EQ(prosys.rows.at(2).value("Name"), "Borehole");
    EXPECT_EQ(number(prosys.rows.at(1).value("Vp")), -5);

    const Table sheet =
        readSpreadsheet(fileBytes([&](QTextStream& out) { exportExcelFile(data, out, true); }));
    ASSERT_EQ(sheet.error, "");
    EXPECT_EQ(sheet.rows.size(), 3);
}

namespace {

/// A comma-separated file as RFC 4180 gives it: records end with CR LF, fields are separated by commas, and
/// a field that begins with a double quote is escaped: it runs to the next double quote that is not doubled,
/// and may hold commas and line breaks. A double quote anywhere else, or text after an escaped field's
/// closing quote, is refused.
struct Records
{
    QString error;
    QList<QStringList> records;
};

Records rfc4180Records(const QString& text)
{
    Records result;
    QStringList record;
    QString field;
    int i = 0;
    const auto at = [&text](int k) { return k < text.size() ? text.at(k) : QChar(); };
    while (i < text.size()) {
        if (at(i) == '"') {
            for (++i;; ++i) {
                if (i >= text.size())
                    return refused<Records>("an escaped field that does not end");
                if (at(i) == '"' && at(i + 1) == '"') {
                    field += '"';
                    ++i;
                } else if (at(i) == '"') {
                    ++i;
                    break;
                } else {
                    field += at(i);
                }
            }
        } else {
            for (; i < text.size() && at(i) != ',' && at(i) != '\r'; ++i) {
                if (at(i) == '"' || at(i) == '\n')
                    return refused<Records>(
                        QString("a bare %1 in record %2").arg(at(i)).arg(result.records.size() + 1));
                field += at(i);
            }
        }
        if (at(i) == ',') {
            record << field;
            field.clear();
            ++i;
        } else if (at(i) == '\r' && at(i + 1) == '\n') {
            record << field;
            field.clear();
            result.records << record;
            record.clear();
            i += 2;
        } else if (i < text.size()) {
            return refused<Records>(
                QString("text after a field in record %1").arg(result.records.size() + 1));
        }
    }
    if (!record.isEmpty() || !field.isEmpty()) {
        record << field;
        result.records << record;
    }
    return result;
}

} // namespace

TEST(ExportReaders, ADoubleQuoteInAGroupNameOpensNoFieldThatSwallowsTheRowsAfterIt)
{
    PData data = project(Ip::All);
    data.setGxGroupsNamesActives({{0, {QString("\"North"), true}}, {1, {QString("Bore\"hole\""), true}}});
    const Records prosys =
        rfc4180Records(text([&](QTextStream& out) { exportProsys(data, out, true, true, 2); }));
    ASSERT_EQ(prosys.error, "");
    ASSERT_EQ(prosys.records.size(), 4) << "the header and a row per line";
    const QStringList& header = prosys.records.at(0);
    const int name = int(header.indexOf("Name"));
    ASSERT_GE(name, 0);
    for (const QStringList& row : prosys.records)
        EXPECT_EQ(row.size(), header.size()) << row.join(',').toStdString();
    EXPECT_EQ(prosys.records.at(1).value(name), "'North");
    EXPECT_EQ(prosys.records.at(2).value(name), "'North");
    EXPECT_EQ(prosys.records.at(3).value(name), "Bore'hole'");

    const QByteArray sheetBytes = fileBytes([&](QTextStream& out) { exportExcelFile(data, out, true); });
    const Records sheet = rfc4180Records(QString::fromUtf8(sheetBytes.mid(3)));
    ASSERT_EQ(sheet.error, "");
    ASSERT_EQ(sheet.records.size(), 4);
    for (const QStringList& row : sheet.records)
        EXPECT_EQ(row.size(), sheet.records.at(0).size()) << row.join(',').toStdString();
    EXPECT_EQ(nameField("\"a\", \"b\""), "'a'. 'b'");
}

// A faulty receiver or cable gives a line whose resistivity was not measured or cannot be worked out. The
// inversion files leave it out, counts and electrode lists included, and keep what the other lines have; the
// spreadsheet keeps its row with empty cells.
TEST(ExportReaders, ALineWhoseResistivityWasNotMeasuredIsLeftOutOfEveryInversionFile)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        const char* fault;
        float inputVoltage;
        float outputCurrent;
        float resistivity;
        float outputResistance;
    } faults[] = {
        {"a channel missing from the reply", FLT_MAX, 50, FLT_MAX, 960},
        {"too few pulses for a mean", nan, 50, nan, 960},
        {"no current", -5, 0, -inf, inf},
        {"no current, as the mark", -5, 0, FLT_MAX, FLT_MAX},
    };
    for (const auto& fault : faults) {
        // The pole-dipole line, the only one with the remote electrode 9, is the damaged one.
        PData data = project(Ip::All);
        PData::Lines lines = data.lxLines();
        PLine& line = lines[lx(0, 2)];
        line.setInputVoltage(fault.inputVoltage);
        line.setOutputCurrent(fault.outputCurrent);
        line.setResistivity(fault.resistivity);
        line.setOutputResistance(fault.outputResistance);
        line.setNElectrodePosition({4, 0, 0}); // a position that no other line has
        line.setChargeability(std::isnan(fault.inputVoltage) ? nan : line.chargeability());
        line.setCoefficientOfVariation(fault.inputVoltage == FLT_MAX ? FLT_MAX
                                                                     : line.coefficientOfVariation());
        data.setLxLines(lines);
        const std::string at = fault.fault;

        QStringList files;
        for (bool threeD : {false, true}) {
            files << text([&](QTextStream& out) { exportBert(data, out, true, false, threeD); });
            const UnifiedData read = readUnified(files.last());
            EXPECT_EQ(read.error, "") << at;
            EXPECT_EQ(read.dropped, 0) << at;
            EXPECT_EQ(read.data.size(), 2) << at;
            EXPECT_EQ(read.dataTokens.value(5), "ip") << at << ": the other lines keep theirs";
            EXPECT_EQ(read.sensors.size(), 6) << at << ": no sensor that only the left-out line has";
        }
        files << text([&](QTextStream& out) { exportRes2dinv(data, out, "Line", true, false); });
        const GeneralArray twoD = readRes2dinv(files.last());
        files << text([&](QTextStream& out) { exportRes3dinv(data, out, "Line", true); });
        const GeneralArray threeD = readRes3dinv(files.last());
        for (const GeneralArray* read : {&twoD, &threeD}) {
            EXPECT_EQ(read->error, "") << at;
            EXPECT_EQ(read->data.size(), 1) << at << ": the buried line is left out too";
            EXPECT_TRUE(read->ip) << at;
        }
        files << text([&](QTextStream& out) { exportZondres2d(data, out, true, true, 2, false); });
        const Table zond = readZondres2d(files.last());
        EXPECT_EQ(zond.error, "") << at;
        EXPECT_EQ(zond.rows.size(), 2) << at;
        EXPECT_TRUE(zond.columns.contains("Eta_a") && zond.columns.contains("ipi1")) << at;
        files << text([&](QTextStream& out) { exportErtlab(data, out, true); });
        const ErtlabData ertlab = readErtlab(files.last());
        EXPECT_EQ(ertlab.error, "") << at;
        EXPECT_EQ(ertlab.data.size(), 2) << at;
        EXPECT_FALSE(ertlab.electrodes.contains({1, 9})) << at << ": only the left-out line used it";
        EXPECT_EQ(ertlab.electrodes.size(), 6) << at;
        EXPECT_TRUE(ertlab.ip) << at;
        files << text([&](QTextStream& out) { exportProsys(data, out, true, true, 2); });
        const Table prosys = readProsys(files.last());
        EXPECT_EQ(prosys.error, "") << at;
        EXPECT_EQ(prosys.rows.size(), 2) << at;
        EXPECT_TRUE(prosys.columns.contains("M") && prosys.columns.contains("M1")) << at;
        EXPECT_EQ(prosys.rows.value(1).value("Name"), "Borehole") << at;

        const QByteArray sheetBytes = fileBytes([&](QTextStream& out) { exportExcelFile(data, out, true); });
        files << QString::fromUtf8(sheetBytes);
        const Table sheet = readSpreadsheet(sheetBytes);
        EXPECT_EQ(sheet.error, "") << at;
        ASSERT_EQ(sheet.rows.size(), 3) << at << ": the spreadsheet keeps the row";
        EXPECT_EQ(sheet.rows.at(1).value("RE [Ohm*m]"), "") << at;
        EXPECT_EQ(sheet.rows.at(1).value("NE"), "4") << at;

        for (const QString& file : qAsConst(files)) {
            for (const char* bad : {"nan", "inf", "3.40282", "340282"})
                EXPECT_FALSE(file.contains(bad, Qt::CaseInsensitive)) << at << ": " << bad;
        }
        const std::pair<ProjectFormat, int> counted[] = {
            {ProjectFormat::Koralt, 1},    {ProjectFormat::Res2dinv, 1}, {ProjectFormat::Res3dinv, 1},
            {ProjectFormat::Zondres2d, 1}, {ProjectFormat::Ertlab, 1},   {ProjectFormat::Prosys, 1},
            {ProjectFormat::Excel, 0}};
        for (const auto& [format, unmeasured] : counted) {
            const ExportContent content = exportContent(data, format, true, true);
            EXPECT_EQ(content.unmeasured, unmeasured) << at << ", format " << int(format);
            EXPECT_EQ(content.buried,
                      format == ProjectFormat::Res2dinv || format == ProjectFormat::Res3dinv ? 1 : 0)
                << at << ": the damaged line is not counted twice";
            EXPECT_FALSE(content.chargeabilityLeftOut || content.ipCurveLeftOut) << at;
        }
    }
}

// ERTLAB and PROSYS II take no empty field either: a deviation or transmitter value that a written line lacks
// leaves its column out, and the line keeps its resistivity.
TEST(ExportReaders, AValueBesideTheResistivityThatALineLacksLeavesItsColumnOut)
{
    PData data = project(Ip::All);
    PData::Lines lines = data.lxLines();
    lines[lx(0, 2)].setCoefficientOfVariation(FLT_MAX);
    lines[lx(0, 2)].setOutputPower(std::numeric_limits<float>::quiet_NaN());
    data.setLxLines(lines);

    const QString ertlabText = text([&](QTextStream& out) { exportErtlab(data, out, true); });
    EXPECT_TRUE(ertlabText.contains("#data_std_res_col= -1\r\n#data_ip_wind_col= 12\r\n"));
    const ErtlabData ertlab = readErtlab(ertlabText);
    EXPECT_EQ(ertlab.error, "");
    ASSERT_EQ(ertlab.data.size(), 3);
    EXPECT_EQ(ertlab.data.at(1).value("data_res_col"), -0.1);
    EXPECT_EQ(ertlab.data.at(2).value("ip"), 7);
    EXPECT_FALSE(ertlab.data.at(0).contains("data_std_res_col"));

    const QString prosysText = text([&](QTextStream& out) { exportProsys(data, out, true, true, 2); });
    const Table prosys = readProsys(prosysText);
    EXPECT_EQ(prosys.error, "");
    EXPECT_FALSE(prosys.columns.contains("Dev.") || prosys.columns.contains("Pab"));
    EXPECT_TRUE(prosys.columns.contains("Vab") && prosys.columns.contains("Rab") &&
                prosys.columns.contains("M"));
    ASSERT_EQ(prosys.rows.size(), 3);
    EXPECT_EQ(number(prosys.rows.at(1).value("Rho")), 2);
    for (const QString& file : {ertlabText, prosysText}) {
        EXPECT_FALSE(file.contains("nan", Qt::CaseInsensitive));
        EXPECT_FALSE(file.contains("3402823"));
    }
}
