/*
 * Tries the shared task manager without an instrument: a task sent with no link must be answered
 * by an error report, and a model name that does not match must be refused. Both tests work on the
 * one object that instance() returns, so state left by one can reach the other.
 */
#include "link/protocol/STaskManager.h"

#include "link/protocol/Reports.h"
#include "link/protocol/SReportListener.h"
#include "link/protocol/Tasks.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

// The manager on a live link is tried against the simulated instrument; here it has no connection.

namespace {

struct ErrorCollector : SReportListener
{
    void onErrorReport(const ErrorReport& report) override
    {
        errors.append({report.identifier(), report.text()});
    }

    QList<QPair<int, QString>> errors;
};

} // namespace

TEST(STaskManager, AnswersEveryTaskAtOnceWithoutAConnection)
{
    // The identifiers 2 and 3 expected below count from a new manager, so one that earlier tests
    // have used must go first.
    STaskManager::release();
    ErrorCollector listener;
    CancelTask first;
    STaskManager::instance()->sendTask(&listener, &first);
    EriTask second;
    STaskManager::instance()->sendTask(&listener, &second);

    EXPECT_EQ(first.identifier(), 2) << "0 marks reports that the instrument sends unasked";
    EXPECT_EQ(second.identifier(), 3);
    // No event loop has run since the two calls, so sendTask() itself must have delivered the
    // reports, in the order of sending.
    EXPECT_EQ(listener.errors, (QList<QPair<int, QString>>{{2, "No connection"}, {3, "No connection"}}));
    EXPECT_TRUE(STaskManager::instance()->findChildren<QTimer*>().isEmpty()) << "nothing is left to time out";
}

TEST(STaskManager, RefusesAModelThatItDoesNotKnowAndDropsTheFormerLink)
{
    ASSERT_TRUE(STaskManager::instance()->connectToHost("Dunel", QHostAddress(loopbackAddress())));
    EXPECT_NE(STaskManager::instance()->client(), nullptr);
    EXPECT_FALSE(STaskManager::instance()->connectToHost("dunel", QHostAddress(loopbackAddress())));
    EXPECT_FALSE(STaskManager::instance()->connectToHost("Dunel 2", QHostAddress(loopbackAddress())));
    EXPECT_EQ(STaskManager::instance()->client(), nullptr);
}
