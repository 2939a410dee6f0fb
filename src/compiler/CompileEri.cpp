/*
 * Turns an ERI schedule text into measuring steps in two phases. EriScheduleReader fills an
 * EriSchedule with positions, group names and quadripoles; measuringSteps then collects the
 * quadripoles by current pair and has the instrument compiler make the steps. The operator's
 * answer about disabled electrodes falls between the two, as the question shows what the schedule
 * uses. The reader's methods return an error text, empty on success, and share one source of
 * lines, so they must run in the order of the file: header, arrangement, groups.
 */
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "compiler/MeasuringOrder.h"
#include "compiler/ScheduleText.h"
#include "models/Instrument.h"
#include "session/data/eri/SEriData.h"

#include <array>
#include <map>
#include <set>

namespace {

// Each group owns one bit of a quint32 mask, so no more than 32 fit.
constexpr int highestGroupCount = 32;
constexpr int arrangementTokens = 4;
constexpr int quadripoleTokens = 4;
// The index in this text is the index in a Quadripole: 0 is A, 1 is B, 2 is M and 3 is N.
const QString roles = QStringLiteral("ABMN");

using Quadripole = std::array<Electrode, 4>;

/// What a schedule file holds.
struct EriSchedule
{
    HubsElectrodes<QVector3D> positions;
    QMap<quint8, QString> groupsNames;
    // The key compares role by role, so the same four electrodes with A and B exchanged make a
    // separate entry.
    std::map<Quadripole, quint32> quadripoles; ///< With the groups that list them.
};

class EriScheduleReader
{
public:
    EriScheduleReader(const Instrument& instrument, ScheduleLines& lines, EriSchedule& schedule)
        : m_instrument(instrument)
        , m_lines(lines)
        , m_schedule(schedule)
    {
    }

    QString read()
    {
        const QStringList name = m_lines.next();
        if (name.size() != 1 || name.first() != m_instrument.name())
            return failure(Compile::tr("wrong instrument"));
        if (m_lines.next() != QStringList{"#XYZ"})
            return failure(Compile::tr("can not find electrodes arrangement header (\"#XYZ\")"));
        QString error = readArrangement();
        if (error.isEmpty())
            error = readGroups();
        // readGroups accepts a text that ends before the first group, or a group without lines, so
        // a schedule with nothing to measure is caught here.
        if (error.isEmpty() && m_schedule.quadripoles.empty())
            error = failure(Compile::tr("can not find quadripoles entries"));
        return error;
    }

private:
    QString failure(const QString& message) const { return lineErrorText(m_lines.number(), message); }

    QString readArrangement()
    {
        // Coordinates are compared exactly: two electrodes at (1, 0, 0) are refused, while 1 and
        // 1.5 are different places.
        std::set<std::array<float, 3>> taken;
        for (QStringList tokens = m_lines.next(); !tokens.isEmpty(); tokens = m_lines.next()) {
            if (tokens.size() != arrangementTokens) {
                return failure(Compile::tr("line contains %1 entries instead of %2")
                                   .arg(tokens.size())
                                   .arg(arrangementTokens));
            }
            const std::optional<Electrode> electrode = readModelElectrode(tokens.at(0), m_instrument);
            if (!electrode)
                return failure(Compile::tr("electrode \"%1\" is not valid").arg(tokens.at(0)));
            // For a hub not met yet, value() gives an empty map and adds no entry, unlike
            // operator[]. The isEmpty() test after the loop relies on that.
            if (m_schedule.positions.value(electrode->hub()).contains(electrode->number()))
                return failure(Compile::tr("electrode \"%1\" already exists").arg(tokens.at(0)));
            std::array<float, 3> position{};
            for (int i = 0; i < 3; ++i) {
                // Token 0 is the electrode, so x, y and z are tokens 1 to 3.
                const std::optional<float> value = readDecimal(tokens.at(i + 1));
                // z is a depth below the surface.
                if (!value || (i == 2 && *value < 0)) {
                    return failure(Compile::tr("electrode %1 position \"%2\" is not valid")
                                       .arg(QLatin1Char("XYZ"[i]))
                                       .arg(tokens.at(i + 1)));
                }
                position[i] = *value;
            }
            if (!taken.insert(position).second) {
                return failure(Compile::tr("electrode position (%1, %2, %3) already exists")
                                   .arg(coordinateText(position[0]), coordinateText(position[1]),
                                        coordinateText(position[2])));
            }
            m_schedule.positions[electrode->hub()].insert(electrode->number(),
                                                          QVector3D(position[0], position[1], position[2]));
        }
        if (m_schedule.positions.isEmpty())
            return failure(Compile::tr("can not find electrodes arrangement entries"));
        return {};
    }

    QString readGroups()
    {
        // The loop ends when no header follows. That test comes before the limit, so a file with
        // exactly 32 groups passes and only a 33rd header, at group 32, is refused.
        for (int group = 0;; ++group) {
            const QStringList header = m_lines.next();
            if (header.isEmpty())
                return {};
            if (group == highestGroupCount)
                return failure(
                    Compile::tr("only %1 quadripoles groups are supported").arg(highestGroupCount));
            if (header.first() != QLatin1String("ABMN"))
                return failure(Compile::tr("can not find quadripoles group header (\"ABMN\")"));
            // Each word after "ABMN" is followed by a space, the last one too: the header "ABMN
            // deep north" gives "deep north ". A bare "ABMN" gives an empty name.
            QString name;
            for (int i = 1; i < header.size(); ++i)
                name += header.at(i) + QChar(' ');
            m_schedule.groupsNames.insert(quint8(group), name);

            for (QStringList tokens = m_lines.next(); !tokens.isEmpty(); tokens = m_lines.next()) {
                QString error = readQuadripole(tokens, group);
                if (!error.isEmpty())
                    return error;
            }
        }
    }

    QString readQuadripole(const QStringList& tokens, int group)
    {
        if (tokens.size() != quadripoleTokens) {
            return failure(Compile::tr("line contains %1 entries instead of %2")
                               .arg(tokens.size())
                               .arg(quadripoleTokens));
        }
        Quadripole quadripole;
        for (int role = 0; role < 4; ++role) {
            const QString& token = tokens.at(role);
            // The model is asked first and the arrangement second, so the message can tell an
            // electrode that the instrument lacks from one that was given no position.
            const std::optional<Electrode> electrode = readModelElectrode(token, m_instrument);
            if (!electrode)
                return failure(
                    withRole(roles.at(role), Compile::tr("electrode \"%1\" is not valid").arg(token)));
            if (!m_schedule.positions.value(electrode->hub()).contains(electrode->number())) {
                return failure(Compile::tr("can not find %1 electrode \"%2\" in electrodes arrangement")
                                   .arg(roles.at(role))
                                   .arg(token));
            }
            quadripole[role] = *electrode;
        }
        // Goes through the six pairs of roles, AB, AM, AN, BM, BN and MN, and names the first pair
        // that shares an electrode.
        for (int first = 0; first < 4; ++first) {
            for (int second = first + 1; second < 4; ++second) {
                if (quadripole[first] == quadripole[second]) {
                    return failure(Compile::tr("%1 electrode = %2 electrode")
                                       .arg(roles.at(first))
                                       .arg(roles.at(second)));
                }
            }
        }
        // A new quadripole starts with mask 0 and then gets the bit of its group. Listed in groups
        // 0 and 2 it ends with 1 + 4 = 5, and it is still measured as one entry. A repeat within
        // one group sets the same bit again and changes nothing. readGroups keeps the shift below
        // 32.
        m_schedule.quadripoles[quadripole] |= 1U << group;
        return {};
    }

    // References, not copies: all three objects must outlive the reader. compileEri sees to that
    // by creating the reader and using it in one expression.
    const Instrument& m_instrument;
    ScheduleLines& m_lines;
    EriSchedule& m_schedule;
};

// Electrodes that have a position but occur in no quadripole are left out.
HubsElectrodeNumbers usedElectrodes(const EriSchedule& schedule)
{
    HubsElectrodeNumbers used;
    for (const auto& [quadripole, groups] : schedule.quadripoles) {
        for (const Electrode& electrode : quadripole)
            used[electrode.hub()].insert(electrode.number());
    }
    return used;
}

bool isDisabled(const HubsElectrodeNumbers& disabled, const Electrode& electrode)
{
    // A hub without an entry has nothing disabled. That also covers the empty map of a compilation
    // without a question.
    const auto hub = disabled.constFind(electrode.hub());
    return hub != disabled.cend() && hub->contains(electrode.number());
}

/// The measuring steps of every current pair, in measuring order.
QList<SEriDataUnit> measuringSteps(const EriSchedule& schedule, const HubsElectrodeNumbers& disabled,
                                   const InstrumentCompiler& compiler)
{
    // Quadripoles with the same current pair meet under one key, so the compiler sees all their
    // potential pairs in one call and can place them together in steps.
    QMap<ElectrodePair, QList<PairEntry>> currentPairs;
    for (const auto& [quadripole, groups] : schedule.quadripoles) {
        // One disabled electrode of the four drops the whole quadripole, in all its groups.
        if (std::any_of(quadripole.cbegin(), quadripole.cend(),
                        [&](const Electrode& electrode) { return isDisabled(disabled, electrode); }))
            continue;
        // Roles 0 and 1, the current electrodes, form the key; roles 2 and 3 go into the entry
        // along with the group mask.
        currentPairs[InstrumentCompiler::orderPair({quadripole[0], quadripole[1]})]
            << PairEntry(int(groups), {quadripole[2], quadripole[3]});
    }

    QList<SEriDataUnit> units;
    for (auto pair = currentPairs.cbegin(); pair != currentPairs.cend(); ++pair) {
        // One pair can give several steps, and each becomes a unit of its own with the same
        // current pair.
        for (const MeasuringStep& step : compiler.compile(pair.value())) {
            SInputEriDataUnit input;
            input.setAbx(pair.key());
            input.setCgmnx(step);
            SEriDataUnit unit;
            unit.setInputEriDataUnit(input);
            units << unit;
        }
    }
    // So far the units follow the key order of the pairs. The ordering works on the whole list, so
    // it has to wait until the last pair is added.
    orderEriDataUnits(units);
    return units;
}

} // namespace

CompileResult Compile::compileEri(const QString& scheduleFile, const InstrumentCompiler& compiler,
                                  QString* error, SEriData* eriData,
                                  const EnabledElectrodesQuestion& question)
{
    Q_CHECK_PTR(eriData);
    EriSchedule schedule;
    if (!readSchedule(scheduleFile, error, [&](ScheduleLines& lines) {
            return EriScheduleReader(compiler.instrument(), lines, schedule).read();
        }))
        return CompileResult::Failure;

    HubsElectrodeNumbers disabled;
    if (question) {
        QList<quint8> modelElectrodes = compiler.instrument().electrodes().values();
        // A set has no order of its own, while the question is promised ascending numbers.
        std::sort(modelElectrodes.begin(), modelElectrodes.end());
        const std::optional<HubsElectrodeNumbers> answer =
            question(usedElectrodes(schedule), modelElectrodes);
        // Nothing has been written to eriData yet, so a cancelled compilation leaves the session
        // as it was.
        if (!answer)
            return CompileResult::Cancelled;
        disabled = *answer;
    }

    const QList<SEriDataUnit> units = measuringSteps(schedule, disabled, compiler);
    // A valid schedule can end here too, when every quadripole has a disabled electrode.
    if (units.isEmpty()) {
        *error = tr("No data to work with");
        return CompileResult::Failure;
    }
    SEriDataInfo info;
    // Positions are stored as read, with those of disabled electrodes included.
    info.setHubsElectrodesPositions(schedule.positions);
    info.setGroupsNames(schedule.groupsNames);
    eriData->setEriDataInfo(info);
    eriData->setInputEriData(units);
    return CompileResult::Success;
}
