/*
 * Turns schedule text into tokens, electrodes and numbers, and carries parse errors back to the
 * caller. readSchedule() opens the text and hands a ScheduleLines to the parser, which draws token
 * lists from next() and converts them with the read functions. Those report a bad token by false
 * or an empty optional and leave the wording of the message to the parser.
 */
#include "compiler/ScheduleText.h"

#include "compiler/Compile.h"
#include "core/storage/Files.h"
#include "models/Instrument.h"

#include <cmath>

namespace {

// On failure `value` is overwritten too, with 0.
bool readInteger(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

QStringList splitScheduleLine(QString& line)
{
    line.replace(QChar('\r'), QChar(' ')).replace(QChar('\t'), QChar(' '));
    // One replacement does not look again at its own result, so four blanks become two and need
    // another round. Afterwards a single blank at most is left at either end.
    while (line.contains(QLatin1String("  ")))
        line.replace(QLatin1String("  "), QLatin1String(" "));
    if (line.startsWith(QChar(' ')))
        line.remove(0, 1);
    if (line.endsWith(QChar(' ')))
        line.chop(1);
    // Splitting an empty string would give one empty token instead of none.
    if (line.isEmpty())
        return {};
    return line.split(QChar(' '));
}

QString lineErrorText(quint64 lineNumber, const QString& message)
{
    // The message goes in last, so that a percent sign with a digit in it is not taken for a place
    // marker.
    return QStringLiteral("%1 %2: %3").arg(Compile::tr("Line")).arg(lineNumber).arg(message);
}

bool readElectrodeToken(const QString& token, int* hub, int* number)
{
    if (!token.contains(QChar(':'))) {
        *hub = 0;
        return readInteger(token, number);
    }
    // "2:7" gives hub 1 and number 7; "1:2:3" and ":7" fail. After a failure the outputs may be
    // partly written.
    const QStringList parts = token.split(QChar(':'));
    if (parts.size() != 2 || !readInteger(parts.at(0), hub))
        return false;
    *hub -= 1;
    return readInteger(parts.at(1), number);
}

std::optional<Electrode> readModelElectrode(const QString& token, const Instrument& instrument)
{
    int hub = 0;
    int number = 0;
    // The checks come before the narrowing to quint8, which by itself would turn hub -1 into 255
    // and number 263 into 7.
    if (!readElectrodeToken(token, &hub, &number) || !instrument.isValidHub(hub) ||
        !instrument.isValidElectrode(number))
        return std::nullopt;
    return Electrode(quint8(hub), quint8(number));
}

std::optional<float> readDecimal(const QString& token)
{
    bool ok = false;
    const float value = token.toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString withRole(QChar role, const QString& message)
{
    return QStringLiteral("%1 %2").arg(role).arg(message);
}

QString coordinateText(float value)
{
    return QString::number(double(value), 'f', 2);
}

QStringList ScheduleLines::next()
{
    // Counted before reading, so that number() already names this line while its tokens are
    // parsed.
    ++m_number;
    QString line = m_stream.readLine();
    return splitScheduleLine(line);
}

bool readSchedule(const QString& scheduleFile, QString* error,
                  const std::function<QString(ScheduleLines& lines)>& parse)
{
    Q_CHECK_PTR(error);
    QString parseError;
    // The parser runs inside the read, before it is known whether the read succeeded, so what it
    // collected counts only when this function returns true.
    const FileResult result = readTextFile(scheduleFile, [&](QTextStream& stream) {
        ScheduleLines lines(stream);
        parseError = parse(lines);
    });
    if (!result)
        *error = result.error();
    else if (!parseError.isEmpty())
        *error = parseError;
    return result && parseError.isEmpty();
}
