#pragma once

#include "session/data/sp/SSpData.h"
#include "ui_SSpWidget.h"

#include <QGeoPositionInfo>
#include <QWidget>

class SSpPlotWidget;
class STimeoutWidget;

/// The measuring tab of a self-potential session. Start runs a pass over every unit of the schedule in the
/// progress dialog; a completed pass adds all its results to the session, a failed one adds an error
/// record, a cancelled one changes nothing. With "Continuously" checked the next pass starts a chosen time
/// after a completed one.
class SSpWidget : public QWidget, private Ui::SSpWidget
{
    Q_OBJECT

public:
    explicit SSpWidget(const SSpData& spData, QWidget* parent = nullptr);
    ~SSpWidget() override;

    const SSpData& spData() const { return m_spData; }

    /// Stored at once; written with the next autosave or save.
    void setEriSettings(const SEriSettings& eriSettings);

    /// Runs one measuring pass.
    void start();

    /// While held, a waiting repeat does not start; released, the wait begins again.
    void setHeld(bool held);
    /// No pass starts any more.
    void end();

    STimeoutWidget* timeoutWidget() const { return m_timeoutWidget; }

signals:
    void s_errorRecords(QList<QPair<QString, QStringList>> errorRecords);
    void s_geoPosition(QGeoPositionInfo geoPosition);
    void s_updated();

private:
    void on_geoPosition(const QGeoPositionInfo& geoPosition);
    void on_timeout();

    SSpPlotWidget* m_spPlotWidget;
    STimeoutWidget* m_timeoutWidget;
    SSpData m_spData;
    bool m_held = false;
    bool m_repeatHeld = false; ///< A repeat was waiting when the hold began.
    bool m_ended = false;
};
