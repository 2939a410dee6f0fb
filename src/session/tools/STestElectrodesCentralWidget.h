#pragma once

#include "core/Electrode.h"
#include "link/protocol/SReportListener.h"
#include "session/data/SEriDataInfo.h"
#include "ui_STestElectrodesCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QMap>

class QCheckBox;
class SConfigureDialog;

/// Measures the grounding resistance of every checked electrode of the active hubs, one after the other, and
/// shows each in kOhm. When the screen closes after at least one answer, its results become those of the
/// last electrode test, which the sessions take over.
class STestElectrodesCentralWidget : public CentralWidget,
                                     private Ui::STestElectrodesCentralWidget,
                                     public SReportListener
{
    Q_OBJECT

public:
    explicit STestElectrodesCentralWidget(QWidget* parent = nullptr);

    /// The results of the last electrode test of this run, in ohms.
    static HubsElectrodesResistances& hubsElectrodesResistances();

    void onResistanceReport(const ResistanceReport& report) override;
    void onCancelReport(const CancelReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void start();
    void cancel();
    void configure();
    void measureNext();
    void setRunning(bool running);
    void showResistance(const Electrode& electrode);
    void storeResults() const;

    QMap<Electrode, QCheckBox*> m_checkBoxes;
    QMap<Electrode, float> m_resistances; ///< Measured on this screen, in ohms.
    QList<Electrode> m_pending;           ///< The first is being measured while running.
    bool m_running = false;
    bool m_answered = false; ///< At least one resistance came.
    bool m_closing = false;  ///< Answers come to a screen that is going.
    SConfigureDialog* m_configureDialog = nullptr;
};
