#include "EriFixture.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/SFailureDialog.h"
#include "session/eri/SEriWidget.h"

#include <QListWidget>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>

namespace {

/// The steps of a long session; OMBREL_ENDURANCE_STEPS asks for more (the field's 5,000, say).
int enduranceSteps()
{
    const int asked = qEnvironmentVariableIntValue("OMBREL_ENDURANCE_STEPS");
    return asked > 0 ? asked : 200;
}

} // namespace

// A long session in which the instrument answers with errors, the link is lost during measurements and
// between them, the instrument restarts with its defaults now and then, and the operator answers every
// failure with Retry: at the end each step is stored once, in its order, with its own answer, and measured
// under the session's settings (50 V, not the default 100 V).
TEST_F(EriSessionTest, RetryThroughErrorsAndLostLinksMeasuresEveryStepOnce)
{
    const int steps = enduranceSteps();
    const QList<SEriDataUnit> example = exampleSession().inputEriData();
    ASSERT_FALSE(example.isEmpty());
    QList<SEriDataUnit> units;
    while (units.size() < steps)
        units.append(example.mid(0, steps - units.size()));
    SEriData session = exampleSession();
    session.setInputEriData(units);
    ASSERT_TRUE(atFiftyVolts(session));

    // Seeded, so that a failing run can be repeated.
    QRandomGenerator random(20260601);
    int orderedErrors = 0;
    int orderedDrops = 0;
    int pulledCables = 0;
    int restarts = 0;
    // A restarted instrument is a new simulator, which gets the same orders.
    std::function<void()> attach = [&] {
        Simulator& simulator = link->simulator();
        QObject::connect(&simulator, &Simulator::s_taskReceived, [&](MessageType type, int) {
            if (type != MessageType::Eri)
                return;
            switch (random.bounded(8)) {
            case 0:
                simulator.orderFailure(Failure::ErrorReport, MessageType::Eri);
                ++orderedErrors;
                break;
            case 1:
                simulator.orderFailure(Failure::DropLink, MessageType::Eri);
                ++orderedDrops;
                break;
            case 2:
                simulator.orderFailure(Failure::Fragments, MessageType::Eri);
                break;
            default:
                break;
            }
        });
        // A cable pulled, or the instrument restarted, just after an answer went out: between two steps, or
        // as the next one is sent.
        QObject::connect(&simulator, &Simulator::s_replied, [&](MessageType type, int) {
            if (type != MessageType::Eri)
                return;
            const int draw = random.bounded(64);
            if (draw < 4) {
                ++pulledCables;
                QMetaObject::invokeMethod(&simulator, &Simulator::dropLinks, Qt::QueuedConnection);
            } else if (draw == 4) {
                ++restarts;
                QTimer::singleShot(0, [&] {
                    ASSERT_TRUE(link->restartInstrument());
                    attach();
                });
            }
        });
    };
    attach();

    int failures = 0;
    user.alwaysAnswer<SErrorDialog>([](SErrorDialog& dialog) { click(dialog, "m_okPushButton"); });
    user.alwaysAnswer<SFailureDialog>([&failures](SFailureDialog& dialog) {
        ++failures;
        click(dialog, "m_retryPushButton");
    });
    user.expectMessage("Session completed. Open data in processing window?", QMessageBox::No);

    SEriWidget widget(session);
    widget.show();
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && !child(widget, "m_startPushButton").isHidden(); },
                          60000 + steps * 200));

    const SEriData& data = widget.eriData();
    EXPECT_TRUE(data.inputEriData().isEmpty());
    EXPECT_EQ(inputs(data.outputEriData()), inputs(units)) << "every step once, in measuring order";
    for (const SEriDataUnit& unit : data.outputEriData()) {
        ASSERT_TRUE(unit.output());
        ASSERT_EQ(unit.outputEriDataUnit().rawOutputEriDataUnit().channelsInputVoltagePulseSamples().keys(),
                  unit.inputEriDataUnit().cgmnx().keys());
        ASSERT_NEAR(unit.outputEriDataUnit().processedOutputEriDataUnit().averageOutputVoltagePulseSample(),
                    50000, 500)
            << "measured under the session's settings";
    }
    EXPECT_EQ(child<QListWidget>(widget, "m_listWidget").count(), steps);
    EXPECT_EQ(child<QProgressBar>(widget, "m_progressBar").value(), steps);
    // Each ordered failure, and a lost link found by the next step, costs at least one Retry; each is kept.
    EXPECT_GE(failures, orderedErrors + orderedDrops);
    EXPECT_EQ(data.eriDataInfo().errorRecords().size(), failures);
    EXPECT_GT(orderedErrors, 0);
    EXPECT_GT(orderedDrops, 0);
    EXPECT_GT(pulledCables, 0);
    EXPECT_GT(restarts, 0);
    std::printf("%d steps: %d errors and %d lost links ordered, %d cables pulled, %d restarts, %d retries\n",
                steps, orderedErrors, orderedDrops, pulledCables, restarts, failures);
}
