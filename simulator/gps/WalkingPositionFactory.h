/*
 * Registers a Qt Positioning plugin whose factory hands out a simulated walking receiver as the
 * position source, owned by the parent passed in, and returns null for satellite and area-monitor
 * sources.
 */
#pragma once

#include <QGeoPositionInfoSourceFactory>
#include <QObject>

/// Offers WalkingPositionSource as a position source, ahead of the platform's own.
class WalkingPositionFactory : public QObject, public QGeoPositionInfoSourceFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.position.sourcefactory/5.0" FILE "plugin.json")
    Q_INTERFACES(QGeoPositionInfoSourceFactory)

public:
    QGeoPositionInfoSource* positionInfoSource(QObject* parent) override;
    QGeoSatelliteInfoSource* satelliteInfoSource(QObject* parent) override;
    QGeoAreaMonitorSource* areaMonitor(QObject* parent) override;
};
