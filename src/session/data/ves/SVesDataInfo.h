#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/SEriDataInfo.h"
#include "session/data/SEriSettings.h"

#include <QGeoPositionInfo>
#include <QList>

/// The description of a sounding: where and with what it was measured, and the instrument errors met.
class SVesDataInfo : public Persistent
{
public:
    /// A session is continued only on an instrument of this model.
    const QString& instrumentName() const { return m_instrumentName; }
    void setInstrumentName(const QString& name) { m_instrumentName = name; }

    /// Name and extension, without the directory.
    const QString& scheduleFileName() const { return m_scheduleFileName; }
    void setScheduleFileName(const QString& name) { m_scheduleFileName = name; }

    /// How many distinct MN/2 the schedule has; the sounding plot draws a curve for each.
    quint8 groups() const { return m_groups; }
    void setGroups(quint8 groups) { m_groups = groups; }

    const SEriSettings& eriSettings() const { return m_eriSettings; }
    void setEriSettings(const SEriSettings& settings) { m_eriSettings = settings; }

    /// The text and the records of each error report, in the order they came.
    const QList<ErrorRecord>& errorRecords() const { return m_errorRecords; }
    void setErrorRecords(const QList<ErrorRecord>& records) { m_errorRecords = records; }

    /// Invalid until the first fix.
    const QGeoPositionInfo& geoPosition() const { return m_geoPosition; }
    void setGeoPosition(const QGeoPositionInfo& position) { m_geoPosition = position; }

private:
    void listMembers(MemberMap& map) override;

    QString m_instrumentName;
    QString m_scheduleFileName;
    quint8 m_groups = 0;
    SEriSettings m_eriSettings;
    QList<ErrorRecord> m_errorRecords;
    QGeoPositionInfo m_geoPosition;
};
