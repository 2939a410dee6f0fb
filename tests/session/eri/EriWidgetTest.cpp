/*
 * Tests the measuring loop in its own widget: Start sends the pending steps to the simulated
 * instrument one at a time, and each answer moves its step from the input list to the output list.
 * The tests disturb that loop with failures, lost links, Cancel and holding, then check that no
 * step is lost, doubled or stored under another step's answer. Answers to dialogs are queued
 * before the click that leads to them, and the tests wait for the widget to be idle or for a
 * signal before they read its data. The last tests look at the tables, texts and focus.
 */
#include "EriFixture.h"
#include "core/Hubs.h"
#include "link/protocol/STaskManager.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/SFailureDialog.h"
#include "session/eri/SEriWidget.h"
#include "support/Fit.h"
#include "widgets/DataTableWidget.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cfloat>
#include <cmath>

namespace {

const QString completion = "Session completed. Open data in processing window?";

/// What the widget said.
struct Outcome
{
    // The lambdas keep the address of this object, so it must not be copied or go out of scope
    // while the widget still sends signals.
    explicit Outcome(SEriWidget& widget)
    {
        QObject::connect(&widget, &SEriWidget::s_completed, [this] { ++completed; });
        QObject::connect(&widget, &SEriWidget::s_quickProcessing, [this](const SEriData&) { ++processing; });
        QObject::connect(&widget, &SEriWidget::s_eriResult, [this](const SEriResult&) { ++results; });
        // Each signal replaces the list instead of adding to it, so afterwards it can be compared
        // directly with the records in the session.
        QObject::connect(&widget, &SEriWidget::s_errorRecords,
                         [this](const QList<ErrorRecord>& records) { errorRecords = records; });
        QObject::connect(&widget, &SEriWidget::s_updated, [this] { ++updated; });
    }

    int completed = 0;
    int processing = 0;
    int results = 0;
    int updated = 0;
    QList<ErrorRecord> errorRecords;
};

/// Every measured unit answers its own step: the channels of the reply are those of the step.
void expectAnswersUnderTheirSteps(const SEriData& data)
{
    for (const SEriDataUnit& unit : data.outputEriData()) {
        EXPECT_TRUE(unit.output());
        // The raw reply is keyed by channel. If an answer were stored under a neighbouring step,
        // its keys would differ wherever the two steps use different channels.
        EXPECT_EQ(unit.outputEriDataUnit().rawOutputEriDataUnit().channelsInputVoltagePulseSamples().keys(),
                  unit.inputEriDataUnit().cgmnx().keys());
    }
}

bool isIdle(const QWidget& widget)
{
    // isHidden() asks about the button itself, so the result does not depend on whether the window
    // is shown.
    return !child(widget, "m_startPushButton").isHidden() && child(widget, "m_cancelPushButton").isHidden();
}

} // namespace

TEST_F(EriSessionTest, MeasuresEveryStepAndAsksAtTheEnd)
{
    const SEriData session = exampleSession();
    const int steps = session.inputEriData().size();
    // The example has to be long enough for an exchanged or missing step to be noticed.
    ASSERT_GT(steps, 3);
    SEriWidget widget(session);
    widget.show();
    Outcome outcome(widget);
    user.expectMessage(completion, QMessageBox::No);
    click(widget, "m_startPushButton");
    // The switch to measuring happens within the click, before an answer can have come.
    EXPECT_FALSE(isIdle(widget));
    ASSERT_TRUE(waitUntil([&] { return outcome.completed == 1; }));

    const SEriData& data = widget.eriData();
    EXPECT_TRUE(data.inputEriData().isEmpty());
    EXPECT_EQ(inputs(data.outputEriData()), inputs(session.inputEriData())) << "in measuring order";
    expectAnswersUnderTheirSteps(data);
    // The number of messages equals the number of steps, so none was sent twice or resent unseen.
    EXPECT_EQ(link->receivedCount(MessageType::Eri), steps);
    EXPECT_EQ(outcome.results, steps);
    EXPECT_EQ(outcome.updated, 0) << "the first stored step causes no autosave, nor do quick ones";
    EXPECT_TRUE(isIdle(widget));

    auto& list = child<QListWidget>(widget, "m_listWidget");
    ASSERT_EQ(list.count(), steps);
    // The number is padded to five characters, so longer ones line up with it.
    EXPECT_EQ(list.item(0)->text(), "    1");
    EXPECT_EQ(list.currentRow(), steps - 1) << "the newest is shown";
    const auto& progress = child<QProgressBar>(widget, "m_progressBar");
    EXPECT_EQ(progress.value(), steps);
    EXPECT_EQ(progress.maximum(), steps);

    // The ground of the simulator lies between 4 and 500 ohm-metres.
    const QList<DataTableWidget*> tables = widget.findChildren<DataTableWidget*>();
    // The table of the received values is recognised by its 20 rows; the order of the two tables
    // is not relied on.
    const DataTableWidget* input = tables[0]->rowCount() == 20 ? tables[0] : tables[1];
    // A row has six cells, and its results begin at the fourth, so index 3 is the first channel's
    // resistivity.
    const float resistivity = input->values()[3].toFloat();
    EXPECT_GT(resistivity, 4);
    EXPECT_LT(resistivity, 500);

    user.expectMessage(completion, QMessageBox::Yes);
    // With nothing left to measure, Start goes straight to the completion question and sends no
    // step.
    click(widget, "m_startPushButton");
    EXPECT_EQ(outcome.processing, 1) << "a complete session asks again";
    EXPECT_EQ(link->receivedCount(MessageType::Eri), steps);
}

TEST_F(EriSessionTest, GoesOnAfterAnErrorAsTheOperatorChooses)
{
    struct Case
    {
        const char* button;
        int measured; ///< When the loop has stopped.
        int pending;
        bool completes;
    };
    // Of 4 steps the first one fails. Skip drops it and measures 3, Retry repeats it and measures
    // 4, and Stop leaves all 4 pending and asks no completion question.
    const Case cases[] = {{"m_skipPushButton", 3, 0, true},
                          {"m_retryPushButton", 4, 0, true},
                          {"m_stopPushButton", 0, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const SEriData session = exampleSession(4);
        SEriWidget widget(session);
        widget.show();
        Outcome outcome(widget);
        // One link serves all three cases, so the messages of the case before are cleared.
        link->forgetReceived();
        link->simulator().orderFailure(Failure::ErrorReport, MessageType::Eri);
        user.expect<SErrorDialog>([](SErrorDialog& dialog) {
            // The dialog shows a shortened text, while the session's error record keeps the full
            // one, as checked below.
            EXPECT_EQ(child<QLabel>(dialog, "m_label").text(),
                      SErrorDialog::shortText(Simulator::orderedErrorText));
            click(dialog, "m_okPushButton");
        });
        user.expectClick<SFailureDialog>(c.button);
        if (c.completes)
            user.expectMessage(completion, QMessageBox::No);
        click(widget, "m_startPushButton");
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && isIdle(widget); }));

        const SEriData& data = widget.eriData();
        EXPECT_EQ(data.outputEriData().size(), c.measured);
        EXPECT_EQ(data.inputEriData().size(), c.pending);
        EXPECT_EQ(outcome.completed, c.completes ? 1 : 0);
        ASSERT_EQ(data.eriDataInfo().errorRecords().size(), 1);
        EXPECT_EQ(data.eriDataInfo().errorRecords().first().first, Simulator::orderedErrorText);
        EXPECT_EQ(outcome.errorRecords, data.eriDataInfo().errorRecords());
        expectAnswersUnderTheirSteps(data);
        const QList<SEriDataUnit>& done = data.outputEriData();
        if (c.measured == 3) {
            EXPECT_EQ(inputs(done), inputs(session.inputEriData().mid(1))) << "the failed step is dropped";
        }
        // A skipped step leaves the total as well: 3 + 0 = 3 after Skip, against 0 + 4 = 4 after
        // Stop.
        EXPECT_EQ(child<QProgressBar>(widget, "m_progressBar").maximum(), c.measured + c.pending);
    }
}

// Dismissing the failure dialog counts as Stop. The failed step goes back to the head of the
// pending ones, so the next Start begins with it and the measuring order is kept.
TEST_F(EriSessionTest, StopAfterAnErrorKeepsTheStepFirstForStart)
{
    const SEriData session = exampleSession(2);
    SEriWidget widget(session);
    widget.show();
    link->simulator().orderFailure(Failure::ErrorReport, MessageType::Eri);
    user.expectClick<SErrorDialog>();
    user.expect<SFailureDialog>([](SFailureDialog& dialog) { dialog.reject(); }); // closed: like Stop
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && isIdle(widget); }));
    EXPECT_EQ(inputs(widget.eriData().inputEriData()), inputs(session.inputEriData()));
    user.expectMessage(completion, QMessageBox::No);
    click(widget, "m_startPushButton");
    // isIdle() alone would not do here: the empty input list shows that the second run has really
    // got to its end.
    ASSERT_TRUE(waitUntil([&] { return widget.eriData().inputEriData().isEmpty() && isIdle(widget); }));
    EXPECT_EQ(inputs(widget.eriData().outputEriData()), inputs(session.inputEriData()));
}

// Each choice takes two runs. In the first the link drops during a step and the operator stops; in
// the second, Start meets the missing link, fails again, and the choice under test is made once
// the link is back.
TEST_F(EriSessionTest, GoesOnAfterTheLinkWasLostAsTheOperatorChooses)
{
    const std::pair<const char*, int> choices[] = {
        {"m_skipPushButton", 3}, {"m_retryPushButton", 4}, {"m_stopPushButton", 0}};
    for (const auto& [button, measured] : choices) {
        SCOPED_TRACE(button);
        const SEriData session = exampleSession(4);
        SEriWidget widget(session);
        widget.show();
        link->simulator().orderFailure(Failure::DropLink, MessageType::Eri);
        user.expectClick<SErrorDialog>();
        user.expectClick<SFailureDialog>("m_stopPushButton");
        click(widget, "m_startPushButton");
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && isIdle(widget); }));

        // The next step finds no link, and makes it again.
        QSignalSpy connected(STaskManager::instance()->client(), &Client::s_connected);
        user.expectClick<SErrorDialog>();
        // The name is copied into the lambda under its own name, because a structured binding
        // cannot be captured directly before C++20.
        user.expect<SFailureDialog>([&connected, button = QString(button)](SFailureDialog& dialog) {
            // The button is pressed once the link is up again; a Retry before that would fail once
            // more and bring up a dialog that is not expected.
            EXPECT_TRUE(waitUntil([&] { return !connected.isEmpty(); }));
            click(dialog, button);
        });
        if (measured > 0)
            user.expectMessage(completion, QMessageBox::No);
        click(widget, "m_startPushButton");
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && isIdle(widget); }));
        EXPECT_EQ(widget.eriData().outputEriData().size(), measured);
        EXPECT_EQ(widget.eriData().inputEriData().size(), measured > 0 ? 0 : 4);
        // One record comes from each run: the dropped link and the step that found none.
        EXPECT_EQ(widget.eriData().eriDataInfo().errorRecords().size(), 2);
        expectAnswersUnderTheirSteps(widget.eriData());
        if (measured == 3) {
            EXPECT_EQ(inputs(widget.eriData().outputEriData()), inputs(session.inputEriData().mid(1)));
        }
    }
}

namespace {

struct LostLinkCase
{
    const char* name;
    bool restart;        ///< The instrument comes back with its defaults; otherwise only the cable was out.
    bool refuseSettings; ///< It refuses the settings once when they are sent again.
};

class EriAfterALostLink : public EriSessionTest, public testing::WithParamInterface<LostLinkCase>
{
};

} // namespace

// The session runs at 50 V, which is not the instrument's default: after the link came back and Retry,
// every step is still measured at 50 V, because the settings reach the instrument before the next step.
TEST_P(EriAfterALostLink, EveryStepIsMeasuredUnderTheSessionsSettings)
{
    const LostLinkCase& param = GetParam();
    // Eight steps, so that several remain after the break at the third answer.
    SEriData session = exampleSession(8);
    ASSERT_TRUE(atFiftyVolts(session));

    int answers = 0;
    QObject::connect(&link->simulator(), &Simulator::s_replied, [&](MessageType type, int) {
        // The count goes up for answers to steps alone, as the first condition ends the test for
        // other messages. The break comes once, at the third answer.
        if (type != MessageType::Eri || ++answers != 3)
            return;
        // The zero timer puts the break off until the simulator has returned from sending this
        // signal, so its links are not torn down in the middle of its own reply.
        QTimer::singleShot(0, [&] {
            if (param.restart)
                ASSERT_TRUE(link->restartInstrument());
            else
                link->simulator().dropLinks();
            // Ordered after the break, so it is met by the settings that are sent on the new
            // connection.
            if (param.refuseSettings)
                link->simulator().orderFailure(Failure::ErrorReport, MessageType::Settings);
        });
    });
    int failures = 0;
    // How often a step fails before the link is back depends on timing, so these two dialogs are
    // answered as often as they come.
    user.alwaysAnswer<SErrorDialog>([](SErrorDialog& dialog) { click(dialog, "m_okPushButton"); });
    user.alwaysAnswer<SFailureDialog>([&failures](SFailureDialog& dialog) {
        ++failures;
        click(dialog, "m_retryPushButton");
    });
    user.expectMessage(completion, QMessageBox::No);
    SEriWidget widget(session);
    widget.show();
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && isIdle(widget); }));

    const SEriData& data = widget.eriData();
    EXPECT_EQ(inputs(data.outputEriData()), inputs(session.inputEriData()));
    for (const SEriDataUnit& unit : data.outputEriData()) {
        // The tolerance is 1 percent: from 49500 to 50500 millivolts. A step measured under the
        // model's default voltage would fall outside it.
        EXPECT_NEAR(unit.outputEriDataUnit().processedOutputEriDataUnit().averageOutputVoltagePulseSample(),
                    50000, 500);
    }
    // The one from the start of the test and the one made after the break; settings that were
    // refused do not cost another connection.
    EXPECT_EQ(link->connections(), 2);
    const QList<MessageType> sent = link->receivedOnLastConnection();
    const int resent = param.refuseSettings ? 2 : 1;
    // At least one message must follow those compared below. With one Settings message that asks
    // for more than 2, with two for more than 4.
    ASSERT_GT(sent.size(), 2 * resent);
    // The order on the new connection is Initialize, Settings, Eri, with a second Settings in
    // between where the first was refused.
    QList<MessageType> expected{MessageType::Initialize, MessageType::Settings};
    if (param.refuseSettings)
        expected << MessageType::Settings;
    expected << MessageType::Eri;
    EXPECT_EQ(sent.mid(0, expected.size()), expected) << "no step before the settings were accepted, and the "
                                                         "initialisation that was accepted is not sent again";
    EXPECT_EQ(sent.count(MessageType::Settings), resent);
    // This is a lower bound, because Retry may be pressed before the link is back. A refusal adds
    // a failure of its own to the one from the break.
    EXPECT_GE(failures, param.refuseSettings ? 2 : 1);
    const QList<ErrorRecord>& errors = data.eriDataInfo().errorRecords();
    // Each failure dialog goes with exactly one error record, however many there were.
    EXPECT_EQ(errors.size(), failures);
    if (param.refuseSettings) {
        EXPECT_EQ(errors.last().first, Simulator::orderedErrorText) << "the instrument's own words";
    }
}

// The name of each case becomes part of its test name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EriAfterALostLink,
                         testing::Values(LostLinkCase{"RestartedInstrument", true, false},
                                         LostLinkCase{"PulledCable", false, false},
                                         LostLinkCase{"RefusedSettings", true, true}),
                         [](const testing::TestParamInfo<LostLinkCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EriSessionTest, CancelBetweenTwoStepsSendsNoFurtherStep)
{
    const SEriData session = exampleSession(4);
    SEriWidget widget(session);
    widget.show();
    bool cancelled = false;
    // Right after the first step is stored, before the next one goes out.
    QObject::connect(&widget, &SEriWidget::s_eriResult, [&] {
        // The flag limits this to the first result; the connection stays in place during the
        // second run, which has to go through undisturbed.
        if (!cancelled) {
            cancelled = true;
            click(widget, "m_cancelPushButton");
        }
    });
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return cancelled && isIdle(widget); }));
    // The widget gets time to send a step by mistake before the messages are counted.
    settle();
    EXPECT_EQ(widget.eriData().outputEriData().size(), 1);
    EXPECT_EQ(link->receivedCount(MessageType::Eri), 1);
    EXPECT_EQ(link->receivedCount(MessageType::Cancel), 1);

    user.expectMessage(completion, QMessageBox::No);
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return widget.eriData().inputEriData().isEmpty() && isIdle(widget); }));
    // One step before the cancel and three after it make four, the number of steps in the session.
    EXPECT_EQ(link->receivedCount(MessageType::Eri), 4) << "no step measured twice";
    EXPECT_EQ(inputs(widget.eriData().outputEriData()), inputs(session.inputEriData()));
    expectAnswersUnderTheirSteps(widget.eriData());
}

TEST_F(EriSessionTest, ACancelThatIsNeverAnsweredAsksWhatToDo)
{
    const SEriData session = exampleSession(3);
    SEriWidget widget(session);
    widget.show();
    Outcome outcome(widget);
    bool cancelled = false;
    QObject::connect(&widget, &SEriWidget::s_eriResult, [&] {
        if (!cancelled) {
            cancelled = true;
            // The instrument swallows the Cancel message, so the widget has to give up waiting by
            // itself, which it reports as "Time-out".
            link->simulator().orderFailure(Failure::NoReply, MessageType::Cancel);
            click(widget, "m_cancelPushButton");
        }
    });
    user.expect<SErrorDialog>([](SErrorDialog& dialog) {
        EXPECT_EQ(child<QLabel>(dialog, "m_label").text(), "Time-out");
        click(dialog, "m_okPushButton");
    });
    user.expectClick<SFailureDialog>("m_retryPushButton");
    user.expectMessage(completion, QMessageBox::No);
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return outcome.completed == 1; }));

    EXPECT_EQ(outcome.errorRecords.size(), 1);
    EXPECT_EQ(link->receivedCount(MessageType::Cancel), 1);
    // The step that was stored before the cancel is not repeated: one message before it and two
    // after Retry.
    EXPECT_EQ(link->receivedCount(MessageType::Eri), 3) << "Retry goes on with the step after the stored one";
    EXPECT_EQ(inputs(widget.eriData().outputEriData()), inputs(session.inputEriData()));
    expectAnswersUnderTheirSteps(widget.eriData());
}

// Here the instrument is in the middle of a step when Cancel is pressed. That step's answer must
// not be stored, so both steps stay pending, and the widget remains busy until the instrument has
// confirmed.
TEST_F(EriSessionTest, CancelDuringAMeasurementDropsItsAnswer)
{
    link.reset();
    SimulatorOptions options = SimulatedLink::fastOptions("Bovra");
    // Without fast answers there is time to press Cancel while the step is still being measured.
    options.fast = false;
    link = std::make_unique<SimulatedLink>(options);
    ASSERT_TRUE(link->isConnected());
    SEriWidget widget(exampleSession(2));
    widget.show();
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return link->receivedCount(MessageType::Eri) == 1; }));
    click(widget, "m_cancelPushButton");
    EXPECT_FALSE(isIdle(widget)) << "until the instrument has cancelled";
    ASSERT_TRUE(waitUntil([&] { return isIdle(widget); }));
    // An answer that arrived late in spite of the cancel would be stored during this time and show
    // up below.
    settle();
    EXPECT_TRUE(widget.eriData().outputEriData().isEmpty());
    EXPECT_EQ(widget.eriData().inputEriData().size(), 2);
    EXPECT_TRUE(widget.eriData().eriDataInfo().errorRecords().isEmpty()) << "a cancel is no error";
}

TEST_F(EriSessionTest, HeldItStoresTheRunningStepAndSendsNoMore)
{
    SEriWidget widget(exampleSession(3));
    widget.show();
    // The hold is set from within the result signal, after the step is stored and before the next
    // one is sent.
    QObject::connect(&widget, &SEriWidget::s_eriResult, [&] { widget.setHeld(true); });
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return widget.eriData().outputEriData().size() == 1; }));
    settle();
    EXPECT_EQ(link->receivedCount(MessageType::Eri), 1);
    // Without this, the next result would set the hold again and the session would not reach its
    // end.
    QObject::disconnect(&widget, &SEriWidget::s_eriResult, nullptr, nullptr);
    user.expectMessage(completion, QMessageBox::No);
    // Releasing is enough to carry on; Start is not pressed again, and the two remaining steps
    // bring the count to 3.
    widget.setHeld(false);
    ASSERT_TRUE(waitUntil([&] { return widget.eriData().inputEriData().isEmpty() && isIdle(widget); }));
    EXPECT_EQ(link->receivedCount(MessageType::Eri), 3);
}

// With a single step, the hold falls between the last result and the completion question, so what
// has to wait here is the question and not a step.
TEST_F(EriSessionTest, HeldAfterTheLastStepItAsksOnlyOnceReleased)
{
    SEriWidget widget(exampleSession(1));
    widget.show();
    Outcome outcome(widget);
    QObject::connect(&widget, &SEriWidget::s_eriResult, [&] { widget.setHeld(true); });
    click(widget, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return outcome.results == 1; }));
    settle(); // an unexpected question would fail here
    // Queued after the wait, so that a question asked too early would have found no answer ready.
    user.expectMessage(completion, QMessageBox::No);
    widget.setHeld(false);
    ASSERT_TRUE(waitUntil([&] { return outcome.completed == 1; }));
}

TEST_F(EriSessionTest, LeavesTheResultCellsOfAChannelWithoutResultEmpty)
{
    // A real measurement supplies the unit; the results of its first two channels are then spoiled
    // in a copy and shown by a second widget.
    SEriWidget measuring(exampleSession(1));
    user.expectMessage(completion, QMessageBox::No);
    measuring.show();
    click(measuring, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));

    SEriData data = measuring.eriData();
    QList<SEriDataUnit> done = data.outputEriData();
    SOutputEriDataUnit output = done[0].outputEriDataUnit();
    auto subUnits = output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
    // One channel loses its entry and the next one its values, so two are needed.
    ASSERT_GE(subUnits.size(), 2);
    subUnits.remove(subUnits.firstKey());
    // After the removal, first() is the second channel. FLT_MAX stands for a resistivity that
    // could not be computed, and the cell has to stay empty instead of showing the huge number.
    subUnits.first().setResistivity(FLT_MAX);
    subUnits.first().setChargeability(NAN); // a channel named in the reply without any pause block
    SCalculatedOutputEriDataUnit calculated;
    calculated.setChannelsCalculatedOutputEriDataSubUnits(subUnits);
    output.setCalculatedOutputEriDataUnit(calculated);
    done[0].setOutputEriDataUnit(output);
    data.setOutputEriData(done);

    SEriWidget widget(data);
    const QList<DataTableWidget*> tables = widget.findChildren<DataTableWidget*>();
    const DataTableWidget* input = tables[0]->rowCount() == 20 ? tables[0] : tables[1];
    const QStringList cells = input->values();
    // With six cells to a row, the results of the first channel are at 3 to 5 and those of the
    // second at 9 to 11. The first has lost all three, the second just two.
    EXPECT_EQ(cells.mid(3, 3), (QStringList{"", "", ""})) << "no sub-unit";
    EXPECT_EQ(cells[9], "") << "no value";
    EXPECT_EQ(cells[10], "") << "a chargeability of no pause samples";
    EXPECT_NE(cells[11], "") << "the coefficient of variation";
}

TEST_F(EriSessionTest, ShowsAContinuedSessionAndItsFirstStep)
{
    SEriData session = exampleSession();
    SEriWidget measuring(session);
    measuring.show();
    user.expectMessage(completion, QMessageBox::No);
    click(measuring, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return measuring.eriData().inputEriData().isEmpty() && isIdle(measuring); }));

    SEriData continued = measuring.eriData();
    // The first two steps are made pending again on top of a fully measured session. With n
    // measured steps the bar has to stand at n of n + 2.
    continued.setInputEriData(session.inputEriData().mid(0, 2));
    SEriWidget widget(continued);
    auto& list = child<QListWidget>(widget, "m_listWidget");
    EXPECT_EQ(list.count(), session.inputEriData().size());
    // A continued session shows its first measured step, while after measuring the newest one is
    // selected.
    EXPECT_EQ(list.currentRow(), 0);
    const auto& progress = child<QProgressBar>(widget, "m_progressBar");
    EXPECT_EQ(progress.value(), list.count());
    EXPECT_EQ(progress.maximum(), list.count() + 2);
    const QList<DataTableWidget*> tables = widget.findChildren<DataTableWidget*>();
    // The transmitter has a single pair, so its table is the one with one row.
    const DataTableWidget* output = tables[0]->rowCount() == 1 ? tables[0] : tables[1];
    const ElectrodePair ab = session.inputEriData().first().inputEriDataUnit().abx();
    EXPECT_EQ(output->values().first(), QString("%1 - %2").arg(ab.first.number()).arg(ab.second.number()));

    // Clearing the selection leaves no current step to show; the tables have to keep the last one
    // instead of being emptied.
    list.clearSelection();
    EXPECT_EQ(output->values().first(), QString("%1 - %2").arg(ab.first.number()).arg(ab.second.number()))
        << "without a selection the tables stay";

    // The count matters while the widget is being built and fills its tables, so it is set back
    // right afterwards.
    Hubs::instance()->setCount(2);
    SEriWidget multiHub(continued);
    Hubs::instance()->setCount(1);
    const QList<DataTableWidget*> multiHubTables = multiHub.findChildren<DataTableWidget*>();
    const DataTableWidget* multiHubOutput =
        multiHubTables[0]->rowCount() == 1 ? multiHubTables[0] : multiHubTables[1];
    EXPECT_EQ(multiHubOutput->values().first(),
              QString("1:%1 - 1:%2").arg(ab.first.number()).arg(ab.second.number()))
        << "with hubs, each electrode says its hub, counted from 1";
}

// An address on a further hub with two-digit numbers stays whole in its cell, in every language, at the width
// that the session screen leaves on the field screen.
TEST_F(EriSessionTest, ShowsEveryAddressWholeInEachLanguage)
{
    SEriWidget measuring(exampleSession(1));
    user.expectMessage(completion, QMessageBox::No);
    measuring.show();
    click(measuring, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    SEriData data = measuring.eriData();
    QList<SEriDataUnit> done = data.outputEriData();
    // Moves a pair to the fourth hub and to numbers with two digits: electrode 5 on the first hub
    // becomes 45 on the last and is shown as "4:45".
    const auto far = [](const ElectrodePair& pair) {
        return ElectrodePair(Electrode(3, quint8(pair.first.number() + 40)),
                             Electrode(3, quint8(pair.second.number() + 40)));
    };
    SInputEriDataUnit input = done[0].inputEriDataUnit();
    input.setAbx(far(input.abx()));
    ChannelsMaskedPairs channels = input.cgmnx();
    for (auto& channel : channels)
        channel.second = far(channel.second);
    input.setCgmnx(channels);
    done[0].setInputEriDataUnit(input);
    data.setOutputEriData(done);

    for (int language = 0; language < 3; ++language) {
        // Set before the widget is built, so that captions in this language share the width with
        // the cells.
        LanguageChosen chosen(language);
        SEriWidget widget(data);
        // The field screen's client area, less the room that the session screen takes up around
        // this widget.
        widget.resize(fieldClientArea.width() - 20, fieldClientArea.height() - 60);
        widget.show();
        settle();
        for (const DataTableWidget* table : widget.findChildren<DataTableWidget*>()) {
            const auto* cell = table->findChild<QLineEdit*>();
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->text().startsWith("4:")) << qPrintable(cell->text());
            // Beside the text: a border of 1 pixel and a margin of 2 on each side.
            EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()) + 6, cell->width())
                << languageName(language) << ": " << qPrintable(cell->text());
        }
    }
}

TEST_F(EriSessionTest, TheFocusMovesBetweenStartAndCancelAndNotIntoTheTables)
{
    SEriWidget widget(exampleSession(4));
    widget.show();
    widget.activateWindow();
    // A widget has the focus only in the active window, so without this wait the checks with
    // hasFocus() would fail whatever the widget does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    QSignalSpy results(&widget, &SEriWidget::s_eriResult);
    click(widget, "m_startPushButton");
    // Start is hidden by its own click. Qt would then pass the focus on to the next widget that
    // accepts it, which could be a cell of a table.
    EXPECT_TRUE(child(widget, "m_cancelPushButton").hasFocus());
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
    click(widget, "m_cancelPushButton");
    ASSERT_TRUE(waitUntil([&] { return isIdle(widget); }));
    EXPECT_TRUE(child(widget, "m_startPushButton").hasFocus());
    // A read-only cell entered by the focus shows its whole text selected.
    for (const QLineEdit* cell : widget.findChildren<QLineEdit*>())
        EXPECT_FALSE(cell->hasSelectedText()) << qPrintable(cell->text());
}
