#pragma once

#include <QString>

/// How long a schedule takes: every step is measured in stackings + 2 cycles of pulse and pause. Shown as
/// hours (as many digits as needed), minutes and seconds; the part below a second is dropped.
QString estimatedDuration(quint64 pulseMs, quint64 pauseMs, quint64 stackings, quint64 stepCount);
