/*
 * Compiles three kinds of schedule, each through a reader that returns an error text, empty on
 * success, and a Compile method that turns what was read into session data. VES points and SP
 * pairs go into ordered containers, which drop duplicates and fix the order, while the CRP array
 * is gathered channel by channel. The Compile methods work on local objects and touch the session
 * data last, after the checks have passed. Only SP has the instrument compiler make steps; CRP
 * just consults the instrument's electrodes and channel count.
 */
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "compiler/ScheduleText.h"
#include "models/Instrument.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"

#include <map>
#include <set>

// The readers of the schedules of the profiling methods: VES, SP and CRP.

namespace {

/// A session plots one curve per MN/2, and numbers it in a byte.
constexpr int highestVesGroupCount = 255;

QString entriesText(int count, int expected)
{
    return Compile::tr("line contains %1 entries instead of %2").arg(count).arg(expected);
}

QString notValidElectrodeText(QChar role, const QString& token)
{
    return withRole(role, Compile::tr("electrode \"%1\" is not valid").arg(token));
}

/// AB/2 -> its MN/2 values, both ascending.
using Spacings = std::map<float, std::set<float>>;

QString readVesPoints(ScheduleLines& lines, Spacings& spacings)
{
    if (lines.next() != QStringList{"AB/2", "MN/2"})
        return lineErrorText(lines.number(),
                             QStringLiteral("%1 (\"AB/2 MN/2\")").arg(Compile::tr("can not find header")));
    // Collected over all AB/2 values, because the limit applies to the groups of the whole file.
    std::set<float> halfMns;
    for (QStringList tokens = lines.next(); !tokens.isEmpty(); tokens = lines.next()) {
        auto failure = [&](const QString& message) { return lineErrorText(lines.number(), message); };
        if (tokens.size() != 2)
            return failure(entriesText(tokens.size(), 2));
        // The messages show the value as read, 0 for one that does not read.
        const float halfAb = readDecimal(tokens.at(0)).value_or(0);
        // The negated comparison catches three cases at once: zero or less, a token that did not
        // read and became 0, and a NaN, for which every comparison is false.
        if (!(halfAb > 0))
            return failure(Compile::tr("AB/2 \"%1\" is not valid").arg(double(halfAb), 0, 'f', 3));
        const float halfMn = readDecimal(tokens.at(1)).value_or(0);
        if (!(halfMn > 0))
            return failure(Compile::tr("MN/2 \"%1\" is not valid").arg(double(halfMn), 0, 'f', 3));
        // M and N must lie strictly inside A and B, so 10 with 10 is refused just as 5 with 10 is.
        if (!(halfAb > halfMn))
            return failure(QStringLiteral("AB/2 <= MN/2"));
        halfMns.insert(halfMn);
        // A value met before does not enlarge the set, so only the 256th different MN/2 fails.
        if (int(halfMns.size()) > highestVesGroupCount)
            return failure(Compile::tr("only %1 quadripoles groups are supported").arg(highestVesGroupCount));
        // A repeated line is absorbed here. The lines "20 5", "10 2" and "20 2" give 10 with {2}
        // and 20 with {2, 5}, whatever their order in the file.
        spacings[halfAb].insert(halfMn);
    }
    if (spacings.empty())
        return lineErrorText(lines.number(), Compile::tr("can not find AB/2 and MN/2 entries"));
    return {};
}

QString readSpPairs(ScheduleLines& lines, const Instrument& instrument, const HubsElectrodeNumbers& disabled,
                    std::set<ElectrodePair>& pairs)
{
    if (lines.next() != QStringList{"M", "N"})
        return lineErrorText(lines.number(),
                             QStringLiteral("%1 (\"M N\")").arg(Compile::tr("can not find header")));
    for (QStringList tokens = lines.next(); !tokens.isEmpty(); tokens = lines.next()) {
        auto failure = [&](const QString& message) { return lineErrorText(lines.number(), message); };
        if (tokens.size() != 2)
            return failure(entriesText(tokens.size(), 2));
        const std::optional<Electrode> m = readModelElectrode(tokens.at(0), instrument);
        if (!m)
            return failure(notValidElectrodeText('M', tokens.at(0)));
        const std::optional<Electrode> n = readModelElectrode(tokens.at(1), instrument);
        if (!n)
            return failure(notValidElectrodeText('N', tokens.at(1)));
        if (*m == *n)
            return failure(Compile::tr("%1 electrode = %2 electrode").arg(QChar('M')).arg(QChar('N')));
        // Comes after the checks of the line, so a faulty line is reported even if one of its
        // electrodes is disabled. A hub without an entry gives an empty set and so disables
        // nothing.
        const bool isDisabled =
            disabled.value(m->hub()).contains(m->number()) || disabled.value(n->hub()).contains(n->number());
        if (!isDisabled)
            pairs.insert(InstrumentCompiler::orderPair({*m, *n}));
    }
    // An empty set of pairs is no error here. compileSp tests for it, since disabled electrodes
    // can also be the cause.
    return {};
}

/// Reads the CRP array, one line at a time.
class CrpReader
{
public:
    CrpReader(const Instrument& instrument, ScheduleLines& lines)
        : m_instrument(instrument)
        , m_lines(lines)
    {
    }

    QString read(SCrpConfiguration& configuration)
    {
        // A and B come first, because the offsets of every channel are compared with theirs.
        QString error = readCurrentElectrodes();
        // After a failed channel the loop still fetches one more line before it tests the error.
        // The message is complete by then and keeps the number of the line that caused it.
        for (QStringList tokens = error.isEmpty() ? m_lines.next() : QStringList();
             error.isEmpty() && !tokens.isEmpty(); tokens = m_lines.next())
            error = readChannel(tokens);
        if (error.isEmpty() && m_cmn.isEmpty())
            error = failure(Compile::tr("can not find quadripoles entries"));
        // Also filled in after an error; compileCrp then drops the configuration.
        configuration.setAb(m_ab);
        configuration.setCmn(m_cmn);
        return error;
    }

private:
    QString failure(const QString& message) const { return lineErrorText(m_lines.number(), message); }

    // The tokens are offset and electrode of A, then offset and electrode of B. Both offsets are
    // checked before either electrode, so a line with a wrong A electrode and a wrong B offset
    // reports the offset.
    QString readCurrentElectrodes()
    {
        const QStringList tokens = m_lines.next();
        if (tokens.size() != 4)
            return failure(entriesText(tokens.size(), 4));
        QString error = readOffset(tokens.at(0), {}, &m_offsetA);
        if (error.isEmpty())
            error = readOffset(tokens.at(2), {m_offsetA}, &m_offsetB);
        if (error.isEmpty())
            error = readUnit('A', tokens.at(1), m_offsetA, &m_ab.first);
        if (error.isEmpty())
            error = readUnit('B', tokens.at(3), m_offsetB, &m_ab.second);
        return error;
    }

    QString readChannel(const QStringList& tokens)
    {
        if (tokens.size() != 5)
            return failure(entriesText(tokens.size(), 5));
        bool ok = false;
        // Channels count from 1 in the file and from 0 as keys: "3" is stored under 2. With four
        // channels, "0" and "5" are both refused.
        const int channel = tokens.at(0).toInt(&ok, 10);
        if (!ok || channel < 1 || channel > m_instrument.channelCount())
            return failure(Compile::tr("channel \"%1\" is not valid").arg(tokens.at(0)));
        if (m_cmn.contains(quint8(channel - 1)))
            return failure(Compile::tr("channel \"%1\" already exists").arg(tokens.at(0)));
        float offsetM = 0;
        float offsetN = 0;
        SCrpConfigurationPair mn;
        // M must differ from A and B, and N from M as well. Offsets of other channels are not
        // compared, so N of one channel may share its place with M of the next.
        QString error = readOffset(tokens.at(1), {m_offsetA, m_offsetB}, &offsetM);
        if (error.isEmpty())
            error = readOffset(tokens.at(3), {m_offsetA, m_offsetB, offsetM}, &offsetN);
        if (error.isEmpty())
            error = readUnit('M', tokens.at(2), offsetM, &mn.first);
        if (error.isEmpty())
            error = readUnit('N', tokens.at(4), offsetN, &mn.second);
        // Stored only when all four parts have been read, so a faulty line leaves no half-filled
        // channel.
        if (error.isEmpty())
            m_cmn.insert(quint8(channel - 1), mn);
        return error;
    }

    /// An offset along the towed line, in metres, that none of `taken` has.
    QString readOffset(const QString& token, std::initializer_list<float> taken, float* offset) const
    {
        const std::optional<float> value = readDecimal(token);
        // Zero is a valid offset; a negative one is not.
        if (!value || *value < 0)
            return failure(
                Compile::tr("electrode %1 position \"%2\" is not valid").arg(QChar('X')).arg(token));
        // The comparison is exact, so equal numbers in the file clash, while 5 and 5.5 do not. The
        // message gives y and z as 0 because the array lies along one line.
        if (std::find(taken.begin(), taken.end(), *value) != taken.end()) {
            return failure(Compile::tr("electrode position (%1, %2, %3) already exists")
                               .arg(coordinateText(*value), coordinateText(0), coordinateText(0)));
        }
        *offset = *value;
        return {};
    }

    QString readUnit(QChar role, const QString& token, float offset, SCrpConfigurationUnit* unit) const
    {
        const std::optional<Electrode> electrode = readModelElectrode(token, m_instrument);
        if (!electrode)
            return failure(notValidElectrodeText(role, token));
        // Written only for a valid electrode. The offset has already passed readOffset, which the
        // callers run first.
        unit->setHubElectrode(*electrode);
        unit->setLocalOffset(offset);
        return {};
    }

    const Instrument& m_instrument;
    ScheduleLines& m_lines;
    float m_offsetA = 0;
    float m_offsetB = 0;
    SCrpConfigurationPair m_ab;
    // Keyed by channel, counted from 0.
    QMap<quint8, SCrpConfigurationPair> m_cmn;
};

} // namespace

CompileResult Compile::compileVes(const QString& scheduleFile, QString* error, SVesData* vesData)
{
    Q_CHECK_PTR(vesData);
    Spacings spacings;
    if (!readSchedule(scheduleFile, error,
                      [&](ScheduleLines& lines) { return readVesPoints(lines, spacings); }))
        return CompileResult::Failure;

    // Groups are numbered as their MN/2 first occurs, AB/2 ascending.
    QMap<float, quint8> groups;
    QList<SVesDataUnit> points;
    for (const auto& [halfAb, halfMns] : spacings) {
        for (const float halfMn : halfMns) {
            // The size is taken before the insertion, so the first MN/2 gets 0. With AB/2 10
            // having {5} and 20 having {2, 5}, 5 becomes group 0 and 2 becomes group 1: the
            // numbers need not follow the size of MN/2. The reader's limit of 255 keeps them
            // within a byte.
            if (!groups.contains(halfMn))
                groups.insert(halfMn, quint8(groups.size()));
            SInputVesDataUnit input;
            input.setHalfAb(halfAb);
            input.setHalfMn(halfMn);
            SVesDataUnit point;
            point.setInputVesDataUnit(input);
            point.setGroup(groups.value(halfMn));
            points << point;
        }
    }
    vesData->setVesData(points);
    // Starts from the present description, so everything in it but the group count is kept.
    SVesDataInfo info = vesData->vesDataInfo();
    info.setGroups(quint8(groups.size()));
    vesData->setVesDataInfo(info);
    return CompileResult::Success;
}

CompileResult Compile::compileSp(const QString& scheduleFile, const HubsElectrodeNumbers& disabledElectrodes,
                                 const InstrumentCompiler& compiler, QString* error, SSpData* spData)
{
    Q_CHECK_PTR(spData);
    std::set<ElectrodePair> pairs;
    if (!readSchedule(scheduleFile, error, [&](ScheduleLines& lines) {
            return readSpPairs(lines, compiler.instrument(), disabledElectrodes, pairs);
        }))
        return CompileResult::Failure;
    // Either the file lists no pairs or each of them has a disabled electrode.
    if (pairs.empty()) {
        *error = tr("No data to work with");
        return CompileResult::Failure;
    }

    QList<PairEntry> entries;
    // SP has no groups, so each pair carries the same value, 1, where the ERI compilation passes
    // its group mask.
    for (const ElectrodePair& pair : pairs)
        entries << PairEntry(1, pair);
    QList<SSpDataUnit> units;
    // All pairs go into one call, as there is no current pair to divide them by. The units keep
    // the order in which the compiler returns the steps.
    for (const MeasuringStep& step : compiler.compile(entries)) {
        SInputSpDataUnit input;
        input.setCgmnx(step);
        SSpDataUnit unit;
        unit.setInputSpDataUnit(input);
        units << unit;
    }
    spData->setInputSpData(units);
    return CompileResult::Success;
}

CompileResult Compile::compileCrp(const QString& scheduleFile, const InstrumentCompiler& compiler,
                                  QString* error, SCrpData* crpData)
{
    Q_CHECK_PTR(crpData);
    SCrpConfiguration configuration;
    // The result must be tested before the configuration is used, because the reader fills it on
    // failure too.
    if (!readSchedule(scheduleFile, error, [&](ScheduleLines& lines) {
            return CrpReader(compiler.instrument(), lines).read(configuration);
        }))
        return CompileResult::Failure;
    SCrpDataInfo info;
    info.setCrpConfiguration(configuration);
    crpData->setCrpDataInfo(info);
    return CompileResult::Success;
}
