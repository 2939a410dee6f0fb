#pragma once

#include <QMap>
#include <QObject>
#include <QSet>

class PLine;

/// The attributes of a line, numbered 0 to 38: the columns of the line table, what filters test and what the
/// lines sort by. The numbers are kept by the column chooser's store, so they never change.
class PHeaders : public QObject
{
    Q_OBJECT

public:
    enum Id {
        LineIdentifier = 0,
        Marked = 1,
        Color = 2,
        Enabled = 3,
        Timestamp = 4,
        ReceiverChannel = 5,
        CoefficientOfVariation = 38,
        Count = 39
    };

    /// The ids with a numeric value: 5 to 38.
    static const QSet<int>& filterIds();
    /// 0 and 4 to 38.
    static const QSet<int>& sortIds();
    /// Two-letter codes with their units, such as "AX [m]".
    static const QMap<int, QString>& captions();
    static const QMap<int, QString>& names();

    /// The value of a numeric attribute (5 to 38); hubs count from 1. NaN for any other id.
    static double value(const PLine& line, int id);
};
