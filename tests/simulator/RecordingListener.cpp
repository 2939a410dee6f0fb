/*
 * Turns the recorded reports into something to wait on and search, with waiting driven by the
 * signal that record() emits.
 */
#include "RecordingListener.h"

#include <QSignalSpy>

bool RecordingListener::waitForReports(size_t count)
{
    QSignalSpy recorded(this, &RecordingListener::s_recorded);
    while (reports.size() < count) {
        // One signal stands for one report, so the 20 s start afresh with each.
        if (!recorded.wait(20000))
            return false;
    }
    return true;
}

std::vector<const Report*> RecordingListener::reportsFor(int identifier) const
{
    std::vector<const Report*> found;
    for (const auto& report : reports) {
        if (report->identifier() == identifier)
            found.push_back(report.get());
    }
    return found;
}

void RecordingListener::onErrorReport(const ErrorReport& report)
{
    record(report);
    if (errorAction)
        errorAction(report);
}
