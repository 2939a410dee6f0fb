/*
 * Writes the lines of a project as a space-separated table of electrode positions along one
 * horizontal axis, resistance and, where exportContent grants them, chargeability and windowed IP
 * values. With an IP curve, a row of window times precedes the captions. The option yPositions
 * swaps which horizontal coordinate counts as the position along the line and which as the
 * sideways one.
 */
#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"

#include <cmath>

namespace {

constexpr float remoteDistance = 99999;

} // namespace

void exportZondres2d(const PData& data, QTextStream& out, bool chargeability, bool ipCurve, int ipWindowCount,
                     bool yPositions)
{
    const ExportContent content = exportContent(data, ProjectFormat::Zondres2d, chargeability, ipCurve);
    chargeability = content.chargeability;
    const IpColumns& ip = content.ip;
    // Without IP columns this list stays empty, and the loops over it add neither captions nor
    // values.
    QList<QVector<quint16>> windows;
    if (ip.present) {
        windows = ipWindows(ip.pauseSamples, quint16(ipWindowCount));
        out << "time_#chann";
        // A window is dated by its first sample, so it must hold at least one. First index 5,
        // period 10 and pause delay 20 give (5 * 10 + 20) / 1000 = 0.07.
        for (const QVector<quint16>& window : qAsConst(windows))
            out << ' ' << general(double((window.first() * ip.period + ip.settings.pauseDelay()) / 1000));
        out << lineEnd;
    }

    out << "C1 C1z C2 C2z P1 P1z P2 P2z S_Res";
    if (chargeability)
        out << " Eta_a";
    for (int k = 1; k <= windows.size(); ++k)
        out << " ipi" << k;
    out << lineEnd;

    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        const QVector3D* positions[] = {&line.aElectrodePosition(), &line.bElectrodePosition(),
                                        &line.mElectrodePosition(), &line.nElectrodePosition()};
        // An electrode far off to the side is remote too, unless the whole line lies there.
        bool allSideways = true;
        // One electrode with a near sideways coordinate is enough to clear the flag. It has to be
        // settled over all four electrodes before the first of them is written.
        for (const QVector3D* position : positions)
            allSideways =
                allSideways && std::fabs(yPositions ? position->x() : position->y()) >= remoteDistance;
        for (const QVector3D* position : positions) {
            const float h = yPositions ? position->y() : position->x();
            const float other = yPositions ? position->x() : position->y();
            // With the others at sideways 0, an electrode at position 10 and sideways 100000
            // becomes "*". If all four lie at 100000 sideways, that coordinate says nothing and 10
            // is written.
            const bool remote =
                std::fabs(h) >= remoteDistance || (!allSideways && std::fabs(other) >= remoteDistance);
            out << (remote ? QString("*") : fixed(double(h), 3)) << ' ' << fixed(double(position->z()), 3)
                << ' ';
        }
        out << general(double(resistance(line)));
        if (chargeability)
            out << ' ' << general(double(line.chargeability() / 10));
        for (const QVector<quint16>& window : qAsConst(windows))
            out << ' ' << fixed(double(windowValue(data, line, window)), 3);
        out << lineEnd;
    }
}
