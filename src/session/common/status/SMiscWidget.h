#pragma once

#include "session/data/SEriDataInfo.h"
#include "ui_SMiscWidget.h"

#include <QWidget>

class SGpsDataWidget;

/// The information page of a session screen: instrument, schedule, the instrument errors met so far (each
/// opened in the error dialog) and the session's GPS fix. It shows what it is given.
class SMiscWidget : public QWidget, private Ui::SMiscWidget
{
    Q_OBJECT

public:
    explicit SMiscWidget(QWidget* parent = nullptr);

    /// Empty names are ignored.
    void setInstrumentName(const QString& name);
    void setScheduleFileName(const QString& fileName);

    /// The newest record is selected.
    void setErrorRecords(const QList<ErrorRecord>& records);
    void setGeoPosition(const QGeoPositionInfo& position);

    /// All four from a session's or an arrangement's description.
    template <class Description>
    void setDescription(const Description& description)
    {
        setInstrumentName(description.instrumentName());
        setScheduleFileName(description.scheduleFileName());
        setErrorRecords(description.errorRecords());
        setGeoPosition(description.geoPosition());
    }

private:
    void on_viewPushButtonClicked();

    QList<ErrorRecord> m_errorRecords;
    SGpsDataWidget* m_gpsDataWidget;
};
