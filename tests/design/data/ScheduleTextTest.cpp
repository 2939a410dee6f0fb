/*
 * Checks the schedule text written from a template base and its units, and the duration estimate
 * computed from a number of steps. scheduleText() collects the output of writeScheduleText() in a
 * string, so that the tests can compare it whole, by its end or line by line.
 */
#include "design/data/ScheduleText.h"

#include "Lines.h"
#include "compiler/Array.h"
#include "design/data/DurationEstimate.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

QString scheduleText(const DTemplateBase& base, const QList<DTemplateUnit>& units, bool xabymn = true)
{
    QString text;
    QTextStream stream(&text);
    writeScheduleText(stream, base, units, xabymn);
    // Flushed by hand because the stream's destructor runs only after the return value has been
    // made.
    stream.flush();
    return text;
}

} // namespace

TEST(ScheduleText, HeaderElectrodesAndOneSectionPerUnit)
{
    // Spacing 1 at level 1 gives A, M and N on neighbouring electrodes with B remote. Four
    // electrodes hold two of these, 1 0 2 3 and 2 0 3 4; a third would need electrode 5. The unit
    // without cells still gets its heading.
    const DTemplateUnit forward = unit(Array::ForwardPoleDipole, {{1, 1}}, false, "Forward Pole-Dipole");
    const DTemplateUnit empty = unit(Array::DipoleDipole, {}, false, "Dipole-Dipole");
    EXPECT_EQ(scheduleText(line(4, 48, 0, 150), {forward, empty}), "Bovra\n"
                                                                   "#XYZ\n"
                                                                   "0 -999999.00 0.00 0.00\n"
                                                                   "49  999999.00 0.00 0.00\n"
                                                                   "1 0.00 0.00 0.00\n"
                                                                   "2 1.50 0.00 0.00\n"
                                                                   "3 3.00 0.00 0.00\n"
                                                                   "4 4.50 0.00 0.00\n"
                                                                   "\n"
                                                                   "ABMN Forward Pole-Dipole\n"
                                                                   "1 0 2 3\n"
                                                                   "2 0 3 4\n"
                                                                   "\n"
                                                                   "ABMN Dipole-Dipole\n"
                                                                   "\n");
    // Only the quadripole lines follow the choice of remote electrodes.
    EXPECT_EQ(scheduleText(line(4, 48, 0, 150), {forward, empty}, false),
              scheduleText(line(4, 48, 0, 150), {forward, empty}).replace(" 0 ", " 49 "));
    EXPECT_TRUE(scheduleText(line(4), {}).endsWith("4 15.00 0.00 0.00\n\n"));
}

// Spacings are in centimetres: electrode 8 lies 7 * 33 cm = 2.31 m from the first. The line break
// in front of the label keeps 8 from matching the end of a longer number.
TEST(ScheduleText, PositionsAreSinglePrecisionProducts)
{
    EXPECT_TRUE(scheduleText(line(8, 48, 0, 33), {}).contains("\n8 2.31 0.00 0.00\n"));
    EXPECT_TRUE(scheduleText(line(48, 48, 0, 2000), {}).contains("\n48 940.00 0.00 0.00\n"));
}

TEST(ScheduleText, ALineBeyondTheFirstHubLabelsEveryElectrodeWithItsHub)
{
    // With 64 electrodes per hub, electrode 128 is 2:64, and the remote ones are 0 and 65. Level
    // 127 leaves room for a single quadripole, from the first electrode to the last.
    const QString text = scheduleText(line(128, 64), {unit(Array::PolePole, {{1, 127}}, false, "Pole-Pole")});
    const QStringList lines = text.split('\n');
    EXPECT_EQ(lines.mid(2, 3),
              (QStringList{"1:0 -999999.00 0.00 0.00", "1:65  999999.00 0.00 0.00", "1:1 0.00 0.00 0.00"}));
    // Two header lines and two remote electrodes come first, so electrode n is at index 4 + n - 1.
    EXPECT_EQ(lines[2 + 2 + 63], "1:64 315.00 0.00 0.00");
    EXPECT_EQ(lines[2 + 2 + 64], "2:1 320.00 0.00 0.00");
    EXPECT_EQ(lines[2 + 2 + 127], "2:64 635.00 0.00 0.00");
    EXPECT_EQ(lines.mid(2 + 2 + 128), (QStringList{"", "ABMN Pole-Pole", "1:1 1:0 2:64 1:65", "", ""}));
}

TEST(DurationEstimate, CountsStackingsPlusTwoCyclesPerStep)
{
    // (200 + 20) ms * (3 + 2) cycles * 460 steps = 506000 ms, or 8 min 26 s. The next case gives
    // 660 ms, and the fraction of a second is cut off, not rounded.
    EXPECT_EQ(estimatedDuration(200, 20, 3, 460), "00:08:26");
    EXPECT_EQ(estimatedDuration(200, 20, 1, 1), "00:00:00");
    // From here on beyond 2^32 ms.
    EXPECT_EQ(estimatedDuration(4000, 4000, 10, 44740), "1193:04:00");
    EXPECT_EQ(estimatedDuration(4000, 4000, 10, 1000000), "26666:40:00");
}
