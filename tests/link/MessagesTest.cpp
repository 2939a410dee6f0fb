/*
 * Compares the body of each kind of task and report with bytes written out by hand, in both
 * directions. A table of cases holds, for each message, a maker for a filled one, a maker for a
 * blank one and the expected body; the round trip and the test of clear() both run over it. The
 * remaining tests give deserialize() bodies that are too short, too long or have impossible
 * counts. Numbers stand with the highest byte first, and texts and lists follow a 4-byte count.
 */
#include "core/storage/Streams.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Tasks.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Doubles, as every float of a body travels.
#define HALF "3FE0000000000000"
// The exponent field of 1 is 3FF, and each doubling adds one to it, hence 400 for 2. As string
// literals these join the neighbouring parts of a body.
#define ONE "3FF0000000000000"
#define TWO "4000000000000000"

/// One message with every field set, and the bytes of its body.
struct MessageCase
{
    const char* name;
    // A task and its report share the code: 192 belongs to both CancelTask and CancelReport.
    int code;
    // Makes a new message at each call, so the tests share the table without seeing each other's
    // changes.
    std::function<std::unique_ptr<TaskReport>()> filled;
    // Makes a message as constructed, to be read into or to be compared with a cleared one.
    std::function<std::unique_ptr<TaskReport>()> blank;
    // Starts with the identifier. The type byte belongs to the frame and is not part of it.
    QByteArray body;
};

// The message type has to be named in the call, because it cannot be deduced from a lambda. The
// fill function is copied into the case, since it is first called long after this function has
// returned.
template <class Message>
MessageCase message(const char* name, int code, std::function<void(Message&)> fill, const char* body)
{
    return {name, code,
            [fill] {
                auto message = std::make_unique<Message>();
                // Set here for all filled messages, which is why each expected body begins with
                // 00000007. Blank ones keep the identifier they were constructed with.
                message->setIdentifier(7);
                fill(message.get()[0]);
                return message;
            },
            [] { return std::make_unique<Message>(); }, hex(body)};
}

// The identifier 7 and the one record "a" stand before the fields of every report.
#define REPORT "00000007 00000001 00000002 0061"

// Adds to message() what reports have in common, the one record and its bytes, so a case lists
// only its own fields.
template <class Report>
MessageCase report(const char* name, int code, std::function<void(Report&)> fill, const char* fields)
{
    // The joined text is a temporary that lasts until this call ends, which is enough because
    // message() turns it into bytes at once.
    return message<Report>(
        name, code,
        [fill](Report& report) {
            report.setRecords({"a"});
            fill(report);
        },
        QByteArray(REPORT " ").append(fields).constData());
}

Sensors externalVoltageOnly()
{
    Sensors sensors;
    sensors.setExternalSupplyVoltage(12000);
    sensors.setCircuitBreaker(true);
    // Must come last: setting a value also marks its kind as available, so the circuit breaker
    // would otherwise be listed too.
    sensors.setAvailable({Sensors::ExternalSupplyVoltage});
    return sensors;
}

const std::vector<MessageCase>& messageCases()
{
    // Built at the first call and kept, so the references handed out stay valid.
    static const std::vector<MessageCase> cases = {
        message<CancelTask>(
            "CancelTask", 192, [](CancelTask&) {}, "00000007"),
        message<CommandTask>(
            "CommandTask without arguments", 193,
            [](CommandTask& task) {
                task.setCommand("rxStop");
                // 100 is 0064 and stands at the end. The arguments are never set, and a null byte
                // array travels as the count FFFFFFFF, not as 0.
                task.setValue(100);
            },
            "00000007 00000006 727853746F70 FFFFFFFF 0064"),
        message<CommandTask>(
            "CommandTask with arguments", 193,
            [](CommandTask& task) {
                task.setCommand("rxSet");
                // The two bytes follow the count 2, and the value left unset closes the body as
                // 0000.
                task.setArguments(toImage(quint8(2), quint8(1)));
            },
            "00000007 00000005 7278536574 00000002 0201 0000"),
        message<EriTask>(
            "EriTask", 194,
            [](EriTask& task) {
                task.setAb({Electrode(0, 1), Electrode(0, 2)});
                // Maps travel with the greatest key first, so channel 2 with 0105 0106 precedes
                // channel 0 with 0003 0004, the reverse of the order written here.
                task.setCmn(
                    {{0, {Electrode(0, 3), Electrode(0, 4)}}, {2, {Electrode(1, 5), Electrode(1, 6)}}});
                task.setOption(true);
            },
            "00000007 0001 0002 00000002 02 0105 0106 00 0003 0004 01"),
        message<FindTask>(
            "FindTask", 196, [](FindTask& task) { task.setHub(3); }, "00000007 03"),
        message<HubsTask>(
            "HubsTask", 197, [](HubsTask& task) { task.setHubs(2); }, "00000007 02"),
        message<InitializeTask>(
            "InitializeTask", 198,
            [](InitializeTask& task) {
                task.setLanguage(1);
                task.setResetAll(true);
                // Here too the greatest key leads: 3 with its 2.0 comes before 1 with its 0.5.
                task.setAssignments({{1, 0.5f}, {3, 2.0f}});
            },
            "00000007 01 01 00000002 03" TWO "01" HALF),
        message<LabTask>(
            "LabTask", 199,
            [](LabTask& task) {
                task.setMode(LabMode::SwitchMatrix);
                // Unlike the maps, the cells keep their order: 0005, then 0106, two bytes each.
                task.setMatrixCells({{0, 5}, {1, 6}});
                task.setMatrixOffRows({2});
                task.setHub(1);
                task.setDevice(4);
                task.setFirstElectrode(1);
                // The electrode numbers take one byte each, so 48 is 30. The cycles, times and
                // samples after them take two: 2000 is 07D0 and 250 is 00FA.
                task.setLastElectrode(48);
                task.setCycles(10);
                task.setPulse(2000);
                task.setPause(250);
                task.setSamples(10);
                task.setVoltageIndex(3);
                task.setCalibrated(true);
            },
            "00000007 00000003 00000002 0005 0106 00000001 02 01 04 01 30 000A 07D0 00FA 000A 0003 01 00"),
        message<ResistanceTask>(
            "ResistanceTask never set", 200, [](ResistanceTask&) {}, "00000007 FFFF"),
        message<SensorsTask>(
            "SensorsTask", 201, [](SensorsTask&) {}, "00000007"),
        message<SettingsTask>(
            "SettingsTask", 202,
            [](SettingsTask& task) {
                task.setCoefficientOfVariation(0.5f);
                // Sent as a double: 250000 lies between 2^17 and 2^18, so the exponent field is
                // 3FF + 17 = 410 in hexadecimal.
                task.setMaximumOutputPower(250000);
                task.setMaximumStackings(4);
                task.setMinimumStackings(2);
                task.setOutputVoltage(1);
                // The delays and sample counts take two bytes each: 100 is 0064, 200 is 00C8, 300
                // is 012C and 400 is 0190.
                task.setPauseDelay(100);
                task.setPauseSamples(200);
                task.setPulseDelay(300);
                task.setPulseSamples(400);
                task.setSelfPotentialSamples(50);
                task.setSixtySamplesPerSecond(true);
            },
            "00000007" HALF "410E848000000000 04 02" ONE "0064 00C8 012C 0190 0032 01 00"),
        message<SpTask>(
            "SpTask", 203,
            [](SpTask& task) {
                task.setCmn({{1, {Electrode(0, 1), Electrode(0, 2)}}});
            },
            "00000007 00000001 01 0001 0002"),
        message<HiddenTask>(
            "HiddenTask", 204,
            [](HiddenTask& task) {
                task.setInsulation(true);
                task.setFirstPin(3);
                task.setSecondPin(4);
                task.setPulseDuration(1000);
                task.setCount(10);
                // Also a double: 19000 lies just above 2^14, which gives the exponent field 40D.
                task.setOutputVoltage(19000);
                task.setTargetResistance(1);
            },
            "00000007 01 03 04 03E8 000A 40D28E0000000000" ONE),

        report<CancelReport>(
            "CancelReport", 192, [](CancelReport&) {}, ""),
        report<CommandReport>(
            "CommandReport", 193, [](CommandReport& report) { report.setText("ok"); }, "00000004 006F006B"),
        report<EriReport>(
            "EriReport", 194,
            [](EriReport& report) {
                report.setCycles(1);
                report.setPulseSamples(2);
                report.setPauseSamples(1);
                report.setPulseSamplesBeginningsTimeStamps({10});
                report.setPauseSamplesBeginningsTimeStamps({20});
                // One cycle with two samples: the outer count 1, the inner count 2, then the
                // values.
                report.setOutputCurrentPulseSamples({{1, 2}});
                report.setOutputCurrentPauseSamples({{0.5f}});
                // A list with one empty cycle, 00000001 00000000, is not the same as the empty
                // list 00000000 just before it, and the body must keep them apart.
                report.setOutputVoltagePauseSamples({{}});
                // Channel 1 precedes channel 0, and the zero count that ends the body is the map
                // of pause samples left unset.
                report.setChannelsInputVoltagePulseSamples({{0, {{1}}}, {1, {{2}}}});
            },
            "01 0002 0001 00000001 0000000A 00000001 00000014"
            "00000001 00000002" ONE TWO "00000001 00000001" HALF "00000000 00000001 00000000"
            "00000002 01 00000001 00000001" TWO "00 00000001 00000001" ONE "00000000"),
        report<ErrorReport>(
            "ErrorReport", 195, [](ErrorReport& report) { report.setText("x"); }, "00000002 0078"),
        report<FindReport>(
            "FindReport, greatest name first", 196,
            [](FindReport& report) {
                // The map order again puts B first, with a blank status of 00 0000. A follows with
                // 01 for true and 0102.
                report.setDevices({{"A", DeviceStatus(true, 0x0102)}, {"B", {}}});
            },
            "00000002 00000002 0042 00 0000 00000002 0041 01 0102"),
        report<HubsReport>(
            "HubsReport", 197, [](HubsReport&) {}, ""),
        report<InitializeReport>(
            "InitializeReport with a null text", 198, [](InitializeReport&) {}, "FFFFFFFF"),
        report<LabReport>(
            "LabReport", 199,
            [](LabReport& report) {
                report.setSamples({1});
                report.setText("t");
            },
            "00000001" ONE "00000002 0074"),
        report<ResistanceReport>(
            "ResistanceReport", 200, [](ResistanceReport& report) { report.setResistance(2); }, TWO),
        report<SensorsReport>(
            "SensorsReport", 201,
            [](SensorsReport& report) {
                // After the hub 2 comes the list of available kinds, holding just kind 0. All four
                // values follow regardless, so the circuit breaker still travels as 01 although it
                // is not listed.
                report.setSensors({{2, externalVoltageOnly()}});
            },
            "00000001 02 00000001 00 40C7700000000000 0000000000000000 01 00"),
        report<SettingsReport>(
            "SettingsReport", 202, [](SettingsReport&) {}, ""),
        report<SpReport>(
            "SpReport", 203,
            [](SpReport& report) {
                // The highest value of two bytes, FFFF, stands ahead of the channels.
                report.setExtra(0xFFFF);
                report.setChannelsInputVoltageSamples({{1, {0.5f}}});
            },
            "FFFF 00000001 01 00000001" HALF),
        report<HiddenReport>(
            "HiddenReport", 204, [](HiddenReport& report) { report.setResistance(0.5f); }, HALF),
    };
    return cases;
}

} // namespace

TEST(Messages, BodiesHaveTheBytesOfTheWireInBothDirections)
{
    for (const MessageCase& c : messageCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TaskReport> filled = c.filled();
        EXPECT_EQ(int(filled->type()), c.code);
        EXPECT_EQ(filled->serialize(), c.body);

        // Reads into a blank message and writes it out again. Comparing bytes finds a field that
        // was not read, or was read at the wrong place, without a comparison for each kind of
        // message.
        const std::unique_ptr<TaskReport> read = c.blank();
        read->deserialize(c.body);
        EXPECT_EQ(read->identifier(), 7);
        EXPECT_EQ(read->serialize(), c.body) << "every field is read back";
    }
}

TEST(Messages, ReportsCarryTheirRecordsBeforeTheirFields)
{
    HubsReport report;
    report.setIdentifier(5);
    report.setRecords({"a", "b"});
    // The count of a text is in bytes: one UTF-16 character makes 2.
    EXPECT_EQ(report.serialize(), hex("00000005 00000002 00000002 0061 00000002 0062"));
    report.setRecords({});
    // An empty list is still written, as a count of 0, so the fields of a report have a fixed
    // place to start from.
    EXPECT_EQ(report.serialize(), hex("00000005 00000000"));
}

TEST(Messages, OnlyTheMeasuringTasksWaitWithoutLimit)
{
    // A plain array can hold the unique pointers, which a container filled from a braced list
    // could not, as that copies its elements. A timeout of 0 stands for no limit.
    const std::pair<std::unique_ptr<Task>, int> cases[] = {
        {std::make_unique<CancelTask>(), 5000},  {std::make_unique<CommandTask>(), 5000},
        {std::make_unique<EriTask>(), 0},        {std::make_unique<FindTask>(), 5000},
        {std::make_unique<HubsTask>(), 5000},    {std::make_unique<InitializeTask>(), 5000},
        {std::make_unique<LabTask>(), 0},        {std::make_unique<ResistanceTask>(), 5000},
        {std::make_unique<SensorsTask>(), 5000}, {std::make_unique<SettingsTask>(), 5000},
        {std::make_unique<SpTask>(), 0},         {std::make_unique<HiddenTask>(), 0},
    };
    for (const auto& [task, timeout] : cases)
        EXPECT_EQ(task->timeout(), timeout) << int(task->type());
}

TEST(Messages, AShortBodyReadsAsZerosAndExtraBytesAreIgnored)
{
    CancelReport empty;
    // The values are set first to show that reading from an empty body replaces them instead of
    // leaving them as they were.
    empty.setIdentifier(3);
    empty.setRecords({"a"});
    empty.deserialize({});
    EXPECT_EQ(empty.identifier(), 0);
    EXPECT_TRUE(empty.records().isEmpty());

    LabReport cut;
    // The body ends after the one sample, where the count of the text should begin, so the sample
    // is kept and the text stays empty.
    cut.deserialize(hex("00000007 00000000 00000001" ONE));
    EXPECT_EQ(cut.samples(), QVector<float>{1});
    EXPECT_TRUE(cut.text().isEmpty());

    ResistanceReport longer;
    longer.deserialize(hex("00000007 00000000" TWO "DEADBEEF"));
    EXPECT_EQ(longer.resistance(), 2.0f);

    LabTask unknownMode;
    // 63 is 99, a number outside the named modes. It is kept as it is and neither replaced nor
    // refused.
    unknownMode.deserialize(hex("00000007 00000063"));
    EXPECT_EQ(int(unknownMode.mode()), 99);
}

TEST(Messages, ACountBeyondTheBytesLeftLeavesItsContainerEmpty)
{
    // Reserving what such a count asks for would end the program.
    EriReport eri;
    // The count claims 2147483647 entries while 4 bytes are left. The fields read before it, such
    // as the cycles, keep their values, and the containers after it stay empty.
    eri.deserialize(hex("00000007 00000000 01 0002 0001 7FFFFFFF 0000000A"));
    EXPECT_EQ(eri.cycles(), 1);
    EXPECT_TRUE(eri.pulseSamplesBeginningsTimeStamps().isEmpty());
    EXPECT_TRUE(eri.channelsInputVoltagePulseSamples().isEmpty());

    SpReport sp;
    // Here the bad count is that of the records, and the fields behind it read as zero.
    sp.deserialize(hex("00000007 FFFFFFFF"));
    EXPECT_TRUE(sp.records().isEmpty());
    EXPECT_EQ(sp.extra(), 0);

    FindReport find;
    // The count claims 1048576 devices, and the 9 bytes left hold exactly one whole device. Even
    // that one is not kept.
    find.deserialize(hex("00000007 00000000 00100000 00000002 0041 01 0102"));
    EXPECT_TRUE(find.devices().isEmpty());
}

TEST(Messages, SensorsListOnlyTheKindsThatTheInstrumentListed)
{
    SensorsReport report;
    // One hub, 0, lists kind 0 only, yet the bytes carry all four values. The values are read
    // whether listed or not, and available() alone tells which of them the instrument listed.
    report.deserialize(hex("00000007 00000000 00000001 00 00000001 00 40C7700000000000" ONE "01 01"));
    const Sensors sensors = report.sensors().value(0);
    EXPECT_EQ(sensors.available(), QSet<quint8>{Sensors::ExternalSupplyVoltage});
    EXPECT_EQ(sensors.externalSupplyVoltage(), 12000.0f);
    EXPECT_EQ(sensors.internalSupplyVoltage(), 1.0f);
    EXPECT_TRUE(sensors.circuitBreaker());
    EXPECT_TRUE(sensors.batteryCharge());

    Sensors set;
    set.setExternalSupplyVoltage(1);
    set.setInternalSupplyVoltage(1);
    // Setting false marks the kind as available just as true does, so all four kinds are expected
    // after the round trip.
    set.setCircuitBreaker(false);
    set.setBatteryCharge(false);
    Sensors read;
    ASSERT_TRUE(fromImage(toImage(set), read));
    EXPECT_EQ(read.available(), (QSet<quint8>{0, 1, 2, 3}));
}

TEST(Messages, ClearRestoresTheConstructedReport)
{
    for (const MessageCase& c : messageCases()) {
        const std::unique_ptr<TaskReport> message = c.filled();
        // The table also holds tasks, for which the cast gives null. They are passed over, as
        // clear() is called on reports alone.
        auto* report = dynamic_cast<Report*>(message.get());
        if (!report)
            continue;
        report->clear();
        // The blank message has neither the identifier 7 nor the record "a", so clear() must reset
        // these as well as the report's own fields.
        EXPECT_EQ(report->serialize(), c.blank()->serialize()) << c.name;
    }
}
