/*
 * Writes the project's lines as text: column declarations, an electrode table and a data table.
 * exportContent() decides which lines are written, and the same test picks both the electrodes to
 * list and the data rows, which keeps the two tables in step. Both tables name an electrode
 * through cableNumber() and electrodeId(), so that a row can be matched to its electrodes.
 */
#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"

#include <cmath>

namespace {

constexpr float remoteDistance = 99999;

// The column numbers must follow the order in which exportErtlab() streams the fields: six per
// electrode, and eleven per data row before the optional ones.
constexpr const char* declarations[] = {
    "#elec_no_cable= 1",    "#elec_cable_col= 1",   "#elec_id_col= 2",
    "#elec_x_col= 3",       "#elec_y_col= 4",       "#elec_z_col= 5",
    "#elec_elev_col= -1",   "#elec_type_col= 6",    "",
    "#data_id_col= 1",      "#data_a_cable_col= 2", "#data_a_elec_col= 3",
    "#data_b_cable_col= 4", "#data_b_elec_col= 5",  "#data_m_cable_col= 6",
    "#data_m_elec_col= 7",  "#data_n_cable_col= 8", "#data_n_elec_col= 9",
    "#data_res_col= 10",    "#data_i_curr_col= 11",
};

constexpr const char* closingDeclarations[] = {
    "#data_std_ip_col= -1",      "#data_calc_res_col= -1",
    "#data_calc_ip_col= -1",     "#data_calc_std_res_col= -1",
    "#data_calc_std_ip_col= -1", "#data_appres= 1",
    "#data_ip_scale= 1000",      "",
};

} // namespace

quint16 cableNumber(quint8 ax, quint8 hub)
{
    // The hub takes the high byte and the arrangement, counted from 1, the low one: ax 2 on hub 1
    // gives 256 + 3 = 259.
    return quint16(hub << 8 | (ax + 1));
}

int electrodeType(const QVector3D& position)
{
    // The magnitude tells surface (2) from buried (1), and a negative sign marks a remote
    // electrode.
    const bool surface = isOnSurface(position);
    if (std::fabs(position.x()) > remoteDistance || std::fabs(position.y()) > remoteDistance)
        return surface ? -2 : -1;
    return surface ? 2 : 1;
}

int electrodeId(quint8 electrode)
{
    // A quint8 ends at 255, so 1000 cannot clash with another electrode's number.
    return electrode == 0 ? 1000 : electrode;
}

void exportErtlab(const PData& data, QTextStream& out, bool chargeability)
{
    const ExportContent content = exportContent(data, ProjectFormat::Ertlab, chargeability, false);
    // The request gives way to what the lines allow: the column is written only if every written
    // line has a chargeability.
    chargeability = content.chargeability;
    // The program takes no empty field either: a deviation that some written line lacks is declared absent.
    const bool deviation = noWrittenLineLacks(
        data, content, [](const PLine& line) { return isMeasured(line.coefficientOfVariation()); });
    for (const char* declaration : declarations)
        out << declaration << lineEnd;
    out << (deviation ? "#data_std_res_col= 12" : "#data_std_res_col= -1") << lineEnd;
    // The optional columns close up: chargeability is column 13 behind a deviation and column 12
    // without one.
    if (chargeability)
        out << (deviation ? "#data_ip_wind_col= 13" : "#data_ip_wind_col= 12") << lineEnd;
    else
        out << "#data_ip_wind_col= -1" << lineEnd;
    for (const char* declaration : closingDeclarations)
        out << declaration << lineEnd;

    // Numbers only: a number used on one hub lists that number on every hub of the arrangement.
    QMap<quint8, QSet<quint8>> used;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (content.written(entry.key(), line))
            used[line.arrangement()] +=
                {line.aElectrode(), line.bElectrode(), line.mElectrode(), line.nElectrode()};
    }

    out << "#elec_start" << lineEnd;
    for (auto arrangement = data.axArrangements().cbegin(); arrangement != data.axArrangements().cend();
         ++arrangement) {
        // An arrangement without a written line has no entry and yields an empty set, so its
        // electrodes are left out.
        const QSet<quint8> numbers = used.value(arrangement.key());
        if (numbers.isEmpty())
            continue;
        const PArrangement::Positions& hubs = arrangement->hubsElectrodesPositions();
        for (auto hub = hubs.cbegin(); hub != hubs.cend(); ++hub) {
            for (auto electrode = hub->cbegin(); electrode != hub->cend(); ++electrode) {
                if (!numbers.contains(electrode.key()))
                    continue;
                const QVector3D& position = electrode.value();
                // The depth is written as a height. Subtracting from 0.0 instead of negating gives
                // 0 and not -0 for a depth of 0.
                out << cableNumber(arrangement.key(), hub.key()) << ' ' << electrodeId(electrode.key()) << ' '
                    << fixed(double(position.x()), 3) << ' ' << fixed(double(position.y()), 3) << ' '
                    << fixed(0.0 - double(position.z()), 3) << ' ' << electrodeType(position) << lineEnd;
            }
        }
    }
    out << "#elec_end" << lineEnd << lineEnd;

    out << "#data_start" << lineEnd;
    int row = 0;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        const quint8 ax = line.arrangement();
        // The row number counts written lines only, so skipped lines leave no gaps.
        out << ++row << ' ' << cableNumber(ax, line.aHub()) << ' ' << electrodeId(line.aElectrode()) << ' '
            << cableNumber(ax, line.bHub()) << ' ' << electrodeId(line.bElectrode()) << ' '
            << cableNumber(ax, line.mHub()) << ' ' << electrodeId(line.mElectrode()) << ' '
            << cableNumber(ax, line.nHub()) << ' ' << electrodeId(line.nElectrode()) << ' '
            << general(double(resistance(line))) << ' ' << general(double(line.outputCurrent())) << ' ';
        // This condition and the next must match the declarations written above, or the values
        // would stand in other columns than declared.
        if (deviation)
            out << general(double(line.coefficientOfVariation())) << ' ';
        if (chargeability)
            out << general(double(line.chargeability()));
        out << lineEnd;
    }
    out << "#data_end" << lineEnd;
}
