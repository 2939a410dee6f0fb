/*
 * Keeps one error presenter for the default handler of every listener, and detaches listeners as
 * they are destroyed.
 */
#include "link/protocol/SReportListener.h"

#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/ErrorReport.h"

namespace {

SReportListener::ErrorPresenter errorPresenter;

} // namespace

void SReportListener::setErrorPresenter(ErrorPresenter presenter)
{
    errorPresenter = std::move(presenter);
}

SReportListener::~SReportListener()
{
    // The entries are nulled, not erased, so a late answer is still recognised and dropped
    // quietly.
    STaskManager::instance()->removeListener(this);
}

void SReportListener::onErrorReport(const ErrorReport& report)
{
    if (errorPresenter)
        errorPresenter(report);
    else
        qWarning("SReportListener::onErrorReport, %s", qUtf8Printable(report.text()));
}
