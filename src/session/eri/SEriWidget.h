#pragma once

#include "link/protocol/SReportListener.h"
#include "session/data/eri/SEriData.h"
#include "session/data/eri/SEriResult.h"
#include "ui_SEriWidget.h"

#include <QElapsedTimer>
#include <QGeoPositionInfo>
#include <QWidget>

#include <optional>

class DataTableWidget;
class QTimer;
class SSignalsWidget;

/// Measures an ERI session step after step: it sends the first step still to measure, stores the
/// instrument's answer under that step, and goes on by itself until nothing is left, the operator cancels or
/// an error stops it (then Skip, Retry or Stop). It holds the only live copy of the session, shows the
/// measured steps and the values and signals of the chosen one, and asks for autosaves.
///
/// At most one measurement is under way, and an answer is stored only under the step it was asked for.
class SEriWidget : public QWidget, private Ui::SEriWidget, public SReportListener
{
    Q_OBJECT

public:
    explicit SEriWidget(const SEriData& eriData, QWidget* parent = nullptr);
    ~SEriWidget() override;

    const SEriData& eriData() const { return m_eriData; }

    /// For the steps measured from now on; the instrument has them already.
    void setEriSettings(const SEriSettings& eriSettings);

    /// While held, an answer is still stored and an error still shown, but no next step is sent and no
    /// question is asked; released, the loop goes on, or asks what to do after an error.
    void setHeld(bool held);

    /// Nothing more is sent, and answers still owed are dropped.
    void end();

    void onCancelReport(const CancelReport& report) override;
    void onEriReport(const EriReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

    /// The summary of a measured step for the statistics.
    static SEriResult eriResult(const SEriDataUnit& unit);

signals:
    void s_eriResult(SEriResult eriResult);
    void s_errorRecords(QList<QPair<QString, QStringList>> errorRecords);
    void s_geoPosition(QGeoPositionInfo geoPosition);
    void s_completed();
    void s_updated();
    void s_quickProcessing(SEriData eriData);

private:
    void on_geoPosition(const QGeoPositionInfo& geoPosition);
    void on_listWidgetItemSelectionChanged();
    void on_startPushButtonClicked();
    void on_cancelPushButtonClicked();
    void on_processingPushButtonClicked();
    void on_helpToolButtonClicked();

private:
    void setRunning(bool running);
    void updateProgress();
    void appendTaskItem();
    void recordError(const ErrorReport& report);
    void askFailure();
    void showUnit(int index);
    void requestAutoSave();
    void chainNextStep();

    SEriData m_eriData;
    DataTableWidget* m_outputDataTableWidget;
    DataTableWidget* m_inputDataTableWidget;
    SSignalsWidget* m_signalsWidget;
    std::optional<QElapsedTimer> m_elapsedTimer; ///< From the first step stored here.
    QTimer* m_chainTimer;                        ///< Sends the next step once the event loop is free.
    bool m_withHub = false; ///< Addresses show their hub, as the session uses electrodes on further hubs.
    bool m_running = false;
    bool m_awaitingEri = false; ///< An Eri task is out and its answer not yet in.
    bool m_cancelling = false;  ///< Cancel was pressed; no step is sent until the instrument has stopped.
    bool m_held = false;
    bool m_failureOwed = false; ///< An error came while held: Skip, Retry or Stop is asked on release.
    bool m_focusOwed = false;   ///< Cancel had the focus when it was disabled; Start gets it.
    bool m_ended = false;
};
