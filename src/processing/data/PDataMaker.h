#pragma once

#include <QObject>

class PData;
class SEriData;

/// Adds one measured ERI session to a project: a new arrangement, a group per quadripole group of its
/// schedule, a line per measured channel and group, and the recorded signals. It copies values; the
/// recomputation places the lines afterwards.
class PDataMaker : public QObject
{
    Q_OBJECT

public:
    /// False, with the reason in `error` and the project unchanged, when nothing could be added.
    static bool make(PData& data, const SEriData& eriData, QString& error);
};
