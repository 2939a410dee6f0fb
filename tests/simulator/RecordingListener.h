#pragma once

#include "link/protocol/Reports.h"
#include "link/protocol/SReportListener.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

/// Keeps a copy of every report that reaches it, in order, and signals each.
class RecordingListener : public QObject, public SReportListener
{
    Q_OBJECT

public:
    /// Runs inside onErrorReport(), after the report is recorded: a screen's own error handling.
    std::function<void(const ErrorReport&)> errorAction;

    std::vector<std::unique_ptr<Report>> reports;

    /// Waits until `count` reports have come; false if they do not within 20 s.
    [[nodiscard]] bool waitForReports(size_t count);

    /// The reports that carry this identifier.
    std::vector<const Report*> reportsFor(int identifier) const;

    template <class R>
    const R* last() const
    {
        for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
            if ((*report)->type() == R::staticType)
                return static_cast<const R*>(report->get());
        }
        return nullptr;
    }

    void onCancelReport(const CancelReport& report) override { record(report); }
    void onCommandReport(const CommandReport& report) override { record(report); }
    void onEriReport(const EriReport& report) override { record(report); }
    void onErrorReport(const ErrorReport& report) override;
    void onFindReport(const FindReport& report) override { record(report); }
    void onHiddenReport(const HiddenReport& report) override { record(report); }
    void onHubsReport(const HubsReport& report) override { record(report); }
    void onInitializeReport(const InitializeReport& report) override { record(report); }
    void onLabReport(const LabReport& report) override { record(report); }
    void onResistanceReport(const ResistanceReport& report) override { record(report); }
    void onSensorsReport(const SensorsReport& report) override { record(report); }
    void onSettingsReport(const SettingsReport& report) override { record(report); }
    void onSpReport(const SpReport& report) override { record(report); }

signals:
    void s_recorded();

private:
    template <class R>
    void record(const R& report)
    {
        reports.push_back(std::make_unique<R>(report));
        emit s_recorded();
    }
};
