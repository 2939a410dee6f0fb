#pragma once

#include "link/protocol/SReportListener.h"
#include "session/data/wl/SWlData.h"
#include "ui_SWlWidget.h"

#include <QGeoPositionInfo>
#include <QWidget>

class DataTableWidget;
class QTimer;

/// Measures a well-logging session depth by depth. Measure runs every measurement planned for the first
/// depth still to do, one task at a time, and shows the results; the operator measures the depth again or
/// accepts it, pulls the cable up by the distance shown, and goes on. It holds the only live copy of the
/// session. A depth's results reach the session, and so its file, only when the depth is accepted.
class SWlWidget : public QWidget, private Ui::SWlWidget, public SReportListener
{
    Q_OBJECT

public:
    explicit SWlWidget(const SWlData& wlData, QWidget* parent = nullptr);
    ~SWlWidget() override;

    const SWlData& wlData() const { return m_wlData; }

    /// The depth being measured, or measured and not accepted yet.
    const SWlDataUnit& workingUnit() const { return m_workingUnit; }

    /// For the measurements from now on; the instrument has them already.
    void setEriSettings(const SEriSettings& eriSettings);

    /// While held, an answer is still stored, but nothing new is sent and no question is asked.
    void setHeld(bool held);

    /// Nothing more is sent, and answers still owed are dropped.
    void end();

    void onCancelReport(const CancelReport& report) override;
    void onEriReport(const EriReport& report) override;
    void onSpReport(const SpReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

signals:
    void s_errorRecords(QList<QPair<QString, QStringList>> errorRecords);
    void s_geoPosition(QGeoPositionInfo geoPosition);
    /// A depth has been accepted.
    void s_updated();
    /// The last depth has been accepted.
    void s_completed();

private:
    void measure();
    void accept();
    void cancel();
    void sendNext();
    void setRunning(bool running);
    void updateView();
    void showResults();
    void recordError(const ErrorReport& report);
    void on_geoPosition(const QGeoPositionInfo& geoPosition);

    SWlData m_wlData;
    SWlDataUnit m_workingUnit;
    DataTableWidget* m_ripTableWidget;
    DataTableWidget* m_spTableWidget;
    QTimer* m_chainTimer; ///< Sends the next measurement once the event loop is free.
    bool m_running = false;
    bool m_awaiting = false; ///< A measuring task is out and its answer not yet in.
    bool m_held = false;
    bool m_ended = false;
};
