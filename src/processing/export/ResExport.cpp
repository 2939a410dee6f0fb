#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float remoteDistance = 99999;
constexpr float smallestSpacing = 0.001F;

bool isFar(float coordinate)
{
    return std::fabs(coordinate) >= remoteDistance;
}

/// The smallest difference above a millimetre between any two of the distinct values; 0 when there is none.
float smallestStep(QVector<float> values)
{
    std::sort(values.begin(), values.end());
    float step = 0;
    int later = 0;
    for (int i = 0; i < values.size(); ++i) {
        // The nearest value far enough from values[i] lies at or after the one found for values[i - 1].
        later = std::max(later, i + 1);
        while (later < values.size() && !(values.at(later) - values.at(i) > smallestSpacing))
            ++later;
        if (later < values.size() && (step == 0 || values.at(later) - values.at(i) < step))
            step = values.at(later) - values.at(i);
    }
    return step;
}

/// One data row. `remote` tells of each of A, B, M and N whether it is left out; `text` gives an electrode's
/// columns.
template <class Remote, class Text>
void writeRow(QTextStream& out, const PLine& line, bool chargeability, Remote remote, Text text)
{
    const QVector3D* positions[] = {&line.aElectrodePosition(), &line.bElectrodePosition(),
                                    &line.mElectrodePosition(), &line.nElectrodePosition()};
    bool remotes[4];
    for (int i = 0; i < 4; ++i)
        remotes[i] = remote(*positions[i]);

    int count = 0;
    float sign = -1;
    QString electrodes;
    if (!remotes[0]) {
        count = 1;
        sign = 1;
    }
    count += int(!remotes[1]) + int(!remotes[2]) + int(!remotes[3]);
    if (remotes[2])
        sign = -sign;

    // A B M with N remote reads like the pole-dipole row A M N, so B would be taken for a potential
    // electrode; by reciprocity the remaining potential electrode goes first, then A and B.
    const bool currentPairWithOnePole = !remotes[0] && !remotes[1] && (remotes[2] != remotes[3]);
    if (currentPairWithOnePole) {
        electrodes =
            text(remotes[2] ? *positions[3] : *positions[2]) + text(*positions[0]) + text(*positions[1]);
    } else {
        for (int i = 0; i < 4; ++i) {
            if (!remotes[i])
                electrodes += text(*positions[i]);
        }
    }
    out << count << ' ' << electrodes << general(double(sign * line.inputVoltage() / line.outputCurrent()))
        << ' ';
    if (chargeability)
        out << general(double(line.chargeability()));
    out << lineEnd;
}

/// Remote off to the side as well, unless all four electrodes stand off that way.
bool allFarInOther(const PLine& line, bool yPositions)
{
    for (const QVector3D* position : {&line.aElectrodePosition(), &line.bElectrodePosition(),
                                      &line.mElectrodePosition(), &line.nElectrodePosition()}) {
        if (!isFar(yPositions ? position->x() : position->y()))
            return false;
    }
    return true;
}

/// The general-array form closes with the topography flag (0, none) and the zeros of the options that follow
/// it; a reader refuses a file that ends with its last datum.
void writeGeneralArrayEnd(QTextStream& out)
{
    out << "0" << lineEnd << "0" << lineEnd << "0" << lineEnd << "0" << lineEnd;
}

} // namespace

void surfaceGrid(const PData& data, quint16& nx, quint16& ny, float& dx, float& dy, int& count)
{
    nx = 0;
    ny = 0;
    dx = 0;
    dy = 0;
    count = 0;
    QSet<float> xs;
    QSet<float> ys;
    // Both general arrays write the same lines, so either rule gives the grid.
    const ExportContent content = exportContent(data, ProjectFormat::Res3dinv, false, false);
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        ++count;
        for (const QVector3D* position : {&line.aElectrodePosition(), &line.bElectrodePosition(),
                                          &line.mElectrodePosition(), &line.nElectrodePosition()}) {
            if (std::fabs(position->x()) < remoteDistance && std::fabs(position->y()) < remoteDistance) {
                xs.insert(position->x() == 0 ? 0.0F : position->x());
                ys.insert(position->y() == 0 ? 0.0F : position->y());
            }
        }
    }
    nx = quint16(xs.size());
    ny = quint16(ys.size());
    dx = smallestStep(xs.values().toVector());
    dy = smallestStep(ys.values().toVector());
    if (dx == 0)
        dx = dy;
    if (dy == 0)
        dy = dx;
}

void exportRes2dinv(const PData& data, QTextStream& out, const QString& title, bool chargeability,
                    bool yPositions)
{
    quint16 nx = 0;
    quint16 ny = 0;
    float dx = 0;
    float dy = 0;
    int count = 0;
    surfaceGrid(data, nx, ny, dx, dy, count);
    const ExportContent content = exportContent(data, ProjectFormat::Res2dinv, chargeability, false);
    chargeability = content.chargeability;

    out << title << lineEnd << fixed(double(yPositions ? dy : dx), 3) << lineEnd << "11" << lineEnd << "0"
        << lineEnd << "Type of measurement (0=app. resistivity,1=resistance)" << lineEnd << "1" << lineEnd
        << count << lineEnd << "1" << lineEnd;
    if (chargeability)
        out << "1" << lineEnd << "Chargeability" << lineEnd << "mV/V" << lineEnd << "100, 100" << lineEnd;
    else
        out << "0" << lineEnd;

    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        const bool sideways = !allFarInOther(line, yPositions);
        const auto remote = [yPositions, sideways](const QVector3D& position) {
            const float h = yPositions ? position.y() : position.x();
            const float other = yPositions ? position.x() : position.y();
            return isFar(h) || (sideways && isFar(other));
        };
        const auto text = [yPositions](const QVector3D& position) {
            return fixed(double(yPositions ? position.y() : position.x()), 3) + " 0 ";
        };
        writeRow(out, line, chargeability, remote, text);
    }
    writeGeneralArrayEnd(out);
}

void exportRes3dinv(const PData& data, QTextStream& out, const QString& title, bool chargeability)
{
    quint16 nx = 0;
    quint16 ny = 0;
    float dx = 0;
    float dy = 0;
    int count = 0;
    surfaceGrid(data, nx, ny, dx, dy, count);
    const ExportContent content = exportContent(data, ProjectFormat::Res3dinv, chargeability, false);
    chargeability = content.chargeability;

    out << title << lineEnd << nx << lineEnd << ny << lineEnd << fixed(double(dx), 3) << lineEnd
        << fixed(double(dy), 3) << lineEnd << "11" << lineEnd << "0" << lineEnd
        << "Type of measurement (0=app. resistivity,1=resistance)" << lineEnd << "1" << lineEnd << count
        << lineEnd;
    if (chargeability)
        out << "IP present" << lineEnd << "Chargeability" << lineEnd << "mV/V" << lineEnd << "100, 100"
            << lineEnd;

    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        const auto remote = [](const QVector3D& position) {
            return isFar(position.x()) || isFar(position.y());
        };
        const auto text = [](const QVector3D& position) {
            return fixed(double(position.x()), 3) + ' ' + fixed(double(position.y()), 3) + ' ';
        };
        writeRow(out, line, chargeability, remote, text);
    }
}
