#pragma once

#include "session/common/SessionWizardCentralWidget.h"
#include "session/data/ves/SVesData.h"

/// Starts a sounding from a schedule of AB/2 and MN/2, measured with the settings that the operator chooses
/// (mode 0), or continues a saved one with its own settings (mode 1).
class SVesSessionWizardCentralWidget : public SessionWizardCentralWidget
{
    Q_OBJECT

public:
    explicit SVesSessionWizardCentralWidget(int mode, QWidget* parent = nullptr);

    /// Whether a sounding read from a file can be measured: it has a point, and each point a curve.
    static bool isMeasurable(const SVesData& vesData);

signals:
    /// `fileName`: the bare name of the continued session, empty for a new one.
    void s_sFileNameVesData(QString fileName, SVesData vesData);

private:
    void startSession(const QString& scheduleFile) override;
    void continueSession(const QString& sessionFile) override;
};
