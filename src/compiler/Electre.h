#pragma once

#include <QCoreApplication>

class Instrument;

/// Converts an ELECTRE sequence (an electrode arrangement and quadripoles numbered through all hubs, 0 for
/// a remote electrode) into the text of an ERI schedule for one instrument model.
class Electre
{
    Q_DECLARE_TR_FUNCTIONS(Electre)

public:
    Electre() = delete;

    /// `remoteOrder`: whether a 0 among the current electrodes is the model's first remote electrode (and
    /// among the potential electrodes its second), or the other way round. Stops at the first error, with
    /// its line in the error text; `out` then holds a part of the schedule, to be discarded.
    static bool sequenceToSchedule(const QString& sequenceFile, const Instrument& instrument,
                                   bool remoteOrder, QString* error, QByteArray* out);
};
