#pragma once

#include "processing/data/PData.h"
#include "session/data/SEriSettings.h"

constexpr quint32 lineKey(quint8 gx, quint32 n)
{
    return quint32(gx) << 24 | n;
}

/// Two groups "a" (gx 0) and "b" (gx 1) of `perGroup` lines each, all switched on, enabled and inside a
/// scope of 0..10 m by 0..10 m by 0..5 m. Line n of a group lies at x = n, with resistivity -(n + 1) for
/// even n and n + 1 for odd n, and the input-voltage signal n + 1; the last group's lines share one
/// output-current signal, channel n + 1.
PData sampleProject(int perGroup = 3);

/// The pause blocks of an input signal whose IP curve is `curve`.
void setIpCurve(PData& data, quint32 sx, const QVector<float>& curve);

class SEriData;

/// A measured session of two quadripoles, each on two channels, over electrodes 1 to 8 one metre apart, in
/// the groups `groups`.
SEriData measuredSession(const QMap<quint8, QString>& groups = {{0, "a"}, {1, "b"}});

/// Settings of a measurement with IP: 7 pause samples at 20 ms delay, 48 V, 2 to 4 stacks.
SEriSettings measuredSettings(bool sixtySamplesPerSecond = false, bool external = false);
