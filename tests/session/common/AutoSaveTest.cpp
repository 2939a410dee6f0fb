#include "session/common/SessionCentralWidget.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/eri/SEriSessionCentralWidget.h"
#include "session/profiles/SCrpSessionCentralWidget.h"
#include "session/profiles/SSpSessionCentralWidget.h"
#include "session/profiles/SVesSessionCentralWidget.h"
#include "session/wl/SWlSessionCentralWidget.h"
#include "support/Bytes.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// Every session screen writes its autosave on a thread of its own. A write is held at a gate, so that what
// happens while it runs is certain; the sessions are large enough that a write on the screen's thread would
// be felt.

namespace {

constexpr int units = 400;
constexpr int samples = 2000; // per sample list: some 8 KiB, so a session of a few MiB

/// A measured step with as many samples as a long pause train gives.
SEriDataUnit measuredStep(int index)
{
    SProcessedOutputEriDataUnit processed;
    processed.setStackedOutputCurrentPulseSamples(QVector<float>(samples, float(index)));
    processed.setStackedOutputVoltagePauseSamples(QVector<float>(samples, float(-index)));
    SOutputEriDataUnit output;
    output.setProcessedOutputEriDataUnit(processed);
    output.setLocation(float(index));
    SEriDataUnit unit;
    unit.setOutputEriDataUnit(output);
    return unit;
}

QList<SEriDataUnit> measuredSteps(int count)
{
    QList<SEriDataUnit> steps;
    for (int index = 0; index < count; ++index)
        steps.append(measuredStep(index));
    return steps;
}

SSpDataUnit measuredPair(int index)
{
    SOutputSpDataSubUnit channel;
    channel.setInputVoltageSamples(QVector<float>(samples, float(index)));
    channel.setAverageInputVoltage(float(index));
    SOutputSpDataUnit output;
    output.setChannelsOutputSpDataSubUnits({{0, channel}});
    SSpDataUnit unit;
    unit.setOutputSpDataUnit(output);
    return unit;
}

SEriSettings settings()
{
    SEriSettings eriSettings;
    eriSettings.setOutputVoltage(50000);
    eriSettings.setMinimumStackings(3);
    eriSettings.setMaximumStackings(5);
    return eriSettings;
}

std::unique_ptr<SessionCentralWidget> eriScreen()
{
    SEriDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(settings());
    SEriData data;
    data.setEriDataInfo(info);
    data.setOutputEriData(measuredSteps(units));
    return std::make_unique<SEriSessionCentralWidget>(QString(), data);
}

std::unique_ptr<SessionCentralWidget> crpScreen()
{
    SCrpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(settings());
    SCrpData data;
    data.setCrpDataInfo(info);
    data.setEriData(measuredSteps(units));
    return std::make_unique<SCrpSessionCentralWidget>(QString(), data);
}

std::unique_ptr<SessionCentralWidget> vesScreen()
{
    SVesDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(settings());
    info.setGroups(1);
    QList<SVesDataUnit> points;
    for (int index = 0; index < units; ++index) {
        SInputVesDataUnit input;
        input.setHalfAb(float(index + 2));
        input.setHalfMn(1);
        SOutputVesDataUnit output;
        output.setInputVoltage(float(index));
        output.setOutputCurrent(100);
        output.setOutputVoltage(50000);
        SVesDataUnit point;
        point.setInputVesDataUnit(input);
        point.setOutputVesDataUnit(output);
        points.append(point);
    }
    SVesData data;
    data.setVesDataInfo(info);
    data.setVesData(points);
    return std::make_unique<SVesSessionCentralWidget>(QString(), data);
}

std::unique_ptr<SessionCentralWidget> spScreen()
{
    SSpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(settings());
    QList<SSpDataUnit> pairs;
    for (int index = 0; index < units; ++index)
        pairs.append(measuredPair(index));
    SSpData data;
    data.setSpDataInfo(info);
    data.setOutputSpData(pairs);
    return std::make_unique<SSpSessionCentralWidget>(QString(), data);
}

std::unique_ptr<SessionCentralWidget> wlScreen()
{
    SWlDataInfo info;
    info.setInstrumentName("Dunel");
    info.setEriSettings(settings());
    QList<SWlDataUnit> depths;
    for (int index = 0; index < units / 10; ++index) {
        SWlDataUnit depth;
        depth.setDepth(float(index));
        depth.setOutputEriData(measuredSteps(10));
        depth.setOutputSpData({measuredPair(index)});
        depths.append(depth);
    }
    SWlData data;
    data.setWlDataInfo(info);
    data.setOutputWlData(depths);
    return std::make_unique<SWlSessionCentralWidget>(QString(), data);
}

struct Kind
{
    const char* name;
    std::function<std::unique_ptr<SessionCentralWidget>()> make;
    QString autoSave;
    /// What writing the screen's session now, on this thread, gives.
    std::function<FileResult(const SessionCentralWidget&, const QString&)> writeNow;
};

template <class Screen, class Data>
auto writerOf(const Data& (Screen::*data)() const, FileResult (*write)(const QString&, const Data&))
{
    return [data, write](const SessionCentralWidget& screen, const QString& path) {
        return write(path, (static_cast<const Screen&>(screen).*data)());
    };
}

const Kind kinds[] = {
    {"ERI", eriScreen, "sessions/AutoSave.erises",
     writerOf(&SEriSessionCentralWidget::eriData, writeEriSession)},
    {"CRP", crpScreen, "sessions/AutoSave.crpses",
     writerOf(&SCrpSessionCentralWidget::crpData, writeCrpSession)},
    {"VES", vesScreen, "sessions/AutoSave.vesses",
     writerOf(&SVesSessionCentralWidget::vesData, writeVesSession)},
    {"SP", spScreen, "sessions/AutoSave.spses", writerOf(&SSpSessionCentralWidget::spData, writeSpSession)},
    {"WL", wlScreen, "sessions/AutoSave.wlses", writerOf(&SWlSessionCentralWidget::wlData, writeWlSession)},
};

/// Holds the screen's autosave writer in a write of its own until it is opened, or, with `untilWaitedFor`,
/// until someone waits for the writer.
class Gate
{
public:
    Gate(BackgroundWriter& writer, bool untilWaitedFor = false)
    {
        // The write may still look at the gate after the gate has gone: it holds the state itself.
        writer.ask([state = m_state, &writer, untilWaitedFor] {
            state->entered = true;
            while (!state->open && !(untilWaitedFor && writer.waiting() > 0))
                std::this_thread::yield();
        });
        while (!m_state->entered)
            std::this_thread::yield();
    }
    ~Gate() { open(); }

    void open() { m_state->open = true; }

private:
    struct State
    {
        std::atomic<bool> entered{false};
        std::atomic<bool> open{false};
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// Changes the session as the settings tab does: the next file differs from the last one.
void changeSession(SessionCentralWidget& screen, float coefficientOfVariation)
{
    SEriSettings changed = settings();
    changed.setCoefficientOfVariation(coefficientOfVariation);
    emit screen.findChild<SSettingsWidget*>()->s_settingsChanged(changed);
}

} // namespace

TEST(AutoSave, EveryScreenWritesInTheBackgroundTheSessionAsAskedAndTheNewestLast)
{
    SimulatedLink link;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<SessionCentralWidget> screen = kind.make();
        BackgroundWriter& writer = screen->autoSaveWriter();

        // The ask returns before the file is there, and the file is the session as it was then.
        {
            Gate gate(writer);
            screen->autoSave();
            EXPECT_FALSE(QFile::exists(kind.autoSave)) << "written while the screen waited";
            ASSERT_TRUE(kind.writeNow(*screen, "sessions/asked"));
            changeSession(*screen, 1);
        }
        screen->finishAutoSave();
        EXPECT_EQ(fileContent(kind.autoSave), fileContent("sessions/asked"));

        // Asks during a write: the newest is written after it, the one it replaced never.
        {
            Gate gate(writer);
            screen->autoSave();
            changeSession(*screen, 2);
            screen->autoSave();
            ASSERT_TRUE(kind.writeNow(*screen, "sessions/newest"));
            changeSession(*screen, 3);
        }
        screen->finishAutoSave();
        EXPECT_NE(fileContent("sessions/newest"), fileContent("sessions/asked"));
        EXPECT_EQ(fileContent(kind.autoSave), fileContent("sessions/newest"));

        // A full disk under a background write: silent, and the previous autosave stays.
        {
            Gate gate(writer);
            screen->autoSave();
            const FileSizeLimit full(0);
            gate.open();
            screen->finishAutoSave();
        }
        EXPECT_EQ(fileContent(kind.autoSave), fileContent("sessions/newest"));
    }
}

TEST(AutoSave, LeavingDuringAWriteWaitsForItAndLeavesTheWholeSession)
{
    SimulatedLink link;
    Operator user;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<SessionCentralWidget> screen = kind.make();
        screen->show();
        BackgroundWriter& writer = screen->autoSaveWriter();
        {
            // Let go as soon as leaving waits for it; if leaving did not, only after the screen has gone.
            Gate gate(writer, true);
            screen->autoSave();
            changeSession(*screen, 4);
            user.expectMessage("Save current session?", QMessageBox::No);
            screen->close();
            EXPECT_TRUE(user.isDone());
            EXPECT_TRUE(writer.isIdle()) << "left with a write under way";
        }
        writer.finish();
        ASSERT_TRUE(kind.writeNow(*screen, "sessions/left"));
        EXPECT_EQ(fileContent(kind.autoSave), fileContent("sessions/left"));
    }
}

TEST(AutoSave, AScreenThatGoesWithAWriteUnderWayEndsItFirst)
{
    // As when the program quits: the process must not end in the middle of a write, nor drop the one asked.
    // The gate lets the write go only once the screen waits for it, so a screen that did not wait would hang
    // here until the test's time-out.
    SimulatedLink link;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<SessionCentralWidget> screen = kind.make();
        {
            Gate gate(screen->autoSaveWriter(), true);
            screen->autoSave();
            ASSERT_TRUE(kind.writeNow(*screen, "sessions/asked"));
            screen.reset();
            EXPECT_EQ(fileContent(kind.autoSave), fileContent("sessions/asked"));
        }
    }
}

TEST(AutoSave, AnAskWhileTheLeavingQuestionIsOpenEndsBeforeTheFileWrittenOnLeaving)
{
    // A reply that comes while "Save current session?" is open may still ask for an autosave.
    SimulatedLink link;
    Operator user;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<SessionCentralWidget> screen = kind.make();
        screen->show();
        std::optional<Gate> gate;
        user.inspectEach([&](QDialog&) {
            gate.emplace(screen->autoSaveWriter(), true);
            screen->autoSave();
            changeSession(*screen, 6);
        });
        user.expectMessage("Save current session?", QMessageBox::No);
        screen->close();
        EXPECT_TRUE(user.isDone());
        gate.reset();
        screen->autoSaveWriter().finish();
        user.inspectEach({});
        ASSERT_TRUE(kind.writeNow(*screen, "sessions/left"));
        EXPECT_EQ(fileContent(kind.autoSave), fileContent("sessions/left"));
    }
}
