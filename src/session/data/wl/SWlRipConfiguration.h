#pragma once

#include "core/storage/LongTerm.h"

#include <QStringList>
#include <QVector>

/// The resistivity and IP probes of a logging cable: for probe i, its name and the cable electrode numbers
/// of A, B, M and N at index i of each sequence. A table whose technique is not used stays empty.
class SWlRipConfiguration : public Persistent
{
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    const QStringList& names() const { return m_names; }
    void setNames(const QStringList& names) { m_names = names; }

    const QVector<quint8>& aElectrodes() const { return m_aElectrodes; }
    void setAElectrodes(const QVector<quint8>& electrodes) { m_aElectrodes = electrodes; }

    const QVector<quint8>& bElectrodes() const { return m_bElectrodes; }
    void setBElectrodes(const QVector<quint8>& electrodes) { m_bElectrodes = electrodes; }

    const QVector<quint8>& mElectrodes() const { return m_mElectrodes; }
    void setMElectrodes(const QVector<quint8>& electrodes) { m_mElectrodes = electrodes; }

    const QVector<quint8>& nElectrodes() const { return m_nElectrodes; }
    void setNElectrodes(const QVector<quint8>& electrodes) { m_nElectrodes = electrodes; }

private:
    void listMembers(MemberMap& map) override;

    bool m_enabled = false;
    QStringList m_names;
    QVector<quint8> m_aElectrodes;
    QVector<quint8> m_bElectrodes;
    QVector<quint8> m_mElectrodes;
    QVector<quint8> m_nElectrodes;
};
