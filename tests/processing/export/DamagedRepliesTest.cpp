/*
 * Takes sound and damaged replies through session, project and export writers, and checks that a
 * missing measurement ends as the no-value mark in the data and as an empty field or a left-out
 * line in the files. Replies queries the simulated instrument and damages an answer on request,
 * unit turns a report into a session step with a calculation passed in, and DamagedSession builds
 * and recomputes a project from one sound and one damaged step. The damages table says what
 * survives each failure, and the expected counts are derived from it. The SP test stands apart,
 * with one step of two channels.
 */
#include "core/NoValue.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Tasks.h"
#include "processing/data/PData.h"
#include "processing/data/PDataMaker.h"
#include "processing/data/PDataThread.h"
#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"
#include "processing/export/SessionExports.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/eri/EriReply.h"
#include "session/data/eri/SEriData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/sp/SpReply.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"
#include "simulator/Simulator.h"

#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

// Replies of the simulated instrument damaged as a faulty receiver or cable gives them, followed from the
// session through the project to every file written of them: what was not measured is never a number.

namespace {

constexpr float spacing = 2;
// In metres. At this distance a 1/r term is about 1e-6, negligible beside those within the line,
// where r is at most 126 m and 1/r at least 0.008.
constexpr float remoteDistance = 999999;
// The simulated ground is uniform and free of noise, so a measured line must show this value
// whatever its electrode geometry; one constant serves both the Wenner and the dipole-dipole step.
constexpr double groundResistivity = 73.25;
// Unlike the resistivity, this is not handed to the simulator: it has to agree with the
// chargeability that the simulated ground shows by itself.
constexpr double groundChargeability = 12; // mV/V
// Used both for the instrument's settings and for the session's, which have to describe the same
// measurement.
constexpr quint16 pauseSamples = 8;
// The SP test expects this moment spelled out in its table row, so changing it means changing that
// text too.
const QDateTime measuredAt(QDate(2026, 6, 1), QTime(9, 0));

Electrode e(quint8 number)
{
    return Electrode(0, number);
}

/// A Wenner step on one channel, measured soundly, then a dipole-dipole step on two channels whose reply
/// is damaged.
const ElectrodePair soundAb{e(1), e(4)};
const ChannelPairs soundCmn{{0, {e(2), e(3)}}};
// A is electrode 2 here and 1 in the sound step, which is how the lines of the two steps are told
// apart later. With A at 2 m, B at 0 m, M at 8 m and N at 10 m, 1/AM - 1/BM - 1/AN + 1/BN = 1/6 -
// 1/8 - 1/8 + 1/10 = 0.0167, a positive geometry.
const ElectrodePair damagedAb{e(2), e(1)};
const ChannelPairs damagedCmn{{0, {e(5), e(6)}}, {1, {e(6), e(7)}}};

// The positions have to follow the same spacing as the simulator's options, or the geometric
// factors would not give back the ground's resistivity.
SEriDataInfo lineInfo()
{
    QMap<quint8, QVector3D> electrodes;
    // Electrode 1 lies at 0 m and electrode 64 at 63 * 2 = 126 m; numbers 0 and 65 are left for
    // the remote electrodes on either side.
    for (quint8 number = 1; number <= 64; ++number)
        electrodes.insert(number, QVector3D(float(number - 1) * spacing, 0, 0));
    electrodes.insert(0, QVector3D(-remoteDistance, 0, 0));
    electrodes.insert(65, QVector3D(remoteDistance, 0, 0));
    SEriDataInfo info;
    info.setInstrumentName("Dunel");
    info.setHubsElectrodesPositions({{0, electrodes}});
    info.setGroupsNames({{0, "Line"}});
    SEriSettings settings;
    settings.setPauseSamples(pauseSamples);
    info.setEriSettings(settings);
    return info;
}

class Replies
{
public:
    Replies()
    {
        SimulatorOptions options;
        options.spacing = spacing;
        options.ground = Ground::uniform(groundResistivity);
        // Without noise the tests can hold resistivity and chargeability to within 0.01.
        options.noise = 0;
        options.fast = true;
        m_instrument = SimulatedInstrument::create(options);
        // With pause samples, so that a chargeability is measured too.
        SettingsTask settings = m_instrument->settings();
        // Incremented before use, so the settings carry identifier 1 and the measuring tasks go on
        // from 2, none sharing an identifier with another.
        settings.setIdentifier(++m_identifier);
        settings.setPauseSamples(pauseSamples);
        // The settings have to be answered before the first measuring task. An EXPECT is used
        // because the fatal ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_EQ(m_instrument->answer(settings).report->type(), MessageType::Settings);
    }

    EriReport eri(const ElectrodePair& ab, const ChannelPairs& cmn, std::optional<Failure> damage = {})
    {
        EriTask task;
        task.setIdentifier(++m_identifier);
        task.setAb(ab);
        task.setCmn(cmn);
        return reply<EriReport>(task, damage);
    }

    /// A sounding point as the sounding screen asks for it: over the whole line, on the remote electrodes.
    EriReport ves(std::optional<Failure> damage = {})
    {
        EriTask task;
        task.setIdentifier(++m_identifier);
        task.setAb({e(1), e(64)});
        task.setCmn({{0, {e(0), e(65)}}});
        task.setOption(true);
        return reply<EriReport>(task, damage);
    }

    SpReport sp(const ChannelPairs& cmn, std::optional<Failure> damage = {})
    {
        SpTask task;
        task.setIdentifier(++m_identifier);
        task.setCmn(cmn);
        return reply<SpReport>(task, damage);
    }

private:
    // Asks the instrument, checks the kind of answer, damages it if wanted and returns a copy,
    // since the answer itself ends with this function.
    template <class Reply>
    Reply reply(const Task& task, std::optional<Failure> damage)
    {
        Answer answer = m_instrument->answer(task);
        // This check makes the static_cast below valid. After a refusal the test is marked failed
        // but runs on with a default report.
        if (answer.report->type() != Reply::staticType) {
            ADD_FAILURE() << "the instrument refused the task";
            return {};
        }
        // The damage is done in place on the report, so it has to come before the copy that is
        // returned.
        if (damage)
            damageReply(*answer.report, *damage);
        return static_cast<const Reply&>(*answer.report);
    }

    std::unique_ptr<SimulatedInstrument> m_instrument;
    quint16 m_identifier = 0;
};

ChannelsMaskedPairs masked(const ChannelPairs& cmn)
{
    ChannelsMaskedPairs channels;
    for (auto channel = cmn.cbegin(); channel != cmn.cend(); ++channel)
        channels.insert(channel.key(), {1, channel.value()});
    return channels;
}

using Calculation =
    std::function<SCalculatedOutputEriDataUnit(const SInputEriDataUnit&, const SProcessedOutputEriDataUnit&)>;

// The calculation is the one part that differs between the ERI, towed and well-logging sessions,
// so the same reply can be stored in each of them. The lambda adds the step's input, which the
// callback given to outputEriDataUnit does not receive.
SEriDataUnit unit(const EriReport& report, const ElectrodePair& ab, const ChannelPairs& cmn,
                  const Calculation& calculate)
{
    SInputEriDataUnit input;
    input.setAbx(ab);
    input.setCgmnx(masked(cmn));
    SEriDataUnit step;
    step.setInputEriDataUnit(input);
    step.setOutputEriDataUnit(outputEriDataUnit(
        report, [&](const SProcessedOutputEriDataUnit& processed) { return calculate(input, processed); },
        measuredAt));
    return step;
}

QString written(const std::function<void(QTextStream&)>& write)
{
    QString text;
    QTextStream out(&text);
    write(out);
    // Flushed here so that nothing is left to the stream's destructor, which runs only after the
    // return value is formed.
    out.flush();
    return text;
}

/// No spelling of NaN, of an infinity or of the mark 3.40282e+38, in any notation, nor a number worked out
/// from the mark (7.17996e+36 from a mark divided by a current).
void expectOnlyNumbers(const QString& what, const QString& text)
{
    // The pattern is searched for anywhere in the text, not field by field, so names and captions
    // count too: a caption such as "Information" would fail through its "inf". The last
    // alternative catches exponents from e+30 to e+39.
    static const QRegularExpression noNumber(R"(nan|inf|3\.40282|340282|e\+3\d)",
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = noNumber.match(text);
    EXPECT_FALSE(match.hasMatch()) << qPrintable(what) << " holds " << qPrintable(match.captured()) << ":\n"
                                   << qPrintable(text);
}

/// How many of the table's rows below the caption line `captionLine` have the field `caption` filled.
int filledFields(const QString& table, int captionLine, const QString& caption)
{
    const QStringList rows = table.split('\n');
    // A caption that is not found gives column -1; the expectation below then fails, and value(-1)
    // yields empty fields, so the count is 0 rather than a read out of range.
    const int column = rows.value(captionLine).split(',').indexOf(caption);
    EXPECT_GE(column, 0) << qPrintable(caption);
    int filled = 0;
    // Counting ends at the first empty row, so text after a blank line is not taken for data. A
    // row too short to reach the column counts as unfilled.
    for (int row = captionLine + 1; row < rows.size() && !rows[row].isEmpty(); ++row)
        filled += rows[row].split(',').value(column).isEmpty() ? 0 : 1;
    return filled;
}

// One failure and what must survive it. The sound step is not counted here, so the tests add 1 for
// it.
struct Damage
{
    const char* what;
    Failure failure;
    /// Of the damaged step's two channels, those that still measured a resistivity.
    int resistivities;
    /// Whether the damaged step still measured its input voltages, the current, and has an output
    /// resistance.
    QVector<bool> voltages;
    bool current;
    bool resistance;
};

// Without current both voltages remain, and the current itself still counts as measured, but
// nothing can be divided by it: no resistance and no resistivity. A missing channel costs just
// channel 1 its values, and too few pulses leave nothing at all.
const Damage damages[] = {
    {"a channel missing", Failure::MissingChannel, 1, {true, false}, true, true},
    {"no current", Failure::NoCurrent, 0, {true, true}, true, false},
    {"too few pulses", Failure::FewPulses, 0, {false, false}, false, false},
};

using Writer = std::function<void(QTextStream&)>;

// One output to check. The same format may stand in the list more than once, as KORALT does in 2-D
// and 3-D, so `name` tells the entries apart in failure messages.
struct ProjectFile
{
    const char* name;
    ProjectFormat format;
    Writer write;
};

/// Every project format, as the export wizards write it with chargeability and the IP curve asked for.
QList<ProjectFile> projectFormats(const PData& project)
{
    // The writers hold the project by reference and run only when called, so the list must not
    // outlive the project.
    return {
        {"KORALT 2-D", ProjectFormat::Koralt,
         [&](QTextStream& out) { exportBert(project, out, true, false, false); }},
        {"KORALT 3-D", ProjectFormat::Koralt,
         [&](QTextStream& out) { exportBert(project, out, true, true, true); }},
        {"RES2DINV", ProjectFormat::Res2dinv,
         [&](QTextStream& out) { exportRes2dinv(project, out, "Damaged", true, false); }},
        {"RES3DINV", ProjectFormat::Res3dinv,
         [&](QTextStream& out) { exportRes3dinv(project, out, "Damaged", true); }},
        {"ZONDRES2D", ProjectFormat::Zondres2d,
         [&](QTextStream& out) { exportZondres2d(project, out, true, true, 4, false); }},
        {"ERTLAB", ProjectFormat::Ertlab, [&](QTextStream& out) { exportErtlab(project, out, true); }},
        {"PROSYS II", ProjectFormat::Prosys,
         [&](QTextStream& out) { exportProsys(project, out, true, true, 4); }},
        {"EXCEL", ProjectFormat::Excel, [&](QTextStream& out) { exportExcel(project, out, true, nullptr); }},
    };
}

/// How many rows of a project file hold a line whose resistivity was measured: known by its resistance
/// (mV/mA) or by its resistivity, the ground's 73.25 Ohm*m in any number of decimals.
int measuredRows(const PData& project, const QString& text)
{
    QStringList resistances;
    for (const PLine& line : project.lxLines()) {
        // Lines without a resistivity are passed over, so a missing voltage or current never
        // enters the division. For the sound Wenner step, with electrodes 2 m apart, the quotient
        // is about 73.25 / (2 * pi * 2) = 5.829 mV/mA.
        if (!isNoValue(line.resistivity()))
            resistances << QString::number(double(line.inputVoltage() / line.outputCurrent()), 'g', 6);
    }
    // The resistance has to match as text, to six significant digits, while the resistivity needs
    // just its first digits, so "73.25" and "73.2500" both count.
    const auto measuredField = [&resistances](const QString& field) {
        return field.startsWith("73.25") || resistances.contains(field);
    };
    static const QRegularExpression separators("[ ,\\t]+");
    int rows = 0;
    for (const QString& row : text.split(lineEnd)) {
        const QStringList fields = row.split(separators);
        // A row counts once even if it holds both the resistance and the resistivity.
        rows += std::any_of(fields.cbegin(), fields.cend(), measuredField) ? 1 : 0;
    }
    return rows;
}

/// The ERI session of a sound step and a damaged one, and its project, recomputed.
struct DamagedSession
{
    // The expectations here do not stop the test, so a failed build is also kept in `made`, which
    // the tests assert before they read the project.
    explicit DamagedSession(const Damage& damage)
        : sound(instrument.eri(soundAb, soundCmn))
        , damaged(instrument.eri(damagedAb, damagedCmn, damage.failure))
    {
        session.setEriDataInfo(info);
        session.setOutputEriData({unit(sound, soundAb, soundCmn, eriCalculation),
                                  unit(damaged, damagedAb, damagedCmn, eriCalculation)});
        PData built;
        QString error;
        made = PDataMaker::make(built, session, error);
        EXPECT_TRUE(made) << qPrintable(error);
        PDataThread thread(built, nullptr);
        thread.start();
        // The recomputed data are fetched only after the thread has ended, so the two threads
        // never use them at once.
        EXPECT_TRUE(thread.wait());
        project = thread.data();
    }

    // Members are initialised in the order of declaration: the instrument has to stand before the
    // two reports, whose initialisers ask it for replies.
    Replies instrument;
    const SEriDataInfo info = lineInfo();
    // Holds `this` to reach `info`, so a session moved elsewhere would still read the old object;
    // it is built in place and used there.
    const Calculation eriCalculation = [this](const SInputEriDataUnit& input,
                                              const SProcessedOutputEriDataUnit& processed) {
        return SCalculatedOutputEriDataUnit(info, input, processed);
    };
    EriReport sound;
    EriReport damaged;
    SEriData session;
    bool made = false;
    PData project;
};

} // namespace

TEST(DamagedReplies, LeaveNoNumberWhereNothingWasMeasuredFromTheSessionToItsTables)
{
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Not const, unlike in the project file test, because the instrument is asked for two more
        // replies for the sounding points.
        DamagedSession measured(damage);
        Replies& instrument = measured.instrument;
        const EriReport& sound = measured.sound;
        const EriReport& damaged = measured.damaged;
        const SEriDataInfo& info = measured.info;
        const PData& project = measured.project;
        ASSERT_TRUE(measured.made);
        // One line from the sound step and one from each of the damaged step's two channels: a
        // channel that measured nothing still has its line in the project.
        ASSERT_EQ(project.lxLines().size(), 3);

        int resistivities = 0;
        for (const PLine& line : project.lxLines()) {
            const bool damagedStep = line.aElectrode() == damagedAb.first.number();
            // Receiver channels count from 1 in a project line, but from 0 in the damage table.
            const int channel = line.receiverChannel() - 1;
            const float values[] = {line.inputVoltage(),  line.outputCurrent(),         line.outputVoltage(),
                                    line.outputPower(),   line.outputResistance(),      line.resistivity(),
                                    line.chargeability(), line.coefficientOfVariation()};
            // The no-value mark is itself a finite float and passes here; this rules out NaN and
            // infinity, and the isNoValue checks below deal with the mark.
            for (float value : values)
                EXPECT_TRUE(std::isfinite(value)) << "channel " << channel << ": " << value;
            if (!damagedStep) {
                EXPECT_NEAR(line.resistivity(), groundResistivity, 0.01);
                EXPECT_NEAR(line.chargeability(), groundChargeability, 0.01);
                continue;
            }
            // Chargeability is a ratio of two voltages (mV/V), so it must still be right without a
            // current, when there is no resistivity.
            const bool voltage = damage.voltages[channel];
            if (voltage) {
                EXPECT_NEAR(line.chargeability(), groundChargeability, 0.01) << "channel " << channel;
            }
            // Comparing with the negated expectation checks both directions: a lost value must
            // carry the mark, and a measured one must not.
            EXPECT_EQ(isNoValue(line.inputVoltage()), !voltage) << "channel " << channel;
            EXPECT_EQ(isNoValue(line.outputCurrent()), !damage.current) << "channel " << channel;
            EXPECT_EQ(isNoValue(line.outputResistance()), !damage.resistance) << "channel " << channel;
            if (!voltage) {
                EXPECT_TRUE(isNoValue(line.chargeability())) << "channel " << channel;
                EXPECT_TRUE(isNoValue(line.coefficientOfVariation())) << "channel " << channel;
            }
            // The table gives a number of resistivities, not their channels, so they are counted
            // here and compared after the loop.
            if (!isNoValue(line.resistivity())) {
                EXPECT_NEAR(line.resistivity(), groundResistivity, 0.01) << "channel " << channel;
                ++resistivities;
            }
        }
        EXPECT_EQ(resistivities, damage.resistivities);
        // The sound line and the surviving ones: 2 with a channel missing, 1 in the other two
        // cases.
        const int measuredLines = 1 + damage.resistivities;

        // Every project format keeps each line that measured a resistivity; the spreadsheet keeps the others
        // too, with an empty cell where nothing was measured.
        for (const ProjectFile& file : projectFormats(project)) {
            const QString text = written(file.write);
            EXPECT_EQ(measuredRows(project, text), measuredLines) << file.name << ":\n" << qPrintable(text);
            if (file.format == ProjectFormat::Excel)
                expectOnlyNumbers(file.name, text);
        }

        // The towed array and the well-logging cable over the same replies.
        SCrpConfigurationUnit a;
        SCrpConfigurationUnit b;
        // This geometry is not the one the replies were measured with, so the towed table is
        // checked for which fields are filled, not for their values.
        b.setLocalOffset(2);
        QMap<quint8, SCrpConfigurationPair> potentials;
        for (quint8 channel : {0, 1}) {
            SCrpConfigurationUnit m;
            SCrpConfigurationUnit n;
            // Channel 0 gets M at 4 and N at 6, channel 1 gets M at 6 and N at 8, so neighbouring
            // channels share an offset.
            m.setLocalOffset(4 + 2 * channel);
            n.setLocalOffset(6 + 2 * channel);
            potentials.insert(channel, {m, n});
        }
        SCrpConfiguration array;
        array.setAb({a, b});
        array.setCmn(potentials);
        SCrpDataInfo crpInfo;
        crpInfo.setEriSettings(info.eriSettings());
        crpInfo.setCrpConfiguration(array);
        // Takes `crpInfo` by reference, so the array has to be set in it before the steps are made
        // below.
        const Calculation crpCalculation = [&](const SInputEriDataUnit&,
                                               const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(crpInfo, processed);
        };
        SCrpData crp;
        crp.setCrpDataInfo(crpInfo);
        crp.setEriData({unit(sound, soundAb, soundCmn, crpCalculation),
                        unit(damaged, damagedAb, damagedCmn, crpCalculation)});
        const QString crpTable = written([&](QTextStream& out) { exportCrpTable(crp, "Tow", out); });
        expectOnlyNumbers("CRP", crpTable);
        EXPECT_EQ(filledFields(crpTable, 0, "Rho"), measuredLines) << qPrintable(crpTable);
        // Chargeability follows the voltages, not the resistivities: 2 fields with a channel
        // missing, 3 without current, 1 with too few pulses.
        EXPECT_EQ(filledFields(crpTable, 0, "M"), 1 + damage.voltages.count(true)) << qPrintable(crpTable);

        SWlRipConfiguration rip;
        rip.setEnabled(true);
        rip.setNames({"probe"});
        SWlConfiguration cable;
        cable.setElectrodesSpacing(spacing);
        cable.setWlRipConfiguration(rip);
        SWlDataInfo wlInfo;
        wlInfo.setInstrumentName("Dunel");
        wlInfo.setWlConfiguration(cable);
        const Calculation wlCalculation = [&](const SInputEriDataUnit& input,
                                              const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(wlInfo, input, processed);
        };
        SWlDataUnit depth;
        depth.setDepth(10);
        // Both steps are stored at one depth, so sound and damaged values reach the same table.
        depth.setOutputEriData({unit(sound, soundAb, soundCmn, wlCalculation),
                                unit(damaged, damagedAb, damagedCmn, wlCalculation)});
        SWlData wl;
        wl.setWlDataInfo(wlInfo);
        wl.setOutputWlData({depth});
        const QString wlTable = written([&](QTextStream& out) { exportWlTable(wl, out); });
        expectOnlyNumbers("WL", wlTable);
        EXPECT_EQ(filledFields(wlTable, 1, "RE [Ohm*m]"), measuredLines) << qPrintable(wlTable);
        EXPECT_EQ(filledFields(wlTable, 1, "CH [mV/V]"), 1 + damage.voltages.count(true))
            << qPrintable(wlTable);
        EXPECT_EQ(filledFields(wlTable, 1, "IV [mV]"), 1 + damage.voltages.count(true))
            << qPrintable(wlTable);

        // A sounding point from each reply, stored as an older program did, whatever it held.
        SInputVesDataUnit spread;
        // Both points share one spread, so a difference between their rows comes from the replies
        // alone.
        spread.setHalfAb(10);
        spread.setHalfMn(1);
        SVesDataUnit soundPoint;
        soundPoint.setInputVesDataUnit(spread);
        soundPoint.setOutputVesDataUnit(SOutputVesDataUnit(instrument.ves()));
        SVesDataUnit damagedPoint;
        damagedPoint.setInputVesDataUnit(spread);
        damagedPoint.setOutputVesDataUnit(SOutputVesDataUnit(instrument.ves(damage.failure)));
        SVesData ves;
        ves.setVesData({soundPoint, damagedPoint});
        const QString vesTable = written([&](QTextStream& out) { exportVesTable(ves, out); });
        expectOnlyNumbers("VES", vesTable);
        // Just the sound point has a resistivity, whichever the damage: a sounding has no second
        // channel that could survive.
        EXPECT_EQ(filledFields(vesTable, 0, "RE [Ohm*m]"), 1) << qPrintable(vesTable);
        // The one channel of a sounding is the one that goes missing.
        EXPECT_EQ(filledFields(vesTable, 0, "IV [mV]"), damage.failure == Failure::NoCurrent ? 2 : 1)
            << qPrintable(vesTable);
    }
}

TEST(DamagedReplies, AnSpChannelMissingFromTheReplyIsAnEmptyFieldNotZero)
{
    Replies instrument;
    const ChannelPairs cmn{{0, {e(2), e(3)}}, {1, {e(3), e(4)}}};
    SInputSpDataUnit input;
    input.setCgmnx(masked(cmn));
    SSpDataUnit unit;
    unit.setInputSpDataUnit(input);
    unit.setOutputSpDataUnit(
        spOutputDataUnit(instrument.sp(cmn, Failure::MissingChannel), input, measuredAt));
    const auto& results = unit.outputSpDataUnit().channelsOutputSpDataSubUnits();
    // The missing channel must keep its entry, marked as unmeasured, rather than drop out of the
    // results. Fatal, because both entries are read next.
    ASSERT_EQ(results.keys(), (QList<quint8>{0, 1}));
    EXPECT_FALSE(isNoValue(results[0].averageInputVoltage()));
    EXPECT_TRUE(isNoValue(results[1].averageInputVoltage()));

    SSpData sp;
    sp.setOutputSpData({unit});
    const QString table = written([&](QTextStream& out) { exportSpTable(sp, out); });
    expectOnlyNumbers("SP", table);
    const QStringList rows = table.split('\n');
    // The rows of channels 0 and 1 are rows 1 and 2; a text ending in a line break also gives an
    // empty last piece when split.
    ASSERT_EQ(rows.size(), 4) << qPrintable(table);
    EXPECT_FALSE(rows[1].endsWith(',')) << qPrintable(rows[1]);
    // After the time come channel 2, then M as hub 1, electrode 3 and N as hub 1, electrode 4:
    // channel and hub are written counting from 1, though stored here as 1 and 0.
    EXPECT_TRUE(rows[2].startsWith("01.06.2026 09.00.00,2,1,3,1,4,")) << qPrintable(rows[2]);
    // A comma at the end means that the last field is empty; a zero would stand after it.
    EXPECT_TRUE(rows[2].endsWith(',')) << qPrintable(rows[2]);
}

TEST(DamagedReplies, LeaveNoNumberInAnyProjectFileAndCountTheLinesLeftOut)
{
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const DamagedSession measured(damage);
        ASSERT_TRUE(measured.made);
        // The complement of the surviving resistivities among the damaged step's two lines: 1 with
        // a channel missing, otherwise 2. The sound line is never left out.
        const int unmeasured = 2 - damage.resistivities;
        for (const ProjectFile& file : projectFormats(measured.project)) {
            SCOPED_TRACE(file.name);
            expectOnlyNumbers(file.name, written(file.write));
            // The message after saving counts, by the writer's own rule, the lines that the file left out;
            // the spreadsheet keeps them all, with empty cells.
            const ExportContent content = exportContent(measured.project, file.format, true, true);
            EXPECT_EQ(content.unmeasured, file.format == ProjectFormat::Excel ? 0 : unmeasured);
        }
    }
}
