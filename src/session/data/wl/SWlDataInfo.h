#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/SEriDataInfo.h"
#include "session/data/SEriSettings.h"
#include "session/data/wl/SWlConfiguration.h"

#include <QGeoPositionInfo>
#include <QList>

/// The header of a well-logging session: the instrument, the settings, the cable and its probes, the
/// instrument errors met and the GPS fix. There is no schedule file: the depths come from the cable.
class SWlDataInfo : public Persistent
{
public:
    /// A session is continued only on an instrument of this model.
    const QString& instrumentName() const { return m_instrumentName; }
    void setInstrumentName(const QString& name) { m_instrumentName = name; }

    const SEriSettings& eriSettings() const { return m_eriSettings; }
    void setEriSettings(const SEriSettings& settings) { m_eriSettings = settings; }

    const SWlConfiguration& wlConfiguration() const { return m_wlConfiguration; }
    void setWlConfiguration(const SWlConfiguration& configuration) { m_wlConfiguration = configuration; }

    /// In the order the errors came.
    const QList<ErrorRecord>& errorRecords() const { return m_errorRecords; }
    void setErrorRecords(const QList<ErrorRecord>& records) { m_errorRecords = records; }

    /// Invalid until the first fix.
    const QGeoPositionInfo& geoPosition() const { return m_geoPosition; }
    void setGeoPosition(const QGeoPositionInfo& position) { m_geoPosition = position; }

private:
    void listMembers(MemberMap& map) override;

    QString m_instrumentName;
    SEriSettings m_eriSettings;
    SWlConfiguration m_wlConfiguration;
    QList<ErrorRecord> m_errorRecords;
    QGeoPositionInfo m_geoPosition;
};
