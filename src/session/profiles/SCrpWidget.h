#pragma once

#include "link/protocol/SReportListener.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/eri/SEriResult.h"
#include "ui_SCrpWidget.h"

#include <QElapsedTimer>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QWidget>

#include <memory>
#include <optional>

class DataTableWidget;
class QTimer;
class SCrpPlotWidget;
class SCrpSync;

/// The measuring tab of continuous profiling: the towed array is measured again and again, each step sent
/// as soon as the previous reply is handled, until Cancel or a Stop after a failure. Every result is stamped
/// and placed by the GPS synchroniser, gets its distance along the line, joins the session and the
/// pseudo-section; the latest is shown in the tables. It asks for an autosave every 20 s of measuring.
class SCrpWidget : public QWidget, private Ui::SCrpWidget, public SReportListener
{
    Q_OBJECT

public:
    explicit SCrpWidget(const SCrpData& crpData, QWidget* parent = nullptr);
    ~SCrpWidget() override;

    const SCrpData& crpData() const { return m_crpData; }

    /// Stored at once; written with the next autosave or save.
    void setEriSettings(const SEriSettings& eriSettings);

    /// While held, what arrives is stored but no step is sent and no failure question asked; released, a
    /// running loop goes on. Holding hands the results that wait for a fix on at the last one, so that a
    /// session being left keeps them.
    void setHeld(bool held);
    /// Nothing more is sent, and answers still owed are dropped.
    void end();

    /// The work of one measured step, whatever asked for it: the reply is stamped and held for the next
    /// fix, shown in the tables and summed up for the statistics. It does not chain the next step.
    void processReply(const EriReport& report);

    /// What the statistics take from a measured unit.
    static SEriResult eriResult(const SEriDataUnit& unit);

    void onCancelReport(const CancelReport& report) override;
    void onEriReport(const EriReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

signals:
    void s_eriResult(SEriResult eriResult);
    void s_errorRecords(QList<QPair<QString, QStringList>> errorRecords);
    void s_geoPosition(QGeoPositionInfo geoPosition);
    void s_updated();

private:
    void start();
    void cancel();
    void setRunning(bool running);
    void onGeoPosition(const QGeoPositionInfo& geoPosition);
    void onEriData(const QList<SEriDataUnit>& units, const QVector<QGeoCoordinate>& coordinates);
    void showTables(const SOutputEriDataUnit& output);
    void addErrorRecord(const ErrorReport& report);
    void askWhatNext();

    SCrpData m_crpData;
    SCrpSync* m_crpSync;
    DataTableWidget* m_outputDataTableWidget;
    DataTableWidget* m_inputDataTableWidget;
    SCrpPlotWidget* m_crpPlotWidget;
    std::unique_ptr<QElapsedTimer> m_elapsedTimer; ///< Since the last autosave request; none before a reply.
    QTimer* m_chainTimer;                          ///< Starts the next step once the reply is handled.
    /// Where the last result lies, in full precision: summing distances between rounded coordinates would
    /// make a line longer than it is.
    std::optional<QGeoCoordinate> m_lastCoordinate;
    bool m_running = false;
    bool m_awaitingEri = false;
    bool m_held = false;
    bool m_failureHeld = false; ///< A failure came while held; its question waits for the release.
    bool m_ended = false;
};
