#include "design/data/DurationEstimate.h"

QString estimatedDuration(quint64 pulseMs, quint64 pauseMs, quint64 stackings, quint64 stepCount)
{
    // A long schedule with long pulses passes 2^32 ms, so the sum is made in 64 bits.
    const quint64 total = (pulseMs + pauseMs) * stepCount * (stackings + 2);
    const quint64 seconds = total / 1000;
    const quint64 hours = total / 3600000;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
