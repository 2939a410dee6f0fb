/*
 * Passes on the positions of Qt's default source as its own signal, and checks m_source before
 * each use because the platform may offer none.
 */
#include "core/SGps.h"

#include "core/Settings.h"

#include <QGeoPositionInfoSource>

SGps::SGps()
    : m_source(QGeoPositionInfoSource::createDefaultSource(this))
{
    if (!m_source)
        return;
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::SatellitePositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &SGps::s_geoPosition);
}

void SGps::release()
{
    // The singleton is forgotten at once but deleted from the event loop, so a slot handling its
    // signal may call this.
    if (SGps* gps = take())
        gps->deleteLater();
}

void SGps::startUpdates()
{
    if (m_source && Settings::instance()->gps())
        m_source->startUpdates();
}

void SGps::stopUpdates()
{
    if (m_source)
        m_source->stopUpdates();
}
