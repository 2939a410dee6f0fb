/*
 * Sends quadripoles through the whole chain and back: they are generated, written as schedule
 * text, compiled for an instrument and compared with what was generated. Both sides end up in the
 * same kind of map, from a quadripole to the set of groups that list it, so they can be compared
 * entry by entry. This is repeated for lines on one, two and four hubs, with and without
 * roll-along, and for both values of xabymn.
 */
#include "Lines.h"
#include "compiler/Array.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/storage/Files.h"
#include "design/data/Generation.h"
#include "design/data/ScheduleText.h"
#include "session/data/eri/SEriData.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

/// A quadripole whatever the order within its two pairs, which the compiler is free to change.
using Measurement = QPair<QPair<Electrode, Electrode>, QPair<Electrode, Electrode>>;

// Puts the smaller electrode first, so that A B and B A give the same key. Both sides of the
// comparison have to go through here.
QPair<Electrode, Electrode> unordered(const Electrode& first, const Electrode& second)
{
    return first < second ? qMakePair(first, second) : qMakePair(second, first);
}

/// Each measurement with the units that list it, bit g for unit g: a quadripole that several units list is
/// measured once.
using Measurements = QMap<Measurement, quint32>;

Measurements generated(const DTemplateBase& base, const QList<DTemplateUnit>& units, bool xabymn)
{
    Measurements measurements;
    for (int group = 0; group < units.size(); ++group) {
        forEachQuadripole(base, units[group], xabymn, [&](const DQuadripole& q) {
            // A new key starts at 0 and each unit adds its bit: units 0 and 2 make 1 + 4 = 5. The
            // 32 bits of the mask limit the list to 32 units.
            measurements[Measurement(unordered(q.a(), q.b()), unordered(q.m(), q.n()))] |= 1U << group;
        });
    }
    return measurements;
}

std::string text(const Measurement& m)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(m.first.first.toString(true), m.first.second.toString(true), m.second.first.toString(true),
             m.second.second.toString(true))
        .toStdString();
}

/// The first measurement in which the two differ.
std::string difference(const Measurements& actual, const Measurements& expected)
{
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        // A missing key gives 0, which no generated entry has, so this finds both absent
        // quadripoles and wrong groups.
        if (actual.value(entry.key()) != entry.value())
            return "generated " + text(entry.key()) + " of groups " + std::to_string(entry.value());
    }
    // Shared keys were compared above; what remains are quadripoles that should not be there.
    for (auto entry = actual.cbegin(); entry != actual.cend(); ++entry) {
        if (!expected.contains(entry.key()))
            return "compiled " + text(entry.key());
    }
    return {};
}

Measurements compiled(const DTemplateBase& base, const QList<DTemplateUnit>& units, bool xabymn)
{
    // The same file is written anew on every call, so it has to be compiled before the next one.
    const FileResult written = writeTextFile(
        "schedules/All.erisch", [&](QTextStream& stream) { writeScheduleText(stream, base, units, xabymn); });
    EXPECT_TRUE(written) << written.error().toStdString();
    // The base names the instrument, so it must carry a model the compiler knows; onModel sees to
    // that.
    const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create(base.instrumentName());
    QString error;
    SEriData data;
    EXPECT_EQ(Compile::compileEri("schedules/All.erisch", *compiler, &error, &data), CompileResult::Success)
        << error.toStdString();

    Measurements measurements;
    for (const SEriDataUnit& step : data.inputEriData()) {
        const SInputEriDataUnit& input = step.inputEriDataUnit();
        // One step has a single A B pair and several M N pairs, each with the mask of its groups.
        for (const auto& [mask, mn] : input.cgmnx()) {
            const Measurement measurement(unordered(input.abx().first, input.abx().second),
                                          unordered(mn.first, mn.second));
            // Groups that share a quadripole must have been merged into one entry. Without this
            // check the assignment below would hide a second one.
            EXPECT_FALSE(measurements.contains(measurement)) << text(measurement);
            measurements[measurement] = quint32(mask);
        }
    }
    return measurements;
}

/// A few cells of every kind of each array type, both ways round where the array allows it.
QList<DTemplateUnit> everyArray()
{
    // A cell that does not fit an array or a line simply adds no quadripoles.
    const QSet<SpacingLevel> cells = {{1, 1}, {1, 2}, {1, 7}, {2, 3}, {3, 1}, {5, 9}};
    QList<DTemplateUnit> units;
    for (int type = 0; type < Array::typeCount; ++type) {
        units << unit(type, cells, false, Array::name(type));
        if (type != Array::ForwardPoleDipole && type != Array::ReversePoleDipole)
            units << unit(type, cells, true, "[R] " + Array::name(type));
    }
    return units;
}

DTemplateBase onModel(DTemplateBase base, const QString& model)
{
    base.setInstrumentName(model);
    return base;
}

} // namespace

TEST(CompiledSchedule, HoldsExactlyTheGeneratedQuadripoles)
{
    struct Case
    {
        const char* line;
        DTemplateBase base;
    };
    // 128 electrodes at 64 a hub make two hubs and 256 make four. The third number is how many
    // electrodes at the end of the line are new in a roll-along.
    const QList<Case> cases = {
        {"one hub", onModel(line(48), "Bovra")},
        {"one hub, roll-along", onModel(line(48, 48, 24), "Bovra")},
        {"two hubs", onModel(line(128, 64), "Elvor")},
        {"four hubs, roll-along", onModel(line(256, 64, 32), "Elvor")},
    };
    for (const Case& test : cases) {
        for (const bool xabymn : {true, false}) {
            const Measurements expected = generated(test.base, everyArray(), xabymn);
            // Two empty maps would be equal too, so there must be something to compare.
            EXPECT_GT(expected.size(), 100) << test.line;
            const Measurements actual = compiled(test.base, everyArray(), xabymn);
            EXPECT_EQ(difference(actual, expected), "") << test.line << ' ' << xabymn;
        }
    }
}
