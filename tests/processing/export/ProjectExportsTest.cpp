/*
 * Runs the export writers on a small in-memory project and compares the text they produce, row by
 * row, with literal expectations. The usual path is fixture(), then written(), which catches a
 * writer's output in a string, then a comparison with rows joined by lines(). Later tests change
 * the project so that lines lack chargeability or a decay curve, and check that the files and the
 * counts from exportContent() agree. For this, writers() and formatColumns() put the writers
 * behind one call signature. fixture() builds a new project on each call, so a test can alter its
 * own without touching another's.
 */
#include "processing/export/ProjectExports.h"

#include "ExportFixtures.h"
#include "processing/data/PHeaders.h"

#include <QLocale>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <limits>

namespace {

// The group number goes into the top byte and the line number into the low 24 bits, so lx(1, 4) is
// 0x01000004, or 16777220, and keys compare by group first. Widening gx before the shift keeps a
// group of 128 or more out of the sign bit of int. n is not masked: a value of 2^24 or more would
// change the group.
constexpr quint32 lx(quint8 gx, quint32 n)
{
    return quint32(gx) << 24 | n;
}

// One row of the fixture table. electrodes and positions both run in the order A, B, M, N, and an
// index must mean the same electrode in both. The third coordinate is a depth that grows
// downwards: 12.5 here is expected as -12.500 in the files that write heights.
struct LineValues
{
    quint32 lx;
    bool enabled;
    quint8 channel;
    quint8 electrodes[4];
    QVector3D positions[4];
    MeasuredValues measured;
    QVector3D focus;
    float geometricFactor;
    // Key of the line's decay curve. The fixture stores curves under 1 to 4 only, so 0 on the
    // disabled line refers to none of them.
    quint32 sx;
};

// A coordinate this large in either x or y marks the electrode as remote; the fixture uses x for
// one line and y for another, so that both cases are tested. Each format shows it differently:
// electrode number 0 in exportBert, a dropped electrode in exportRes2dinv, a star in
// exportZondres2d and 16777216.000 in exportProsys.
constexpr float remote = 999999;

/// A Wenner line, a pole-dipole line with B remote, a disabled line, a line with buried potential electrodes
/// and a line whose N lies far off to the side; two groups, one arrangement.
PData fixture()
{
    // The expected texts below are worked out from these rows, so a changed value has to be
    // followed through the tests. In the first row 10 mV over 100 mA gives the 0.1 that the
    // inversion files show as resistance, and in the second -5 over 50 gives -0.1, which keeps its
    // sign. The initialisers are positional, so the order of the members matters.
    const LineValues values[] = {
        {lx(0, 1),
         true,
         1,
         {1, 4, 2, 3},
         {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {2, 0, 0}},
         {10, 100, 99.6F, 9.96F, 996, 1.884956F, 12.5F, 0.5F},
         {1.5F, 0, 0.52F},
         18.849556F,
         1},
        {lx(0, 2),
         true,
         2,
         {2, 9, 3, 4},
         {{1, 0, 0}, {remote, 0, 0}, {2, 0, 0}, {3, 0, 0}},
         {-5, 50, 48, 2.4F, 960, -12.566371F, 3, 2},
         {2.5F, 0, 0.5F},
         25.132741F,
         2},
        {lx(0, 3),
         false,
         1,
         {7, 8, 7, 8},
         {{7, 0, 0}, {8, 0, 0}, {7, 0, 0}, {8, 0, 0}},
         {1, 1, 1, 1, 1, 1, 1, 1},
         {7.5F, 0, 0},
         1,
         0},
        {lx(1, 4),
         true,
         1,
         {1, 4, 5, 6},
         {{0, 0, 0}, {3, 0, 0}, {1, 0, 12.5F}, {2, 0, 12.5F}},
         {20, 100, 99.6F, 9.96F, 996, 5, 0, 1},
         {1.5F, 0, 13},
         10,
         3},
        {lx(1, 5),
         true,
         3,
         {1, 4, 2, 10},
         {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {5, remote, 0}},
         {6, 100, 99.6F, 9.96F, 996, 3.77F, 0, 0.25F},
         {1, 0, 0.5F},
         12,
         4},
    };

    PData data;
    PData::Lines lines;
    QMap<quint8, QVector3D> electrodes;
    for (const LineValues& value : values) {
        PLine line = exportedLine(value.electrodes, value.positions, value.measured, value.sx);
        line.setEnabled(value.enabled);
        line.setReceiverChannel(value.channel);
        line.setFocus(value.focus);
        line.setGeometricFactor(value.geometricFactor);
        // The map is keyed by electrode number, so an electrode used by several lines ends up in
        // it once, with the position from the last line that names it. Rows that share a number
        // must therefore give it the same position, as they do for electrodes 1 to 4.
        for (int i = 0; i < 4; ++i)
            electrodes.insert(value.electrodes[i], value.positions[i]);
        lines.insert(value.lx, line);
    }
    data.setLxLines(lines);
    data.setGxGroupsNamesActives({{0, {"Line 1, north", true}}, {1, {"B", true}}});

    data.setAxArrangements({{0, arrangement(4, electrodes)}});

    // Four samples a line, stored under the sx values of the enabled lines; curves[sx - 1] turns
    // the key, which starts at 1, into an array index. A fifth curve needs the loop bound raised
    // as well. The pairs are chosen for easy window means: 4, 3, 2, 1 in windows of two gives 3.5
    // and 1.5.
    PData::Signals signalMap;
    const QVector<float> curves[] = {{4, 3, 2, 1}, {2, 1, 0.5F, 0.25F}, {8, 6, 4, 2}, {6, 6, 3, 3}};
    for (quint32 sx = 1; sx <= 4; ++sx)
        signalMap.insert(sx, decaySignal(curves[sx - 1]));
    data.setSxInputVoltageSignals(signalMap);
    return data;
}

// Ends the last row with a line break too, since the writers finish each row that way. As a result
// a text split at "\r\n" has one more element, an empty one, than it has rows. A local variable
// called lines hides this helper, which is why some tests below compare in other ways.
QString lines(const QStringList& rows)
{
    return rows.join("\r\n") + "\r\n";
}

// Takes anything callable with a QTextStream. The stream buffers what it is given, so it has to be
// flushed before text is read; without that the returned string could lack the end of the output.
template <class Write>
QString written(Write write)
{
    QString text;
    QTextStream out(&text);
    write(out);
    out.flush();
    return text;
}

} // namespace

// Electrodes are listed in the order in which the lines first use them, and the data rows refer to
// that list counting from 1. The second line has A at x = 1, third in the list, a remote B written
// as 0, M at x = 2, fourth, and N at x = 3, second: "3 0 4 2". Electrodes 7 and 8 belong to the
// disabled line only and do not appear. The second call adds the y column and the chargeability.
TEST(ProjectExports, Bert)
{
    const PData data = fixture();
    EXPECT_EQ(written([&](QTextStream& out) { exportBert(data, out, false, false, false); }),
              lines({"6", "# x z", "0.000 0.000", "3.000 0.000", "1.000 0.000", "2.000 0.000",
                     "1.000 -12.500", "2.000 -12.500", "4", "# a b m n R", "1 2 3 4 0.1", "3 0 4 2 -0.1",
                     "1 2 5 6 0.2", "1 2 3 0 0.06"}));
    EXPECT_EQ(written([&](QTextStream& out) { exportBert(data, out, true, false, true); }),
              lines({"6", "# x y z", "0.000 0.000 0.000", "3.000 0.000 0.000", "1.000 0.000 0.000",
                     "2.000 0.000 0.000", "1.000 0.000 -12.500", "2.000 0.000 -12.500", "4", "# a b m n R ip",
                     "1 2 3 4 0.1 12.5", "3 0 4 2 -0.1 3", "1 2 5 6 0.2 0", "1 2 3 0 0.06 0"}));
}

TEST(ProjectExports, Res2dinvAndRes3dinv)
{
    const PData data = fixture();
    // The buried line is left out; N far off to the side is remote, and the lone potential electrode of
    // A B M goes first.
    EXPECT_EQ(
        written([&](QTextStream& out) { exportRes2dinv(data, out, "Line", false, false); }),
        lines({"Line", "1.000", "11", "0", "Type of measurement (0=app. resistivity,1=resistance)", "1", "3",
               "1", "0", "4 0.000 0 3.000 0 1.000 0 2.000 0 0.1 ", "3 1.000 0 2.000 0 3.000 0 -0.1 ",
               "3 1.000 0 0.000 0 3.000 0 0.06 ", "0", "0", "0", "0"}));
    // The 3-D file opens with the grid, 4 by 1 electrodes with a spacing of 1.000 both ways, and
    // gives each electrode an x and a y. Its last row shows the swap for a remote N: M at 1.000
    // comes first, then A and B at 0.000 and 3.000, and the resistance stays 0.06.
    EXPECT_EQ(written([&](QTextStream& out) { exportRes3dinv(data, out, "Line", true); }),
              lines({"Line", "4", "1", "1.000", "1.000", "11", "0",
                     "Type of measurement (0=app. resistivity,1=resistance)", "1", "3", "IP present",
                     "Chargeability", "mV/V", "100, 100",
                     "4 0.000 0.000 3.000 0.000 1.000 0.000 2.000 0.000 0.1 12.5",
                     "3 1.000 0.000 2.000 0.000 3.000 0.000 -0.1 3",
                     "3 1.000 0.000 0.000 0.000 3.000 0.000 0.06 0"}));
}

TEST(ProjectExports, Zondres2d)
{
    const PData data = fixture();
    // With two windows over four samples the curve columns hold the mean of each pair: 2, 1, 0.5,
    // 0.25 becomes 1.500 and 0.375. The window times 0.02 and 0.06 match the first and third
    // sample, which the spreadsheet heads with 20 and 60 msec. Eta_a is a tenth of the
    // chargeability in mV/V, so 12.5 is written as 1.25.
    EXPECT_EQ(written([&](QTextStream& out) { exportZondres2d(data, out, true, true, 2, false); }),
              lines({"time_#chann 0.02 0.06", "C1 C1z C2 C2z P1 P1z P2 P2z S_Res Eta_a ipi1 ipi2",
                     "0.000 0.000 3.000 0.000 1.000 0.000 2.000 0.000 0.1 1.25 3.500 1.500",
                     "1.000 0.000 * 0.000 2.000 0.000 3.000 0.000 -0.1 0.3 1.500 0.375",
                     "0.000 0.000 3.000 0.000 1.000 12.500 2.000 12.500 0.2 0 7.000 3.000",
                     "0.000 0.000 3.000 0.000 1.000 0.000 * 0.000 0.06 0 6.000 3.000"}));
}

TEST(ProjectExports, Ertlab)
{
    const PData data = fixture();
    // Asking for the chargeability moves its column from -1, meaning absent, to 13, behind the
    // twelve columns that are there in any case. The electrodes come sorted by number here, not by
    // first use as in exportBert.
    const QString text = written([&](QTextStream& out) { exportErtlab(data, out, true); });
    EXPECT_TRUE(text.startsWith(lines({"#elec_no_cable= 1", "#elec_cable_col= 1"})));
    EXPECT_TRUE(
        text.contains(lines({"#data_std_res_col= 12", "#data_ip_wind_col= 13", "#data_std_ip_col= -1"})));
    const int start = text.indexOf("#elec_start");
    EXPECT_EQ(
        text.mid(start),
        lines({"#elec_start", "1 1 0.000 0.000 0.000 2", "1 2 1.000 0.000 0.000 2", "1 3 2.000 0.000 0.000 2",
               "1 4 3.000 0.000 0.000 2", "1 5 1.000 0.000 -12.500 1", "1 6 2.000 0.000 -12.500 1",
               "1 9 999999.000 0.000 0.000 -2", "1 10 5.000 999999.000 0.000 -2", "#elec_end", "",
               "#data_start", "1 1 1 1 4 1 2 1 3 0.1 100 0.5 12.5", "2 1 2 1 9 1 3 1 4 -0.1 50 2 3",
               "3 1 1 1 4 1 5 1 6 0.2 100 1 0", "4 1 1 1 4 1 2 1 10 0.06 100 0.25 0", "#data_end"}));
    EXPECT_EQ(cableNumber(2, 1), 259);
    EXPECT_EQ(electrodeId(0), 1000);
    // The sign tells whether the electrode is remote and the size whether it is on the surface: 2
    // on the surface, 1 buried, and the same negated for a remote one. This electrode is both
    // remote and buried, which no electrode of the fixture is, so it needs its own check.
    EXPECT_EQ(electrodeType({remote, 0, 3}), -1);
}

TEST(ProjectExports, Prosys)
{
    const PData data = fixture();
    // The comma at either end joins the stamp to the fields around it. Without one of them two
    // fields would run together and the row would be a column short.
    const QString stamp = ",07.03.2024 14.05.09,";
    // NOLINTBEGIN(bugprone-suspicious-missing-comma): rows wider than a line are split on purpose
    EXPECT_EQ(written([&](QTextStream& out) { exportProsys(data, out, true, true, 2); }),
              lines({"#,Spa.1,Spa.2,Spa.3,Spa.4,Spa.5,Spa.6,Spa.7,Spa.8,Spa.9,Spa.10,Spa.11,Spa.12,In,Vab,"
                     "Pab,Rab,Channel,"
                     "Vp,Rho,M,Dev.,Date,Name,Time,Mdly,TM1,TM2,M1,M2",
                     "1,0.000,3.000,1.000,2.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,100.000,100,"
                     "10,0.996,1,"
                     "10.000,1.885,12.500,0.500" +
                         stamp + "Line 1. north,240,20,40,40,350.0000,150.0000",
                     "2,1.000,16777216.000,2.000,3.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,50."
                     "000,48,2,0.960,2,"
                     "-5.000,-12.566,3.000,2.000" +
                         stamp + "Line 1. north,240,20,40,40,-300.0000,-75.0000",
                     "3,0.000,3.000,1.000,2.000,0.000,0.000,0.000,0.000,0.000,0.000,12.500,12.500,100.000,"
                     "100,10,0.996,1,"
                     "20.000,5.000,0.000,1.000" +
                         stamp + "B,240,20,40,40,350.0000,150.0000",
                     "4,0.000,3.000,1.000,5.000,0.000,0.000,0.000,16777216.000,0.000,0.000,0.000,0.000,100."
                     "000,100,10,0.996,"
                     "3,6.000,3.770,0.000,0.250" +
                         stamp + "B,240,20,40,40,1000.0000,500.0000"}));
    // NOLINTEND(bugprone-suspicious-missing-comma)
}

TEST(ProjectExports, ExcelOfASelection)
{
    const PData data = fixture();
    // The selection holds a disabled line as well. Only one row is expected, so being selected
    // does not bring a disabled line into the output.
    const QSet<quint32> selection = {lx(0, 1), lx(0, 3)};
    EXPECT_EQ(
        written([&](QTextStream& out) { exportExcel(data, out, true, &selection); }),
        lines({"TS,RC,AH,AE,AX [m],AY [m],AZ [m],BH,BE,BX [m],BY [m],BZ [m],MH,ME,MX [m],MY [m],MZ [m],NH,NE,"
               "NX [m],NY [m],NZ [m],GF [m],FX [m],FY [m],FZ [m],OC [mA],OV [V],OP [W],OR [Ohm],IV [mV],AV "
               "[mV],"
               "RE [Ohm*m],CH [mV/V],CV [%],IP@20msec [mV],IP@40msec [mV],IP@60msec [mV],IP@80msec [mV]",
               "07.03.2024 14.05.09,1,1,1,0.000,0.000,0.000,1,4,3.000,0.000,0.000,1,2,1.000,0.000,0.000,1,3,"
               "2.000,0.000,0.000,18.850,1.500,0.000,0.520,100.000,100,10,996.000,10.000,10.000,1.885,12.500,"
               "0.500,4.000,3.000,2.000,1.000"}));
}

TEST(ProjectExports, IpColumnsNeedAgreeingSettings)
{
    PData data = fixture();
    // The getters' results are held in local variables here, so a change reaches the project only
    // once it is set back. The new arrangement 1 takes effect through the line that is pointed at
    // it, the buried one.
    PData::Arrangements arrangements = data.axArrangements();
    SEriSettings other = arrangements[0].eriSettings();
    other.setPulseDelay(80);
    arrangements[1].setEriSettings(other);
    PData::Lines lines = data.lxLines();
    lines[lx(1, 4)].setArrangement(1);
    data.setAxArrangements(arrangements);
    data.setLxLines(lines);
    SEriSettings common;
    EXPECT_TRUE(commonEriSettings(data, common));

    // A different pulse delay was accepted above, but a different pause delay is not: decay
    // samples taken at other times cannot stand under one set of column times. The writer then
    // leaves out the curve columns although they were asked for.
    other.setPauseDelay(30);
    arrangements[1].setEriSettings(other);
    data.setAxArrangements(arrangements);
    EXPECT_FALSE(commonEriSettings(data, common));
    EXPECT_TRUE(written([&](QTextStream& out) {
                    exportZondres2d(data, out, false, true, 2, false);
                }).startsWith("C1 C1z C2 C2z P1 P1z P2 P2z S_Res\r\n"));
    EXPECT_FALSE(commonEriSettings(PData(), common));
}

TEST(ProjectExports, EmptyProjects)
{
    const PData empty;
    EXPECT_EQ(written([&](QTextStream& out) { exportBert(empty, out, true, false, false); }),
              lines({"0", "# x z", "0", "# a b m n R"}));
    EXPECT_EQ(written([&](QTextStream& out) { exportRes2dinv(empty, out, "T", false, false); }),
              lines({"T", "0.000", "11", "0", "Type of measurement (0=app. resistivity,1=resistance)", "1",
                     "0", "1", "0", "0", "0", "0", "0"}));
    // The last 60 characters reach back to the "= 1000" of the scale row, so this compares the end
    // of the column list and the two empty blocks. The complete text is compared at the end of the
    // test.
    EXPECT_EQ(written([&](QTextStream& out) { exportErtlab(empty, out, false); }).right(60),
              QString(lines({"#data_ip_scale= 1000", "", "#elec_start", "#elec_end", "", "#data_start",
                             "#data_end"}))
                  .right(60));
    // Asked for, IP columns need lines that agree on the settings; with no line there are none.
    EXPECT_EQ(written([&](QTextStream& out) { exportRes3dinv(empty, out, "T", false); }),
              lines({"T", "0", "0", "0.000", "0.000", "11", "0",
                     "Type of measurement (0=app. resistivity,1=resistance)", "1", "0"}));
    EXPECT_EQ(written([&](QTextStream& out) { exportZondres2d(empty, out, false, true, 20, false); }),
              lines({"C1 C1z C2 C2z P1 P1z P2 P2z S_Res"}));
    EXPECT_EQ(
        written([&](QTextStream& out) { exportProsys(empty, out, false, true, 20); }),
        lines({"#,Spa.1,Spa.2,Spa.3,Spa.4,Spa.5,Spa.6,Spa.7,Spa.8,Spa.9,Spa.10,Spa.11,Spa.12,In,Vab,Pab,"
               "Rab,Channel,Vp,Rho,Dev.,Date,Name"}));
    EXPECT_EQ(
        written([&](QTextStream& out) { exportExcel(empty, out, true, nullptr); }),
        lines({"TS,RC,AH,AE,AX [m],AY [m],AZ [m],BH,BE,BX [m],BY [m],BZ [m],MH,ME,MX [m],MY [m],MZ [m],NH,"
               "NE,NX [m],NY [m],NZ [m],GF [m],FX [m],FY [m],FZ [m],OC [mA],OV [V],OP [W],OR [Ohm],IV "
               "[mV],AV [mV],RE [Ohm*m],CV [%]"}));
    EXPECT_EQ(written([&](QTextStream& out) { exportErtlab(empty, out, false); }),
              lines({"#elec_no_cable= 1",
                     "#elec_cable_col= 1",
                     "#elec_id_col= 2",
                     "#elec_x_col= 3",
                     "#elec_y_col= 4",
                     "#elec_z_col= 5",
                     "#elec_elev_col= -1",
                     "#elec_type_col= 6",
                     "",
                     "#data_id_col= 1",
                     "#data_a_cable_col= 2",
                     "#data_a_elec_col= 3",
                     "#data_b_cable_col= 4",
                     "#data_b_elec_col= 5",
                     "#data_m_cable_col= 6",
                     "#data_m_elec_col= 7",
                     "#data_n_cable_col= 8",
                     "#data_n_elec_col= 9",
                     "#data_res_col= 10",
                     "#data_i_curr_col= 11",
                     "#data_std_res_col= 12",
                     "#data_ip_wind_col= -1",
                     "#data_std_ip_col= -1",
                     "#data_calc_res_col= -1",
                     "#data_calc_ip_col= -1",
                     "#data_calc_std_res_col= -1",
                     "#data_calc_std_ip_col= -1",
                     "#data_appres= 1",
                     "#data_ip_scale= 1000",
                     "",
                     "#elec_start",
                     "#elec_end",
                     "",
                     "#data_start",
                     "#data_end"}));
}

// The expected sizes follow from dividing samples by windows and rounding up. 41 samples in 20
// windows need 3 each, which makes 13 full windows and a last one of 2, so 14 windows in all and
// not 20. With fewer samples than windows, each sample gets a window of its own and none is empty.
// The windows hold sample indexes that start at 0.
TEST(ProjectExports, IpWindowsAndNumberTexts)
{
    const auto sizes = [](quint16 samples, quint16 windows) {
        QVector<int> result;
        for (const QVector<quint16>& window : ipWindows(samples, windows))
            result << window.size();
        return result;
    };
    EXPECT_EQ(sizes(20, 20), QVector<int>(20, 1));
    EXPECT_EQ(sizes(10, 20), QVector<int>(10, 1));
    EXPECT_EQ(sizes(45, 20), QVector<int>(15, 3));
    EXPECT_EQ(sizes(50, 20), QVector<int>(16, 3) << 2);
    EXPECT_EQ(sizes(41, 20), QVector<int>(13, 3) << 2);
    EXPECT_TRUE(ipWindows(0, 5).isEmpty());
    EXPECT_EQ(ipWindows(1, 20), (QList<QVector<quint16>>{{0}}));
    // The size of the coordinate decides, not its sign: a large negative value also becomes
    // +16777216, while 99999 is still an ordinary position and passes unchanged.
    EXPECT_EQ(remoteCoordinate(-1000000), 16777216);
    EXPECT_EQ(remoteCoordinate(99999), 99999);

    quint16 nx = 0;
    quint16 ny = 0;
    float dx = 0;
    float dy = 0;
    int count = 0;
    // Neither the disabled line at x = 7 and 8 nor the buried line enters the grid, and the remote
    // N does not add its x of 5. That leaves x at 0, 1, 2 and 3, a single y, and three lines
    // counted.
    surfaceGrid(fixture(), nx, ny, dx, dy, count);
    EXPECT_EQ(nx, 4);
    EXPECT_EQ(ny, 1);
    EXPECT_EQ(dx, 1);
    EXPECT_EQ(dy, 1) << "one y takes the spacing of x";
    EXPECT_EQ(count, 3);
}

TEST(ProjectExports, OutsideProgramsGetAsciiWhateverTheSystemLocale)
{
    // With ASCII digits in the system locale the check below would pass even for a writer that
    // formats numbers by that locale, so the test is skipped instead of passing without having
    // tested anything.
    if (QLocale::system().zeroDigit() == '0')
        GTEST_SKIP() << "needs a system locale whose digits are not ASCII, such as the one CTest sets";
    const PData data = fixture();
    const QString texts[] = {
        written([&](QTextStream& out) { exportProsys(data, out, true, true, 2); }),
        written([&](QTextStream& out) { exportExcel(data, out, true, nullptr); }),
    };
    for (const QString& text : texts) {
        EXPECT_TRUE(text.contains("07.03.2024 14.05.09,"));
        // The fixture's names are plain ASCII, so a character of 128 or above could come only from
        // the writer, from a digit or sign of the system locale for example.
        EXPECT_TRUE(std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; }));
    }
}

namespace {

/// The fixture as measured without pause samples: no chargeability and no decay curve on any line. A line
/// holds the no-value mark, or NaN where its chargeability was computed from no pause block at all.
PData withoutIp(float chargeability = FLT_MAX)
{
    PData data = fixture();
    PData::Lines lines = data.lxLines();
    for (PLine& line : lines)
        line.setChargeability(chargeability);
    data.setLxLines(lines);
    // The missing IP shows in three places that have to agree: the chargeability of the lines, the
    // curves of the signals and the number of pause samples in the settings. For a signal, the
    // enabled samples are emptied first and the curve is then rebuilt from them; in the other
    // order the old curve would remain.
    PData::Signals signalMap = data.sxInputVoltageSignals();
    for (PSignal& signal : signalMap) {
        signal.setPauseSamplesEnabled({});
        signal.reconstructPauseSamples();
    }
    data.setSxInputVoltageSignals(signalMap);
    PData::Arrangements arrangements = data.axArrangements();
    SEriSettings settings = arrangements[0].eriSettings();
    settings.setPauseSamples(0);
    arrangements[0].setEriSettings(settings);
    data.setAxArrangements(arrangements);
    return data;
}

/// How many lines the message after saving counts as lacking what the format left out.
int lacking(const PData& data, ProjectFormat format, bool chargeability, bool ipCurve)
{
    return exportContent(data, format, chargeability, ipCurve).linesLacking;
}

/// Every writer with chargeability and the IP curve asked for (`on`) or not.
QList<std::pair<const char*, std::function<QString(const PData&, bool on)>>> writers()
{
    // Adapts a writer to the signature (data, on) and returns its text. The inner lambda must hold
    // write by copy, since the lambda passed in is a temporary that is gone by the time the list
    // is used. The reference captures inside written() are fine because that call ends before they
    // go out of scope.
    const auto of = [](const auto& write) {
        return [write](const PData& data, bool on) {
            return written([&](QTextStream& out) { write(data, out, on); });
        };
    };
    return {
        {"KORALT 2-D",
         of([](const PData& d, QTextStream& out, bool on) { exportBert(d, out, on, false, false); })},
        {"KORALT 3-D",
         of([](const PData& d, QTextStream& out, bool on) { exportBert(d, out, on, false, true); })},
        {"RES2DINV",
         of([](const PData& d, QTextStream& out, bool on) { exportRes2dinv(d, out, "L", on, false); })},
        {"RES3DINV", of([](const PData& d, QTextStream& out, bool on) { exportRes3dinv(d, out, "L", on); })},
        {"ZONDRES2D",
         of([](const PData& d, QTextStream& out, bool on) { exportZondres2d(d, out, on, on, 2, false); })},
        {"ERTLAB", of([](const PData& d, QTextStream& out, bool on) { exportErtlab(d, out, on); })},
        {"PROSYS II", of([](const PData& d, QTextStream& out, bool on) { exportProsys(d, out, on, on, 2); })},
        {"EXCEL", of([](const PData& d, QTextStream& out, bool on) { exportExcel(d, out, on, nullptr); })},
    };
}

} // namespace

TEST(ProjectExports, AQuantityThatNoWrittenLineHasIsLeftOutAsIfItsOptionWereOff)
{
    for (float mark : {FLT_MAX, std::numeric_limits<float>::quiet_NaN()}) {
        const PData data = withoutIp(mark);
        for (const auto& [format, write] : writers()) {
            const QString asked = write(data, true);
            // Comparing with the output for the option switched off covers header, flags and rows
            // in one go, without a literal text for each format. It is done for both marks, since
            // NaN equals nothing, itself included, and a comparison with FLT_MAX alone would let
            // it through.
            EXPECT_EQ(asked, write(data, false)) << format << " " << mark;
            EXPECT_FALSE(asked.contains("nan")) << format << " " << mark;
        }
    }
    // Without the chargeability option the spreadsheet still has the column, as its lines have one.
    EXPECT_TRUE(written([&](QTextStream& out) {
                    exportExcel(fixture(), out, false, nullptr);
                }).contains(",CH [mV/V],"));

    // Only the buried line, which the general arrays leave out, has a chargeability; the other files hold
    // lines without one, so no file but the spreadsheet has it.
    PData buried = fixture();
    PData::Lines lines = buried.lxLines();
    for (quint32 key : {lx(0, 1), lx(0, 2), lx(1, 5)})
        lines[key].setChargeability(FLT_MAX);
    buried.setLxLines(lines);
    for (const auto& [format, write] : writers()) {
        const QString asked = write(buried, true);
        // format is a plain character pointer, so it is wrapped in a QByteArray to compare the
        // text and not the address. The array below holds QByteArray elements for the same reason.
        EXPECT_EQ(asked.contains("CH [mV/V]"), QByteArray(format) == "EXCEL") << format;
        // The IP curve, which every line has, stays.
        const QByteArray withCurve[] = {"EXCEL", "ZONDRES2D", "PROSYS II"};
        // The chargeability no longer makes a difference for any format here, so the two outputs
        // can differ only by the curve. They must differ for exactly the three formats that have
        // curve columns.
        EXPECT_EQ(asked != write(buried, false),
                  std::count(std::begin(withCurve), std::end(withCurve), format) == 1)
            << format;
    }
    EXPECT_FALSE(written([&](QTextStream& out) {
                     exportZondres2d(buried, out, true, true, 2, false);
                 }).contains("Eta_a"));
    EXPECT_FALSE(
        written([&](QTextStream& out) { exportProsys(buried, out, true, true, 2); }).contains(",M,"));
    EXPECT_EQ(lacking(buried, ProjectFormat::Res2dinv, true, false), 0) << "no surface line has one";
    // This format also takes the buried line, so one of its four lines has a chargeability and the
    // other three are counted. A quantity that none of the written lines has counts as 0, as in
    // the check above.
    EXPECT_EQ(lacking(buried, ProjectFormat::Koralt, true, false), 3);
    // A copy is judged by the lines copied.
    const QSet<quint32> copied = {lx(0, 1)};
    EXPECT_FALSE(written([&](QTextStream& out) { exportExcel(buried, out, false, &copied); }).contains("CH"));
}

TEST(ProjectExports, AQuantityThatSomeWrittenLinesLackIsLeftOutOfTheInversionFilesAndEmptyInTheSpreadsheet)
{
    for (float mark : {FLT_MAX, std::numeric_limits<float>::quiet_NaN()}) {
        // The first line measured without pause samples, the others with.
        PData data = fixture();
        PData::Lines lines = data.lxLines();
        lines[lx(0, 1)].setChargeability(mark);
        data.setLxLines(lines);
        PData::Signals signalMap = data.sxInputVoltageSignals();
        signalMap[1] = decaySignal({});
        data.setSxInputVoltageSignals(signalMap);

        for (const auto& [format, write] : writers()) {
            const QString asked = write(data, true);
            EXPECT_FALSE(asked.contains("nan")) << format << " " << mark;
            // The no-value mark FLT_MAX could slip out in two notations: written in full it begins
            // with 3402823, and in exponent form it ends in e+38.
            EXPECT_FALSE(asked.contains("3402823")) << format << " " << mark;
            EXPECT_FALSE(asked.contains("e+38")) << format << " " << mark;
            if (QByteArray(format) != "EXCEL") {
                EXPECT_EQ(asked, write(data, false)) << format << " " << mark;
            }
        }
        // Every field that was not measured is an empty cell, in the file as in a copy.
        lines[lx(0, 1)].setCoefficientOfVariation(mark);
        data.setLxLines(lines);
        const QSet<quint32> copied = {lx(0, 1), lx(0, 2)};
        const QStringList sheet =
            written([&](QTextStream& out) { exportExcel(data, out, true, &copied); }).split("\r\n");
        ASSERT_EQ(sheet.size(), 4) << "header, two rows and the end of the last";
        const QStringList columns = sheet.at(0).split(',');
        const QStringList row = sheet.at(1).split(',');
        ASSERT_EQ(row.size(), columns.size());
        const int ch = int(columns.indexOf("CH [mV/V]"));
        // The spreadsheet columns follow the order of PHeaders from Timestamp on, so the distance
        // between the two entries is the column index. This holds only while no column between
        // them is left out.
        ASSERT_EQ(ch, PHeaders::Chargeability - PHeaders::Timestamp);
        EXPECT_EQ(row.mid(ch - 1, 3), (QStringList{"1.885", "", ""})) << "RE, then CH and CV left empty";
        EXPECT_EQ(row.mid(ch + 2), (QStringList{"", "", "", ""})) << "no decay curve";
        // The second line was measured completely: chargeability 3, coefficient of variation 2,
        // then 2 as the first sample of its curve. The empty cells of the row above must not shift
        // these.
        EXPECT_EQ(sheet.at(2).split(',').mid(ch, 3), (QStringList{"3.000", "2.000", "2.000"}));

        EXPECT_EQ(lacking(data, ProjectFormat::Koralt, true, false), 1) << mark;
        EXPECT_EQ(lacking(data, ProjectFormat::Res2dinv, true, false), 1) << "a surface line";
        EXPECT_EQ(lacking(data, ProjectFormat::Prosys, false, true), 1) << "no IP curve";
        EXPECT_EQ(lacking(data, ProjectFormat::Prosys, false, false), 0) << "nothing asked for";
    }
    EXPECT_EQ(lacking(fixture(), ProjectFormat::Prosys, true, true), 0) << "every line has both";
    EXPECT_EQ(lacking(withoutIp(), ProjectFormat::Prosys, true, true), 0) << "no line has either";

    // A decay curve shorter than the pause samples has no value in its last window.
    PData shortCurve = fixture();
    PData::Signals signalMap = shortCurve.sxInputVoltageSignals();
    // Four pause samples in two windows make the pairs 1-2 and 3-4. A curve of two samples fills
    // the first pair and leaves the second without a value, and that one gap removes the curve
    // columns for all lines of these two formats.
    signalMap[2] = decaySignal({2, 1});
    shortCurve.setSxInputVoltageSignals(signalMap);
    for (const auto& [format, write] : writers()) {
        const QString asked = write(shortCurve, true);
        EXPECT_FALSE(asked.contains("nan")) << format;
        if (QByteArray(format) == "ZONDRES2D" || QByteArray(format) == "PROSYS II") {
            EXPECT_FALSE(asked.contains("ipi1") || asked.contains(",M1")) << format;
        }
    }
}

TEST(ProjectExports, KoraltWritesHeightsWithTheSurfaceAtZero)
{
    const struct
    {
        // The height is the depth with its sign turned. Depths of 0 and 0.0004 are there because
        // turning them naively prints "-0.000": the first becomes negative zero and the second
        // rounds to zero with the minus kept. A depth of -2 lies above the surface and gives
        // 2.000.
        float depth;
        const char* height;
    } cases[] = {{0, "0.000"}, {-0.0F, "0.000"}, {0.0004F, "0.000"}, {12.5F, "-12.500"}, {-2, "2.000"}};
    for (const auto& c : cases) {
        PData data = fixture();
        PData::Lines lines;
        PLine line = data.lxLines().first();
        line.setAElectrodePosition({0, 0, c.depth});
        lines.insert(lx(0, 1), line);
        data.setLxLines(lines);
        const QStringList twoD =
            written([&](QTextStream& out) { exportBert(data, out, false, false, false); }).split("\r\n");
        const QStringList threeD =
            written([&](QTextStream& out) { exportBert(data, out, false, false, true); }).split("\r\n");
        // The electrode count and the column header take the first two rows, so index 2 is the
        // first electrode listed, the A electrode of the only line. value() returns an empty
        // string if the row is absent, so a short file fails the comparison and does not crash the
        // test.
        EXPECT_EQ(twoD.value(2), QString("0.000 ") + c.height) << c.depth;
        EXPECT_EQ(threeD.value(2), QString("0.000 0.000 ") + c.height) << c.depth;
    }
}

TEST(ProjectExports, TheGeneralArraysCountTheLinesTheyCannotTake)
{
    const auto buriedLineCount = [](const PData& data) {
        return exportContent(data, ProjectFormat::Res2dinv, false, false).buried;
    };
    PData data = fixture();
    EXPECT_EQ(buriedLineCount(data), 1);
    PData::Lines lines = data.lxLines();
    lines[lx(0, 3)].setMElectrodePosition({7, 0, 2}); // disabled: in no file, so in no count
    // One electrode at any depth above zero is enough to make the line buried, here N at 0.001
    // with the other three on the surface. Together with the buried line of the fixture that makes
    // 2.
    lines[lx(0, 1)].setNElectrodePosition({2, 0, 0.001F});
    data.setLxLines(lines);
    EXPECT_EQ(buriedLineCount(data), 2);
    EXPECT_EQ(buriedLineCount(PData()), 0);
}

TEST(ProjectExports, TheSpreadsheetFileBeginsWithTheByteOrderMarkAndEveryRowFillsTheHeader)
{
    // Only the first line gets its curve back, and no line has a chargeability, so the header has
    // no CH column and a single IP column. The comma at the end of the other three rows is their
    // empty IP cell, which keeps each row as wide as the header.
    PData data = withoutIp();
    PData::Signals signalMap = data.sxInputVoltageSignals();
    signalMap[1] = fixture().sxInputVoltageSignals().value(1);
    data.setSxInputVoltageSignals(signalMap);
    const QString text = written([&](QTextStream& out) { exportExcelFile(data, out, true); });
    // NOLINTBEGIN(bugprone-suspicious-missing-comma): rows wider than a line are split on purpose
    EXPECT_EQ(
        text,
        QChar(QChar::ByteOrderMark) +
            lines({"TS,RC,AH,AE,AX [m],AY [m],AZ [m],BH,BE,BX [m],BY [m],BZ [m],MH,ME,MX [m],MY [m],MZ [m],"
                   "NH,NE,NX [m],NY [m],NZ [m],GF [m],FX [m],FY [m],FZ [m],OC [mA],OV [V],OP [W],OR [Ohm],"
                   "IV [mV],AV [mV],RE [Ohm*m],CV [%],IP@20msec [mV]",
                   "07.03.2024 14.05.09,1,1,1,0.000,0.000,0.000,1,4,3.000,0.000,0.000,1,2,1.000,0.000,0.000,"
                   "1,3,2.000,0.000,0.000,18.850,1.500,0.000,0.520,100.000,100,10,996.000,10.000,10.000,"
                   "1.885,0.500,4.000",
                   "07.03.2024 14.05.09,2,1,2,1.000,0.000,0.000,1,9,999999.000,0.000,0.000,1,3,2.000,0.000,"
                   "0.000,1,4,3.000,0.000,0.000,25.133,2.500,0.000,0.500,50.000,48,2,960.000,-5.000,5.000,"
                   "-12.566,2.000,",
                   "07.03.2024 14.05.09,1,1,1,0.000,0.000,0.000,1,4,3.000,0.000,0.000,1,5,1.000,0.000,"
                   "12.500,1,6,2.000,0.000,12.500,10.000,1.500,0.000,13.000,100.000,100,10,996.000,20.000,"
                   "20.000,5.000,1.000,",
                   "07.03.2024 14.05.09,3,1,1,0.000,0.000,0.000,1,4,3.000,0.000,0.000,1,2,1.000,0.000,0.000,"
                   "1,10,5.000,999999.000,0.000,12.000,1.000,0.000,0.500,100.000,100,10,996.000,6.000,"
                   "6.000,3.770,0.250,"}));
    // NOLINTEND(bugprone-suspicious-missing-comma)
    for (const auto& [format, write] : writers()) {
        // The mark belongs to exportExcelFile alone; the writers listed in writers(), exportExcel
        // among them, must not produce it.
        EXPECT_FALSE(write(fixture(), true).startsWith(QChar(QChar::ByteOrderMark))) << format;
    }
}

namespace {

/// Every format with the marks by which its file shows the chargeability and the IP curve columns.
struct FormatColumns
{
    const char* name;
    ProjectFormat format;
    std::function<QString(const PData&)> write;
    // Each mark must occur only when the column is really present. exportErtlab names its IP
    // column in any case, with -1 when it is absent, so the mark includes the 13. The commas in
    // ",M," keep it from matching the curve columns M1 and M2.
    const char* chargeability;
    const char* curve; ///< nullptr for a format without IP curve
};

QList<FormatColumns> formatColumns()
{
    const auto of = [](auto write) {
        return [write](const PData& d) { return written([&](QTextStream& out) { write(d, out); }); };
    };
    // The order of this list is part of the test below: position f here is read against character
    // f of a case's leftOut string. A new or moved format means changing those strings too.
    return {
        {"KORALT", ProjectFormat::Koralt,
         of([](const PData& d, QTextStream& out) { exportBert(d, out, true, false, false); }),
         "# a b m n R ip", nullptr},
        {"RES2DINV", ProjectFormat::Res2dinv,
         of([](const PData& d, QTextStream& out) { exportRes2dinv(d, out, "L", true, false); }),
         "Chargeability", nullptr},
        {"RES3DINV", ProjectFormat::Res3dinv,
         of([](const PData& d, QTextStream& out) { exportRes3dinv(d, out, "L", true); }), "Chargeability",
         nullptr},
        {"ZONDRES2D", ProjectFormat::Zondres2d,
         of([](const PData& d, QTextStream& out) { exportZondres2d(d, out, true, true, 2, false); }), "Eta_a",
         "ipi1"},
        {"ERTLAB", ProjectFormat::Ertlab,
         of([](const PData& d, QTextStream& out) { exportErtlab(d, out, true); }), "#data_ip_wind_col= 13",
         nullptr},
        {"PROSYS II", ProjectFormat::Prosys,
         of([](const PData& d, QTextStream& out) { exportProsys(d, out, true, true, 2); }), ",M,", ",M1"},
        {"EXCEL", ProjectFormat::Excel,
         of([](const PData& d, QTextStream& out) { exportExcel(d, out, true, nullptr); }), ",CH [mV/V],",
         ",IP@20msec [mV]"},
    };
}

} // namespace

// The message after saving reads the same decision as the writer: it counts the lines that lack what the
// file left out, and names only that.
TEST(ProjectExports, TheMessageAfterSavingCountsWhatTheWriterLeftOut)
{
    struct Case
    {
        const char* line;
        QVector<float> curve;
        float chargeability;
        // What each format leaves out for the line: KORALT, RES2DINV, RES3DINV, ZONDRES2D, ERTLAB, PROSYS II,
        // EXCEL; 'c' chargeability, 'i' the IP curve, 'b' both, '-' nothing.
        const char* leftOut;
    };
    // The spreadsheet column, last in each string, is '-' throughout because it leaves the cells
    // of a line empty and keeps the column. A short curve touches only the formats with curve
    // columns, so "---i-i-" means ZONDRES2D and PROSYS II. KORALT, RES2DINV, RES3DINV and ERTLAB
    // can leave out just the chargeability, hence 'c' for them where the others have 'b'.
    const Case cases[] = {
        {"a short curve", {2, 1}, 3, "---i-i-"},
        {"no curve at all", {}, 3, "---i-i-"},
        {"no chargeability", {2, 1, 0.5F, 0.25F}, FLT_MAX, "cccccc-"},
        {"neither", {}, std::numeric_limits<float>::quiet_NaN(), "cccbcb-"},
    };
    const QList<FormatColumns> formats = formatColumns();
    for (const Case& c : cases) {
        // The pole-dipole line, on the surface, is the one that lacks it.
        PData data = fixture();
        PData::Lines lines = data.lxLines();
        lines[lx(0, 2)].setChargeability(c.chargeability);
        data.setLxLines(lines);
        PData::Signals signalMap = data.sxInputVoltageSignals();
        signalMap[2] = decaySignal(c.curve);
        data.setSxInputVoltageSignals(signalMap);

        for (int f = 0; f < formats.size(); ++f) {
            const FormatColumns& format = formats.at(f);
            const char what = c.leftOut[f];
            const ExportContent content = exportContent(data, format.format, true, true);
            const bool chargeability = what == 'c' || what == 'b';
            const bool curve = what == 'i' || what == 'b';
            EXPECT_EQ(content.chargeabilityLeftOut, chargeability) << c.line << ", " << format.name;
            EXPECT_EQ(content.ipCurveLeftOut, curve) << c.line << ", " << format.name;
            // A line that lacks both quantities is still one line, so the count stays 1 for 'b'.
            EXPECT_EQ(content.linesLacking, what == '-' ? 0 : 1) << c.line << ", " << format.name;
            EXPECT_FALSE(content.ipSettingsDiffer) << c.line << ", " << format.name;
            // And the file is as the message says.
            const QString text = format.write(data);
            EXPECT_EQ(text.contains(format.chargeability), !chargeability) << c.line << ", " << format.name;
            if (format.curve) {
                EXPECT_EQ(text.contains(format.curve), !curve) << c.line << ", " << format.name;
            }
        }
    }

    // Curves measured with other settings cannot share columns, in the spreadsheet neither: the message says
    // so, whichever lines have them.
    PData data = fixture();
    PData::Arrangements arrangements = data.axArrangements();
    SEriSettings other = arrangements[0].eriSettings();
    // The changed arrangement is used by one enabled line, which is enough to make the settings
    // disagree. The reason is then reported through ipSettingsDiffer alone: ipCurveLeftOut stays
    // false, since no line lacks its curve. Formats without curve columns report neither.
    other.setPauseDelay(30);
    arrangements[1].setEriSettings(other);
    data.setAxArrangements(arrangements);
    PData::Lines lines = data.lxLines();
    lines[lx(1, 5)].setArrangement(1);
    data.setLxLines(lines);
    for (const FormatColumns& format : formats) {
        const ExportContent content = exportContent(data, format.format, true, true);
        EXPECT_EQ(content.ipSettingsDiffer, format.curve != nullptr) << format.name;
        EXPECT_FALSE(content.ipCurveLeftOut) << format.name;
        if (format.curve) {
            EXPECT_FALSE(format.write(data).contains(format.curve)) << format.name;
        }
    }
}

// The spreadsheet takes the curve of every line that has one, with empty cells for the others, when the
// lines measured with pause samples agree in their settings; those measured without do not count.
TEST(ProjectExports, TheSpreadsheetKeepsTheCurvesOfALineMeasuredWithAndWithoutPauseSamples)
{
    PData data = fixture();
    PData::Arrangements arrangements = data.axArrangements();
    SEriSettings none = arrangements[0].eriSettings();
    none.setPauseSamples(0);
    arrangements[1].setEriSettings(none);
    data.setAxArrangements(arrangements);
    PData::Lines lines = data.lxLines();
    lines[lx(0, 2)].setArrangement(1);
    lines[lx(0, 2)].setChargeability(FLT_MAX);
    data.setLxLines(lines);
    PData::Signals signalMap = data.sxInputVoltageSignals();
    signalMap[2] = decaySignal({});
    data.setSxInputVoltageSignals(signalMap);

    const QStringList sheet =
        written([&](QTextStream& out) { exportExcel(data, out, true, nullptr); }).split("\r\n");
    ASSERT_EQ(sheet.size(), 6);
    const QStringList columns = sheet.at(0).split(',');
    EXPECT_EQ(columns.mid(columns.size() - 4),
              (QStringList{"IP@20msec [mV]", "IP@40msec [mV]", "IP@60msec [mV]", "IP@80msec [mV]"}));
    EXPECT_EQ(sheet.at(1).split(',').mid(columns.size() - 4),
              (QStringList{"4.000", "3.000", "2.000", "1.000"}));
    // mid() returns fewer elements when the row is too short, so four empty strings also prove
    // that the cells are there. No line counts as lacking, because the column itself was not left
    // out.
    EXPECT_EQ(sheet.at(2).split(',').mid(columns.size() - 4), (QStringList{"", "", "", ""}));
    const ExportContent content = exportContent(data, ProjectFormat::Excel, true, true);
    EXPECT_FALSE(content.ipSettingsDiffer);
    EXPECT_EQ(content.linesLacking, 0);
}

TEST(ProjectExports, ASingleLineAlongYGetsTheSpacingOfYAlongXInRes3dinv)
{
    PData data = fixture();
    // The one line has all its electrodes at x = 0 and at y = 0, 2, 4 and 6. This mirrors the
    // surfaceGrid() check, where the single y took the spacing of x: the grid is 1 by 4 and both
    // spacings are 2.000. A local called lines would hide the helper that the expectation uses.
    PData::Lines single;
    PLine line = data.lxLines().first();
    line.setAElectrodePosition({0, 0, 0});
    line.setBElectrodePosition({0, 6, 0});
    line.setMElectrodePosition({0, 2, 0});
    line.setNElectrodePosition({0, 4, 0});
    single.insert(lx(0, 1), line);
    data.setLxLines(single);
    EXPECT_EQ(written([&](QTextStream& out) { exportRes3dinv(data, out, "T", false); }),
              lines({"T", "1", "4", "2.000", "2.000", "11", "0",
                     "Type of measurement (0=app. resistivity,1=resistance)", "1", "1",
                     "4 0.000 0.000 0.000 6.000 0.000 2.000 0.000 4.000 0.1 "}));
}
