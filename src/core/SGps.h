#pragma once

#include "core/Singleton.h"

#include <QGeoPositionInfo>
#include <QObject>

class QGeoPositionInfoSource;

/// The platform's satellite position source. Without one it simply never emits.
class SGps : public QObject, public Singleton<SGps>
{
    Q_OBJECT

public:
    static void release();

    /// Does nothing while the GPS setting is off.
    void startUpdates();
    void stopUpdates();

signals:
    void s_geoPosition(const QGeoPositionInfo& geoPosition);

private:
    friend Singleton;
    SGps();

    QGeoPositionInfoSource* m_source;
};
