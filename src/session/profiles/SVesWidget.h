#pragma once

#include "link/protocol/SReportListener.h"
#include "session/data/ves/SVesData.h"
#include "ui_SVesWidget.h"

#include <QGeoPositionInfo>
#include <QVector>
#include <QWidget>

class DataTableWidget;
class QRadioButton;
class SVesPlotWidget;

/// The measuring tab of a sounding: the points in a table with a row selector each, and the sounding curves.
/// Start measures the selected point; the reply fills it and selects the next, and nothing more happens
/// until Start is pressed again. Every point is measured alike, between the instrument's outermost and
/// remote electrodes: the operator lays the four electrodes out at the point's distances, which serve only
/// for the apparent resistivity.
class SVesWidget : public QWidget, private Ui::SVesWidget, public SReportListener
{
    Q_OBJECT

public:
    /// `vesData` has at least one point, and every group below its group count.
    explicit SVesWidget(const SVesData& vesData, QWidget* parent = nullptr);
    ~SVesWidget() override;

    const SVesData& vesData() const { return m_vesData; }

    /// Stored at once; written with the next autosave or save.
    void setEriSettings(const SEriSettings& eriSettings);

    /// Answers still owed are dropped from now on.
    void end();

    int selectedRow() const;

    void onCancelReport(const CancelReport& report) override;
    void onEriReport(const EriReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

signals:
    void s_errorRecords(QList<QPair<QString, QStringList>> errorRecords);
    void s_geoPosition(QGeoPositionInfo geoPosition);
    void s_updated();

private:
    void start();
    void cancel();
    void updateTable();
    void setRunning(bool running);
    void onGeoPosition(const QGeoPositionInfo& geoPosition);
    void addErrorRecord(const ErrorReport& report);

    SVesData m_vesData;
    DataTableWidget* m_dataTableWidget;
    QVector<QRadioButton*> m_radioButtons;
    SVesPlotWidget* m_vesPlotWidget;
    bool m_awaitingEri = false;
};
