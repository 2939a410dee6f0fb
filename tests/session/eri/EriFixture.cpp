/*
 * Connects a simulated instrument before each test and compiles the example schedule into sessions
 * that carry its name and default settings. A test body runs after the connection is confirmed,
 * and the link is dropped afterwards, so no instrument state passes to the next test.
 */
#include "EriFixture.h"

#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/settings/SettingsTransfer.h"
#include "simulator/SimulatedInstrument.h"

void EriSessionTest::SetUp()
{
    link = std::make_unique<SimulatedLink>("Bovra");
    ASSERT_TRUE(link->isConnected());
    presentErrorsInDialog();
}

void EriSessionTest::TearDown()
{
    link.reset();
}

SEriData EriSessionTest::exampleSession(int steps)
{
    SEriData data;
    QString error;
    const auto compiler = InstrumentCompiler::create("Bovra");
    EXPECT_EQ(Compile::compileEri("schedules/Example.erisch", *compiler, &error, &data),
              CompileResult::Success)
        << qPrintable(error);
    // With 2 the first two steps stay, with 0 none; a number beyond the schedule's length keeps
    // them all, as mid() stops at the end.
    if (steps >= 0)
        data.setInputEriData(data.inputEriData().mid(0, steps));
    SEriDataInfo info = data.eriDataInfo();
    info.setInstrumentName("Bovra");
    info.setScheduleFileName("Example.erisch");
    const auto model = Instrument::create("Bovra");
    info.setEriSettings(toEriSettings(SimulatedInstrument::defaultSettings(*model)));
    data.setEriDataInfo(info);
    return data;
}

bool EriSessionTest::atFiftyVolts(SEriData& session) const
{
    SEriDataInfo info = session.eriDataInfo();
    SEriSettings settings = info.eriSettings();
    // Both `settings` and `info` are copies, so each is put back below before the instrument gets
    // the same values.
    settings.setOutputVoltage(50000); // mV
    info.setEriSettings(settings);
    session.setEriDataInfo(info);
    return link->sendSettings(toSettingsTask(settings));
}

QList<SInputEriDataUnit> EriSessionTest::inputs(const QList<SEriDataUnit>& units)
{
    QList<SInputEriDataUnit> inputs;
    for (const SEriDataUnit& unit : units)
        inputs.append(unit.inputEriDataUnit());
    return inputs;
}

bool operator==(const SInputEriDataUnit& a, const SInputEriDataUnit& b)
{
    return a.abx() == b.abx() && a.cgmnx() == b.cgmnx();
}
