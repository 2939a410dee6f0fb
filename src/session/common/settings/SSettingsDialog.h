#pragma once

#include "link/protocol/SReportListener.h"
#include "link/protocol/tasks/SettingsTask.h"
#include "session/data/SEriSettings.h"
#include "ui_SSettingsDialog.h"

#include <QDialog>

class Instrument;
class STimingPlotWidget;

/// The operator chooses the twelve measuring settings from the lists of the instrument model and sends them.
/// The dialog is accepted only once the instrument has acknowledged them; then eriSettings() holds what was
/// sent and the choices are remembered, separately for each model.
class SSettingsDialog : public QDialog, private Ui::SSettingsDialog, public SReportListener
{
    Q_OBJECT

public:
    /// `showResistivityIp` shows the pulse and pause rows, the timing plot and the transmitter tab;
    /// `showSelfPotential` the self-potential row; `fixedSampling` locks the timing choices and Reset;
    /// `wellLogging` offers only the well-logging output voltage and no external transmitter.
    SSettingsDialog(const Instrument* instrument, bool showResistivityIp, bool showSelfPotential,
                    bool fixedSampling, bool wellLogging, QWidget* parent = nullptr);

    /// Selects the entries that show these values; a value that no entry shows leaves its choice alone.
    void setEriSettings(const SEriSettings& eriSettings);

    /// The settings last sent; all zero before OK.
    SEriSettings eriSettings() const;

    void onErrorReport(const ErrorReport& report) override;
    void onSettingsReport(const SettingsReport& report) override;

    /// Not while the instrument is answering: it may be taking the settings already, and a dialog closed
    /// then would leave the session believing the old ones. The answer, or the time-out, comes within
    /// seconds.
    void reject() override;

private:
    /// A choice filled from the model, with the position of the model's default.
    struct ModelChoice
    {
        QComboBox* comboBox;
        void (Instrument::*list)(QVector<quint16>&, quint16&) const;
        int defaultIndex = 0;
    };

    void fillChoices(bool fixedSampling);
    void applyKr7700tRule();
    void updateTiming();
    void reset();
    void send();
    void saveIndices();
    QString storeName() const;

    const Instrument* m_instrument;
    STimingPlotWidget* m_timingPlotWidget;
    SettingsTask m_settingsTask;
    bool m_wellLogging;
    bool m_kr7700tAvailable;
    bool m_awaitingReply = false;
    QVector<ModelChoice> m_modelChoices;
};
