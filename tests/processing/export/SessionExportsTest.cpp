/*
 * Checks the comma-separated text that the VES, SP, WL and CRP exporters write for sessions built
 * in memory. Small builders make single points, units and steps. A test nests these in the
 * configuration and data objects an exporter reads, captures the output through `written`, and
 * compares it with rows joined by `lines` or with fields looked up by caption through `firstRow`.
 * The rule behind many of the expectations is that a value not measured, or not found in a map or
 * list, becomes an empty field while the rest of its row stays in place. The tests share only
 * constant data, so they can run in any order.
 */
#include "processing/export/SessionExports.h"

#include "session/data/crp/SCrpData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"

#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>

namespace {

// Goes into the SP units and the resistivity steps, and comes out as "05.03.2021 14.07.09". Day
// and month differ, so swapping them would show, and the one-digit parts show the padding with
// zeros. Changing it means changing the expected rows of several tests.
const QDateTime stamp(QDate(2021, 3, 5), QTime(14, 7, 9));

// Runs an exporter against a stream that writes into a string, so the result is the complete text,
// line ends included. The exporters take further arguments besides the stream, which is why
// callers wrap them in a lambda.
template <class Write>
QString written(Write write)
{
    QString text;
    QTextStream out(&text);
    write(out);
    out.flush();
    return text;
}

// Ends the last row with a line break too, as the exporters do. An empty string in the list
// therefore stands for a blank line: {"a", ""} gives "a\n\n".
QString lines(const QStringList& rows)
{
    return rows.join('\n') + '\n';
}

// With `measured` false the point gets no output unit at all, and the four output arguments are
// ignored. That differs from a measured point holding zeros, which still gets a row.
SVesDataUnit vesPoint(float halfAb, float halfMn, float voltage, float current, float variation,
                      bool measured)
{
    SInputVesDataUnit input;
    input.setHalfAb(halfAb);
    input.setHalfMn(halfMn);
    SVesDataUnit point;
    point.setInputVesDataUnit(input);
    if (measured) {
        SOutputVesDataUnit output;
        output.setInputVoltage(voltage);
        output.setOutputCurrent(current);
        output.setCoefficientOfVariation(variation);
        point.setOutputVesDataUnit(output);
    }
    return point;
}

// Channels and voltages are separate maps, so a channel can be listed without a result. The fixed
// focus of 2 matters only to the WL table, where it is subtracted from the depth.
SSpDataUnit spUnit(const ChannelsMaskedPairs& channels, const QMap<quint8, float>& voltages)
{
    SInputSpDataUnit input;
    input.setCgmnx(channels);
    SOutputSpDataUnit output;
    output.setTimeStamp(stamp);
    QMap<quint8, SOutputSpDataSubUnit> results;
    for (auto voltage = voltages.cbegin(); voltage != voltages.cend(); ++voltage) {
        SOutputSpDataSubUnit result;
        result.setAverageInputVoltage(voltage.value());
        result.setLocalFocus(2);
        results.insert(voltage.key(), result);
    }
    output.setChannelsOutputSpDataSubUnits(results);
    SSpDataUnit unit;
    unit.setInputSpDataUnit(input);
    unit.setOutputSpDataUnit(output);
    return unit;
}

/// A step at 100 mA and 50 V with one channel on probe 1.
SEriDataUnit eriStep(float location, float current, float voltage, float chargeability = 0.00001F)
{
    SInputEriDataUnit input;
    input.setAbx({Electrode(0, 1), Electrode(0, 4)});
    // The first number of a channel is a bit mask whose set bit is the index into the configured
    // names. 0b10 has bit 1 set, so both channels take the second name, "long" in several tests,
    // and a list with one name leaves the field empty.
    input.setCgmnx(
        {{0, {0b10, {Electrode(0, 2), Electrode(0, 3)}}}, {1, {0b10, {Electrode(0, 3), Electrode(0, 5)}}}});
    SProcessedOutputEriDataUnit processed;
    processed.setAverageOutputCurrentPulseSample(current);
    processed.setAverageOutputVoltagePulseSample(voltage);
    // Both channels get the same calculated result below, so the rows of one step differ only in
    // channel number, electrodes and this voltage.
    processed.setChannelsAverageInputVoltagePulseSamples({{0, 12.5F}, {1, -3}});
    SCalculatedOutputEriDataSubUnit result;
    result.setGeometricFactor(6.2831855F);
    result.setResistivity(41.5F);
    result.setChargeability(chargeability);
    result.setCoefficientOfVariation(0.5F);
    result.setLocalFocus(1.5F);
    SCalculatedOutputEriDataUnit calculated;
    calculated.setChannelsCalculatedOutputEriDataSubUnits({{0, result}, {1, result}});
    SOutputEriDataUnit output;
    output.setTimeStamp(stamp);
    output.setLocation(location);
    output.setLatitude(55.75F);
    output.setLongitude(37.5F);
    output.setProcessedOutputEriDataUnit(processed);
    output.setCalculatedOutputEriDataUnit(calculated);
    SEriDataUnit unit;
    unit.setInputEriDataUnit(input);
    unit.setOutputEriDataUnit(output);
    return unit;
}

} // namespace

// Two kinds of gap are told apart: a point without an output unit gives no row, while a measured
// point with unusable numbers keeps its row and its geometry.
TEST(SessionExports, VesSkipsPointsNotMeasuredAndLeavesEmptyWhatIsNoValue)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SVesData data;
    // A point without current has no resistivity; one stored from a reply too short to stack holds NaN, and
    // one of an older file the mark of either sign.
    data.setVesData({vesPoint(10, 1, 100, 50, 0.5F, true), vesPoint(20, 1, 0, 0, 0, false),
                     vesPoint(20, 2, 10, 0, 1, true), vesPoint(30, 2, nan, nan, nan, true),
                     vesPoint(40, 2, -FLT_MAX, -FLT_MAX, -FLT_MAX, true),
                     vesPoint(50, 2, 20, FLT_MAX, 2, true)});
    // The geometric factor follows from the spacings alone: pi * (10² - 1²) / (2 * 1) = 155.509.
    // Resistivity is that factor times voltage over current, 155.509 * 100 / 50 = 311.018. At 20/2
    // the current is 0, so the division has no result and RE stays empty, although the current
    // itself prints as 0.000. At 50/2 only the current is marked, so voltage and variation still
    // appear.
    EXPECT_EQ(written([&](QTextStream& out) { exportVesTable(data, out); }).toStdString(),
              lines({"AB/2 [m],MN/2 [m],GF [m],IV [mV],OC [mA],RE [Ohm*m],CV [%]",
                     "10.0,1.0,155.509,100.000,50.000,311.018,0.500", "20.0,2.0,311.018,10.000,0.000,,1.000",
                     "30.0,2.0,703.717,,,,", "40.0,2.0,1253.495,,,,", "50.0,2.0,1960.354,20.000,,,2.000"})
                  .toStdString());
}

TEST(SessionExports, SpWritesOneLinePerChannel)
{
    SSpData data;
    data.setOutputSpData(
        {spUnit({{0, {1, {Electrode(0, 5), Electrode(0, 6)}}}, {2, {1, {Electrode(1, 7), Electrode(1, 8)}}}},
                {{0, 12.5F}})});
    // Channel keys and the first number of an electrode count from 0 but are printed from 1: key 2
    // on Electrode(1, 7) becomes channel 3 with 2,7. That channel has no voltage, yet its row is
    // written with an empty last field, so rows follow the channel map and not the results.
    EXPECT_EQ(written([&](QTextStream& out) { exportSpTable(data, out); }),
              lines({"TS,RC,MH,ME,NH,NE,IV [mV]", "05.03.2021 14.07.09,1,1,5,1,6,12.500",
                     "05.03.2021 14.07.09,3,2,7,2,8,"}));
    // Without data the caption line is still written.
    EXPECT_EQ(written([&](QTextStream& out) { exportSpTable(SSpData(), out); }),
              lines({"TS,RC,MH,ME,NH,NE,IV [mV]"}));
}

// Covers the full layout of position, resistivity and self potential blocks, then the same data
// with both blocks switched off and no position.
TEST(SessionExports, WlBlocks)
{
    SWlRipConfiguration rip;
    rip.setEnabled(true);
    rip.setNames({"short", "long"});
    SWlSpConfiguration sp;
    sp.setEnabled(true);
    sp.setNames({"sp0", "sp1"});
    SWlConfiguration configuration;
    configuration.setWlRipConfiguration(rip);
    configuration.setWlSpConfiguration(sp);
    SWlDataInfo info;
    info.setWlConfiguration(configuration);
    info.setGeoPosition(QGeoPositionInfo(QGeoCoordinate(55.5, 37.25, 150), stamp));

    SWlDataUnit depth;
    depth.setDepth(10);
    // 50000 mV at 100 mA gives 50 V, 5 W and 500 Ohm in the expected rows. The focus is the depth
    // minus the local focus, 10 - 1.5 = 8.5, and for self potential 10 - 2 = 8. The chargeability
    // of 0.00001 rounds to 0.000 at three decimals.
    depth.setOutputEriData({eriStep(0, 100, 50000)});
    depth.setOutputSpData({spUnit({{0, {0b10, {Electrode(0, 5), Electrode(0, 6)}}}}, {{0, -7}})});
    SWlData data;
    data.setWlDataInfo(info);
    data.setOutputWlData({depth});

    EXPECT_EQ(
        written([&](QTextStream& out) { exportWlTable(data, out); }),
        lines(
            {QString::fromUtf8("Latitude [°],Longitude [°],Altitude [m]"), "55.500000,37.250000,150.000", "",
             "Resistivity and IP",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): rows wider than a line are split on purpose
             "Name,TS,RC,AE,BE,ME,NE,GF [m],DE [m],FZ [m],OC [mA],OV [V],OP [W],OR [Ohm],IV [mV],RE [Ohm*m],"
             "CH [mV/V],CV [%]",
             "long,05.03.2021 14.07.09,1,1,4,2,3,6.283,10.000,8.500,100.000,50,5,500.000,12.500,41.500,0.000,"
             "0.500",
             "long,05.03.2021 14.07.09,2,1,4,3,5,6.283,10.000,8.500,100.000,50,5,500.000,-3.000,41.500,0.000,"
             "0.500",
             "", "Self potential", "Name,TS,RC,ME,NE,DE [m],FZ [m],IV [mV]",
             "sp1,05.03.2021 14.07.09,1,5,6,10.000,8.000,-7.000"}));

    // The measurements stay in `data`, so the enabled flags alone decide whether a block is
    // written. What remains is the blank line that separates the two blocks, and it is written
    // even when both are off.
    rip.setEnabled(false);
    configuration.setWlRipConfiguration(rip);
    sp.setEnabled(false);
    configuration.setWlSpConfiguration(sp);
    info.setWlConfiguration(configuration);
    info.setGeoPosition(QGeoPositionInfo());
    data.setWlDataInfo(info);
    EXPECT_EQ(written([&](QTextStream& out) { exportWlTable(data, out); }), "\n");
}

// A coordinate given only latitude and longitude is valid but two-dimensional, so the position
// block is still written. The first blank line closes that block, and the second is the separator
// between the two measurement blocks, both of which are off here.
TEST(SessionExports, WlLeavesTheAltitudeOfAFixWithoutHeightEmpty)
{
    SWlDataInfo info;
    info.setGeoPosition(QGeoPositionInfo(QGeoCoordinate(55.5, 37.25), stamp));
    SWlData data;
    data.setWlDataInfo(info);
    EXPECT_EQ(written([&](QTextStream& out) { exportWlTable(data, out); }),
              lines({QString::fromUtf8("Latitude [°],Longitude [°],Altitude [m]"), "55.500000,37.250000,", "",
                     ""}));
}

// Measured without pause samples, a chargeability is the no-value mark: a spreadsheet would read it
// as 3.4e38.
TEST(SessionExports, WlLeavesAChargeabilityNotMeasuredEmpty)
{
    SWlRipConfiguration rip;
    rip.setEnabled(true);
    rip.setNames({"short", "long"});
    SWlConfiguration configuration;
    configuration.setWlRipConfiguration(rip);
    SWlDataInfo info;
    info.setWlConfiguration(configuration);
    SWlDataUnit depth;
    depth.setDepth(10);
    depth.setOutputEriData({eriStep(0, 100, 50000, FLT_MAX)});
    SWlData data;
    data.setWlDataInfo(info);
    data.setOutputWlData({depth});

    // Keeps only the data rows, recognised by the channel name, so the test doesn't depend on
    // titles, captions or blank lines. Both channels share the marked result, hence two rows with
    // nothing between 41.500 and 0.500.
    const QStringList rows = written([&](QTextStream& out) { exportWlTable(data, out); })
                                 .split('\n')
                                 .filter(QRegularExpression("^long,"));
    EXPECT_EQ(rows, QStringList(
                        {"long,05.03.2021 14.07.09,1,1,4,2,3,6.283,10.000,8.500,100.000,50,5,500.000,12.500,"
                         "41.500,,0.500",
                         "long,05.03.2021 14.07.09,2,1,4,3,5,6.283,10.000,8.500,100.000,50,5,500.000,-3.000,"
                         "41.500,,0.500"}));
}

// The row number runs on through the whole table and doesn't restart with a new step: two steps of
// two channels give 1 to 4.
TEST(SessionExports, CrpCountsOnAcrossUnits)
{
    SCrpConfigurationUnit a;
    SCrpConfigurationUnit b;
    b.setLocalOffset(5);
    SCrpConfigurationUnit m;
    m.setLocalOffset(10);
    SCrpConfigurationUnit n;
    n.setLocalOffset(15);
    SCrpConfiguration configuration;
    configuration.setAb({a, b});
    // Channel 1 has the pair reversed, so Spa.3 and Spa.4 change places between the two rows of a
    // step.
    configuration.setCmn({{0, {m, n}}, {1, {n, m}}});
    SEriSettings settings;
    settings.setPauseSamples(4);
    SCrpDataInfo info;
    info.setEriSettings(settings);
    info.setCrpConfiguration(configuration);
    SCrpData data;
    data.setCrpDataInfo(info);
    data.setEriData({eriStep(25, 200, 120000), eriStep(2, 200, 120000)});

    const QString suffix = ",55.750000,37.500000,05.03.2021 14.07.09,Profile_07";
    // A position is the step's location minus the electrode's offset: 25 - 0, 25 - 5, 25 - 10 and
    // 25 - 15 give 25, 20, 15 and 10. From location 2 the same offsets run into negative numbers,
    // down to 2 - 15 = -13. The chargeability is printed here as 1e-05, not rounded to three
    // decimals as in the WL table.
    EXPECT_EQ(
        written([&](QTextStream& out) { exportCrpTable(data, "Profile_07", out); }),
        lines({"#,Spa.1,Spa.2,Spa.3,Spa.4,In,Vab,Pab,Rab,Channel,Vp,Rho,M,Dev.,Latitude,Longitude,Date,Name",
               "1,25.0,20.0,15.0,10.0,200.000,120,24,600.000,1,12.500,41.500,1e-05,0.500" + suffix,
               "2,25.0,20.0,10.0,15.0,200.000,120,24,600.000,2,-3.000,41.500,1e-05,0.500" + suffix,
               "3,2.0,-3.0,-8.0,-13.0,200.000,120,24,600.000,1,12.500,41.500,1e-05,0.500" + suffix,
               "4,2.0,-3.0,-13.0,-8.0,200.000,120,24,600.000,2,-3.000,41.500,1e-05,0.500" + suffix}));

    // Without pause samples the M column disappears, caption included. This is unlike a single
    // missing chargeability, which keeps the column and leaves the field empty.
    settings.setPauseSamples(0);
    info.setEriSettings(settings);
    data.setCrpDataInfo(info);
    data.setEriData({});
    EXPECT_EQ(
        written([&](QTextStream& out) { exportCrpTable(data, "P", out); }),
        lines({"#,Spa.1,Spa.2,Spa.3,Spa.4,In,Vab,Pab,Rab,Channel,Vp,Rho,Dev.,Latitude,Longitude,Date,Name"}));
}

TEST(SessionExports, WlLeavesWhatTheChannelMapLacksEmptyAndKeepsTypedCommasInTheirField)
{
    SWlRipConfiguration rip;
    rip.setEnabled(true);
    rip.setNames({"short"});
    SWlSpConfiguration sp;
    sp.setEnabled(true);
    sp.setNames({"sp,0", "sp,1"});
    SWlConfiguration configuration;
    configuration.setWlRipConfiguration(rip);
    configuration.setWlSpConfiguration(sp);
    SWlDataInfo info;
    info.setWlConfiguration(configuration);

    // Channel 0 on a probe beyond the list of names, channel 1 not in the channel map at all.
    SEriDataUnit step = eriStep(0, 100, 50000);
    SInputEriDataUnit input = step.inputEriDataUnit();
    // Bit 5 is set, but the list holds one name, so the Name field is empty. Channel 1 still has a
    // voltage and a result and so keeps its row, with only the name and the M and N electrodes
    // blank.
    input.setCgmnx({{0, {0b100000, {Electrode(0, 2), Electrode(0, 3)}}}});
    step.setInputEriDataUnit(input);
    SWlDataUnit depth;
    depth.setDepth(10);
    depth.setOutputEriData({step});
    depth.setOutputSpData({spUnit({{0, {0b10, {Electrode(0, 5), Electrode(0, 6)}}}}, {{0, -7}})});
    SWlData data;
    data.setWlDataInfo(info);
    data.setOutputWlData({depth});

    const QStringList table = written([&](QTextStream& out) { exportWlTable(data, out); }).split('\n');
    ASSERT_EQ(table.size(), 9);
    EXPECT_EQ(table[2],
              ",05.03.2021 14.07.09,1,1,4,2,3,6.283,10.000,8.500,100.000,50,5,500.000,12.500,41.500,"
              "0.000,0.500");
    EXPECT_EQ(table[3], ",05.03.2021 14.07.09,2,1,4,,,6.283,10.000,8.500,100.000,50,5,500.000,-3.000,41.500,"
                        "0.000,0.500");
    // The comma in the typed name "sp,1" becomes a dot. Left as it was, it would split the name in
    // two and shift the later fields by one column.
    EXPECT_EQ(table[7], "sp.1,05.03.2021 14.07.09,1,5,6,10.000,8.000,-7.000");
}

TEST(SessionExports, CrpLeavesWhatTheArrayOrTheResultsLackEmpty)
{
    SCrpConfigurationUnit a;
    SCrpConfigurationUnit b;
    b.setLocalOffset(5);
    SCrpConfigurationUnit m;
    m.setLocalOffset(10);
    SCrpConfigurationUnit n;
    n.setLocalOffset(15);
    SCrpConfiguration configuration;
    configuration.setAb({a, b});
    configuration.setCmn({{0, {m, n}}});
    SEriSettings settings;
    settings.setPauseSamples(4);
    SCrpDataInfo info;
    info.setEriSettings(settings);
    info.setCrpConfiguration(configuration);

    // Channel 1 has a voltage but neither electrodes in the array nor results.
    SEriDataUnit step = eriStep(25, 200, 120000);
    // The nested results are taken out level by level, changed, and set back from the innermost
    // outwards. Leaving out one of the setters would risk exporting the unchanged step.
    SOutputEriDataUnit output = step.outputEriDataUnit();
    SCalculatedOutputEriDataUnit calculated = output.calculatedOutputEriDataUnit();
    auto results = calculated.channelsCalculatedOutputEriDataSubUnits();
    results.remove(1);
    calculated.setChannelsCalculatedOutputEriDataSubUnits(results);
    output.setCalculatedOutputEriDataUnit(calculated);
    step.setOutputEriDataUnit(output);
    SCrpData data;
    data.setCrpDataInfo(info);
    data.setEriData({step});

    const QString suffix = ",55.750000,37.500000,05.03.2021 14.07.09,Line 3. north";
    // Channel 1 keeps its row because of its voltage. The values of the whole step, such as
    // current and the A and B positions, are filled in as for channel 0. The comma in the profile
    // name becomes a dot, as the suffix shows.
    EXPECT_EQ(
        written([&](QTextStream& out) { exportCrpTable(data, "Line 3, north", out); }),
        lines({"#,Spa.1,Spa.2,Spa.3,Spa.4,In,Vab,Pab,Rab,Channel,Vp,Rho,M,Dev.,Latitude,Longitude,Date,Name",
               "1,25.0,20.0,15.0,10.0,200.000,120,24,600.000,1,12.500,41.500,1e-05,0.500" + suffix,
               "2,25.0,20.0,,,200.000,120,24,600.000,2,-3.000,,," + suffix}));
}

namespace {

/// The fields of the first data line under their captions; `captionLine` counts from 0.
QMap<QString, QString> firstRow(const QString& table, int captionLine)
{
    // `value` returns an empty string for a line that doesn't exist, where `at` would be out of
    // range. Splitting at plain commas works because the exporters replace commas inside names.
    const QStringList rows = table.split('\n');
    const QStringList captions = rows.value(captionLine).split(',');
    const QStringList fields = rows.value(captionLine + 1).split(',');
    QMap<QString, QString> row;
    // A row shorter than its caption line yields "(missing)" for the absent fields. Since that
    // text isn't empty, a dropped field can't pass for an intended blank. Captions must be unique,
    // as a repeated one would overwrite the earlier field.
    for (int k = 0; k < captions.size(); ++k)
        row.insert(captions.at(k), fields.value(k, "(missing)"));
    return row;
}

} // namespace

// Spoils one value per case and requires exactly the dependent columns to be blank in both tables.
// NaN and FLT_MAX both occur as marks of a missing value.
TEST(SessionExports, EveryValueThatWasNotMeasuredIsAnEmptyFieldOfTheCrpAndWlTables)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* what;
        // Changes either the step's averaged samples or the result of channel 0, the channel whose
        // row is read back.
        std::function<void(SProcessedOutputEriDataUnit&, SCalculatedOutputEriDataSubUnit&)> unmeasure;
        // Captions expected to be blank. Derived columns belong here too: a missing current also
        // empties voltage, power and resistance, while a missing voltage leaves the current in
        // place. The list is empty for the geometric factor because the CRP table has no such
        // column.
        QStringList crpEmpty;
        QStringList wlEmpty;
    };
    const Case cases[] = {
        {"chargeability",
         [](auto&, auto& result) { result.setChargeability(FLT_MAX); },
         {"M"},
         {"CH [mV/V]"}},
        {"resistivity", [&](auto&, auto& result) { result.setResistivity(nan); }, {"Rho"}, {"RE [Ohm*m]"}},
        {"variation",
         [](auto&, auto& result) { result.setCoefficientOfVariation(FLT_MAX); },
         {"Dev."},
         {"CV [%]"}},
        {"geometric factor", [](auto&, auto& result) { result.setGeometricFactor(FLT_MAX); }, {}, {"GF [m]"}},
        {"current",
         [](auto& processed, auto&) { processed.setAverageOutputCurrentPulseSample(FLT_MAX); },
         {"In", "Vab", "Pab", "Rab"},
         {"OC [mA]", "OV [V]", "OP [W]", "OR [Ohm]"}},
        {"voltage",
         [&](auto& processed, auto&) { processed.setAverageOutputVoltagePulseSample(nan); },
         {"Vab", "Pab", "Rab"},
         {"OV [V]", "OP [W]", "OR [Ohm]"}},
    };
    for (const Case& c : cases) {
        SEriDataUnit step = eriStep(25, 200, 120000);
        SOutputEriDataUnit output = step.outputEriDataUnit();
        SProcessedOutputEriDataUnit processed = output.processedOutputEriDataUnit();
        SCalculatedOutputEriDataUnit calculated = output.calculatedOutputEriDataUnit();
        auto results = calculated.channelsCalculatedOutputEriDataSubUnits();
        c.unmeasure(processed, results[0]);
        calculated.setChannelsCalculatedOutputEriDataSubUnits(results);
        output.setProcessedOutputEriDataUnit(processed);
        output.setCalculatedOutputEriDataUnit(calculated);
        step.setOutputEriDataUnit(output);

        SCrpConfiguration array;
        // Channel 0 needs its pair of electrodes, otherwise Spa.3 and Spa.4 would be blank and
        // reported in every case. The second name in the WL configuration is needed for the same
        // reason, since the mask of the step selects index 1.
        array.setCmn({{0, {SCrpConfigurationUnit(), SCrpConfigurationUnit()}}});
        SEriSettings settings;
        settings.setPauseSamples(4);
        SCrpDataInfo crpInfo;
        crpInfo.setEriSettings(settings);
        crpInfo.setCrpConfiguration(array);
        SCrpData crp;
        crp.setCrpDataInfo(crpInfo);
        crp.setEriData({step});

        SWlRipConfiguration rip;
        rip.setEnabled(true);
        rip.setNames({"short", "long"});
        SWlConfiguration configuration;
        configuration.setWlRipConfiguration(rip);
        SWlDataInfo wlInfo;
        wlInfo.setWlConfiguration(configuration);
        SWlDataUnit depth;
        depth.setDepth(10);
        depth.setOutputEriData({step});
        SWlData wl;
        wl.setWlDataInfo(wlInfo);
        wl.setOutputWlData({depth});

        // Works in both directions: a listed field must be empty and an unlisted one must be
        // filled. A blank spreading to a neighbouring column fails just as a mark that was printed
        // does.
        const auto check = [&c](const QMap<QString, QString>& row, const QStringList& empty) {
            for (auto field = row.cbegin(); field != row.cend(); ++field) {
                EXPECT_EQ(field->isEmpty(), empty.contains(field.key()))
                    << c.what << ": " << field.key().toStdString() << " holds " << field->toStdString();
            }
        };
        check(firstRow(written([&](QTextStream& out) { exportCrpTable(crp, "P", out); }), 0), c.crpEmpty);
        check(firstRow(written([&](QTextStream& out) { exportWlTable(wl, out); }), 1), c.wlEmpty);
    }
}

// A result without a focus depth holds a negative focus; depth minus it would read as a depth below the
// probe.
TEST(SessionExports, WlLeavesTheFocusOfAResultWithoutOneEmpty)
{
    SWlRipConfiguration rip;
    rip.setEnabled(true);
    rip.setNames({"rip"});
    SWlSpConfiguration sp;
    sp.setEnabled(true);
    sp.setNames({"sp"});
    SWlConfiguration configuration;
    configuration.setWlRipConfiguration(rip);
    configuration.setWlSpConfiguration(sp);
    SWlDataInfo info;
    info.setWlConfiguration(configuration);

    SEriDataUnit step = eriStep(0, 100, 50000);
    SOutputEriDataUnit output = step.outputEriDataUnit();
    SCalculatedOutputEriDataUnit calculated = output.calculatedOutputEriDataUnit();
    auto results = calculated.channelsCalculatedOutputEriDataSubUnits();
    // Only channel 0 is changed, which is the first data row and so the one `firstRow` returns.
    // Printed as a plain difference, a focus of -1 at depth 10 would read 11.
    results[0].setLocalFocus(-1);
    calculated.setChannelsCalculatedOutputEriDataSubUnits(results);
    output.setCalculatedOutputEriDataUnit(calculated);
    step.setOutputEriDataUnit(output);
    SSpDataUnit spStep = spUnit({{0, {1, {Electrode(0, 5), Electrode(0, 6)}}}}, {{0, -7}});
    SOutputSpDataUnit spOutput = spStep.outputSpDataUnit();
    auto spResults = spOutput.channelsOutputSpDataSubUnits();
    spResults[0].setLocalFocus(SOutputSpDataSubUnit::noFocus);
    spOutput.setChannelsOutputSpDataSubUnits(spResults);
    spStep.setOutputSpDataUnit(spOutput);

    SWlDataUnit depth;
    depth.setDepth(10);
    depth.setOutputEriData({step});
    depth.setOutputSpData({spStep});
    SWlData data;
    data.setWlDataInfo(info);
    data.setOutputWlData({depth});
    const QString table = written([&](QTextStream& out) { exportWlTable(data, out); });
    EXPECT_EQ(firstRow(table, 1).value("FZ [m]"), "") << qPrintable(table);
    EXPECT_EQ(firstRow(table, 1).value("DE [m]"), "10.000") << qPrintable(table);
    EXPECT_EQ(firstRow(table, 6).value("FZ [m]"), "") << qPrintable(table);
    EXPECT_EQ(firstRow(table, 6).value("IV [mV]"), "-7.000") << qPrintable(table);
}
