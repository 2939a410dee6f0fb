#pragma once

#include "core/Electrode.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

class Instrument;

// What the schedule readers share: how a line is cut into tokens, how a token names an electrode or a value,
// and how a parse error names its line.

/// The tokens of one line: the runs of characters other than blank, tab and carriage return. Edits `line`.
QStringList splitScheduleLine(QString& line);

/// "Line 7: message", the word translated in the context of the schedule readers.
QString lineErrorText(quint64 lineNumber, const QString& message);

/// "7" is electrode 7 of the first hub; "2:7" is electrode 7 of the second one. The hub comes back counted
/// from 0 and unchecked: "0:7" gives hub -1.
bool readElectrodeToken(const QString& token, int* hub, int* number);

/// The electrode that `token` names, when the model has it.
std::optional<Electrode> readModelElectrode(const QString& token, const Instrument& instrument);

/// A decimal with a point. A value that is not finite does not convert: a survey with one would give NaN in
/// every result.
std::optional<float> readDecimal(const QString& token);

/// "A electrode ...": the letter of an electrode's role is not translated.
QString withRole(QChar role, const QString& message);

/// A coordinate of a position shown in a message: 3 becomes "3.00".
QString coordinateText(float value);

/// The lines of a schedule text, one read at a time. Past the end every line is empty, and still counted,
/// so that the end of a file acts as the empty line that ends a section.
class ScheduleLines
{
public:
    explicit ScheduleLines(QTextStream& stream)
        : m_stream(stream)
    {
    }

    QStringList next();

    /// The number of the line read last, counted from 1.
    quint64 number() const { return m_number; }

private:
    QTextStream& m_stream;
    quint64 m_number = 0;
};

/// Reads a schedule file whole and lets `parse` go through its lines; `parse` gives its error text, or an
/// empty one. A file that cannot be read fails with the device's text, whatever `parse` made of it.
bool readSchedule(const QString& scheduleFile, QString* error,
                  const std::function<QString(ScheduleLines& lines)>& parse);
