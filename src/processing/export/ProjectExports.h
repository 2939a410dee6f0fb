#pragma once

#include "processing/data/PData.h"

#include <QList>
#include <QSet>
#include <QVector>

class QTextStream;

// The project as text for outside inversion and spreadsheet programs. A writer writes the lines that are
// active, enabled and inside the scope, in ascending key, ends every line with CR LF, and reads nothing but
// the project; numbers never follow the user's locale. Write errors stay in the stream's device.

void exportBert(const PData& data, QTextStream& out, bool chargeability, bool yPositions, bool threeD);
void exportRes2dinv(const PData& data, QTextStream& out, const QString& title, bool chargeability,
                    bool yPositions);
void exportRes3dinv(const PData& data, QTextStream& out, const QString& title, bool chargeability);
void exportZondres2d(const PData& data, QTextStream& out, bool chargeability, bool ipCurve, int ipWindowCount,
                     bool yPositions);
void exportErtlab(const PData& data, QTextStream& out, bool chargeability);
void exportProsys(const PData& data, QTextStream& out, bool chargeability, bool ipCurve, int ipWindowCount);
/// All lines, or only those of `lxs` (the header is always written).
void exportExcel(const PData& data, QTextStream& out, bool ipCurve, const QSet<quint32>* lxs);
/// The spreadsheet as a file of every line. It begins with the UTF-8 byte-order mark: without it the
/// spreadsheet program reads a CSV in the system's 8-bit code page and garbles translated captions.
void exportExcelFile(const PData& data, QTextStream& out, bool ipCurve);

/// The exportable lines with an electrode below the surface, which RES2DINV and RES3DINV cannot take.
int buriedLineCount(const PData& data);

/// The lines of a file (the surface lines only, for RES2DINV and RES3DINV) that lack the chargeability or the
/// IP curve asked for. A file that cannot hold a missing value is written without such a quantity, so that it
/// keeps every resistivity; disabling these lines writes it for the rest. 0 when no line of the file has it
/// either, as there is then no rest to write it for.
int linesWithoutIp(const PData& data, bool surfaceLinesOnly, bool chargeability, bool ipCurve);

// What the writers share.

/// The measuring settings of the exportable lines when they agree in sample rate, pause delay and pause
/// samples; false when they do not, or when there is no such line.
bool commonEriSettings(const PData& data, SEriSettings& settings);

/// The pause sample indices cut into windows of equal width (rounded up); the last takes what is left.
QList<QVector<quint16>> ipWindows(quint16 samples, quint16 windows);

bool isOnSurface(const QVector3D& position);

/// 16777216 for a coordinate of a remote electrode.
float remoteCoordinate(float value);

/// The distinct horizontal coordinates of the surface lines' electrodes that are not remote, and the smallest
/// spacing above a millimetre between them. A direction with fewer than two such coordinates takes the
/// spacing of the other, so that a single line gets square cells; with neither, both are 0.
void surfaceGrid(const PData& data, quint16& nx, quint16& ny, float& dx, float& dy, int& count);
/// hub << 8 | (ax + 1): each hub of each arrangement is a cable of its own.
quint16 cableNumber(quint8 ax, quint8 hub);
/// 2 on the surface, 1 buried; -2 and -1 for remote ones.
int electrodeType(const QVector3D& position);
/// Electrode 0 is 1000.
int electrodeId(quint8 electrode);
