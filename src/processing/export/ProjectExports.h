#pragma once

#include "processing/data/PData.h"

#include <QList>
#include <QSet>
#include <QVector>

#include <functional>

class QTextStream;

// The project as text for outside inversion and spreadsheet programs. A writer writes the lines that are
// active, enabled and inside the scope (the inversion files only those whose resistivity was measured), in
// ascending key, ends every line with CR LF, and reads nothing but the project; numbers never follow the
// user's locale, and no value that was not measured is written as a number. Write errors stay in the
// stream's device.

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

/// The formats of the project exports, each with the rule by which its writer chooses what goes into its
/// file.
enum class ProjectFormat { Koralt, Res2dinv, Res3dinv, Zondres2d, Ertlab, Prosys, Excel };

/// The IP curve columns of a file, with the settings their times are computed from.
struct IpColumns
{
    bool present = false;
    SEriSettings settings;
    float period = 0;         ///< ms
    quint16 pauseSamples = 1; ///< 0 is taken as 1.
};

/// What a file holds of a project, decided once by the rule of its format: the writer writes by it, and the
/// message after saving tells from it what was left out, so that the two never disagree.
///
/// The inversion files cannot hold a value that was not measured: they leave out a line whose resistivity was
/// not measured, and a quantity asked for (chargeability, IP curve) that some of their lines lack, so that
/// every resistivity stays. The spreadsheet leaves such a value empty and keeps every line.
struct ExportContent
{
    /// Whether the line under the key gets a row.
    std::function<bool(quint32 lx, const PLine& line)> written;
    bool chargeability = false; ///< the chargeability column is written
    IpColumns ip;
    /// Exportable lines left out because their resistivity was not measured (the inversion files).
    int unmeasured = 0;
    /// Measured lines left out because an electrode lies below the surface (RES2DINV, RES3DINV).
    int buried = 0;
    /// The chargeability, or the IP curve, asked for but left out because some written lines lack it (the
    /// whole curve, for the curve) while others have it.
    bool chargeabilityLeftOut = false;
    bool ipCurveLeftOut = false;
    /// The written lines that lack what was left out for that reason; disabling them writes it for the rest.
    int linesLacking = 0;
    /// The IP curve asked for but left out because the lines that have one were measured with other sample
    /// rates, pause delays or pause sample counts.
    bool ipSettingsDiffer = false;
};

/// `lxs` restricts a spreadsheet to the lines of a copy; the other formats ignore it.
/// KORALT, RES2DINV, RES3DINV and ERTLAB have no IP curve, whatever `ipCurve` says.
ExportContent exportContent(const PData& data, ProjectFormat format, bool chargeability, bool ipCurve,
                            const QSet<quint32>* lxs = nullptr);

// What the writers share.

/// The measuring settings of the exportable lines when they agree in sample rate, pause delay and pause
/// samples; false when they do not, or when there is no such line.
bool commonEriSettings(const PData& data, SEriSettings& settings);

/// The pause sample indices cut into windows of equal width (rounded up); the last takes what is left.
QList<QVector<quint16>> ipWindows(quint16 samples, quint16 windows);

bool isOnSurface(const QVector3D& position);

/// 16777216 for a coordinate of a remote electrode.
float remoteCoordinate(float value);

/// The distinct horizontal coordinates of the electrodes that are not remote, over the lines that RES2DINV
/// and RES3DINV write, and the smallest spacing above a millimetre between them. A direction with fewer than
/// two such coordinates takes the spacing of the other, so that a single line gets square cells; with
/// neither, both are 0.
void surfaceGrid(const PData& data, quint16& nx, quint16& ny, float& dx, float& dy, int& count);
/// hub << 8 | (ax + 1): each hub of each arrangement is a cable of its own.
quint16 cableNumber(quint8 ax, quint8 hub);
/// 2 on the surface, 1 buried; -2 and -1 for remote ones.
int electrodeType(const QVector3D& position);
/// Electrode 0 is 1000.
int electrodeId(quint8 electrode);
