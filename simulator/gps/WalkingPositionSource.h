#pragma once

#include <QGeoPositionInfoSource>
#include <QTimer>

/// A receiver carried east along a straight line at walking speed, with a fix at every update interval.
class WalkingPositionSource : public QGeoPositionInfoSource
{
    Q_OBJECT

public:
    explicit WalkingPositionSource(QObject* parent);

    void setUpdateInterval(int milliseconds) override;
    QGeoPositionInfo lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override;
    int minimumUpdateInterval() const override;
    Error error() const override;

public slots:
    void startUpdates() override;
    void stopUpdates() override;
    void requestUpdate(int timeout = 0) override;

private:
    void step();

    QTimer m_timer;
    QGeoCoordinate m_coordinate;
    QGeoPositionInfo m_last;
};
