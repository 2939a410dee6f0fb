/*
 * Holds the description of a profiling session as plain values. Setters replace a part whole, and
 * getters return const references into the object, so a reference lasts no longer than the object
 * and shows later changes. No part is checked against another.
 */
#pragma once

#include "session/data/SEriDataInfo.h"
#include "session/data/SEriSettings.h"
#include "session/data/crp/SCrpConfiguration.h"

/// The header of a profiling session: the instrument and schedule, the settings, the towed array and the
/// instrument errors met.
class SCrpDataInfo : public Persistent
{
public:
    SCrpDataInfo() = default;

    const QString& instrumentName() const { return m_instrumentName; }
    void setInstrumentName(const QString& name) { m_instrumentName = name; }

    const QString& scheduleFileName() const { return m_scheduleFileName; }
    void setScheduleFileName(const QString& name) { m_scheduleFileName = name; }

    const SEriSettings& eriSettings() const { return m_eriSettings; }
    void setEriSettings(const SEriSettings& settings) { m_eriSettings = settings; }

    const SCrpConfiguration& crpConfiguration() const { return m_crpConfiguration; }
    void setCrpConfiguration(const SCrpConfiguration& configuration) { m_crpConfiguration = configuration; }

    /// In the order met.
    const QList<ErrorRecord>& errorRecords() const { return m_errorRecords; }
    // Replaces the whole list: to add one record, pass the earlier ones along with it.
    void setErrorRecords(const QList<ErrorRecord>& records) { m_errorRecords = records; }

protected:
    void listMembers(MemberMap& map) override;

private:
    QString m_instrumentName;
    QString m_scheduleFileName;
    SEriSettings m_eriSettings;
    // Calculated results take the offsets of A, B and each channel's M and N from here, so it must
    // be set before they are computed.
    SCrpConfiguration m_crpConfiguration;
    QList<ErrorRecord> m_errorRecords;
};
