#pragma once

#include <functional>

class CancelReport;
class CommandReport;
class EriReport;
class ErrorReport;
class FindReport;
class HiddenReport;
class HubsReport;
class InitializeReport;
class LabReport;
class ResistanceReport;
class SensorsReport;
class SettingsReport;
class SpReport;

/// Receives the answers to the tasks that were sent in its name through STaskManager. A listener overrides
/// the handlers of the reports that it expects; a failure of any kind comes to onErrorReport(), at most once
/// per task. A report exists only during the call. Handlers may open modal dialogs and send further tasks.
class SReportListener
{
public:
    using ErrorPresenter = std::function<void(const ErrorReport&)>;

    /// Says how the default onErrorReport() shows an error. Until then errors are only logged.
    static void setErrorPresenter(ErrorPresenter presenter);

    /// Answers that are still owed to this listener will reach nobody.
    virtual ~SReportListener();

    virtual void onCancelReport(const CancelReport&) {}
    virtual void onCommandReport(const CommandReport&) {}
    virtual void onEriReport(const EriReport&) {}
    /// By default shows the error and returns when the operator has dismissed it.
    virtual void onErrorReport(const ErrorReport& report);
    virtual void onFindReport(const FindReport&) {}
    virtual void onHiddenReport(const HiddenReport&) {}
    virtual void onHubsReport(const HubsReport&) {}
    virtual void onInitializeReport(const InitializeReport&) {}
    virtual void onLabReport(const LabReport&) {}
    virtual void onResistanceReport(const ResistanceReport&) {}
    virtual void onSensorsReport(const SensorsReport&) {}
    virtual void onSettingsReport(const SettingsReport&) {}
    virtual void onSpReport(const SpReport&) {}
};
