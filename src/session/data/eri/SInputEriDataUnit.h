#pragma once

#include "core/storage/LongTerm.h"
#include "link/protocol/Measurements.h"

/// Per receiver channel: the bit mask of the schedule groups that the quadripole belongs to (bit g for
/// group g), and its M and N.
using ChannelsMaskedPairs = QMap<quint8, QPair<int, ElectrodePair>>;

/// What one ERI measuring step is to measure: the current electrodes A and B, and M and N per channel.
class SInputEriDataUnit : public Persistent
{
public:
    SInputEriDataUnit() = default;

    const ElectrodePair& abx() const { return m_abx; }
    void setAbx(const ElectrodePair& abx) { m_abx = abx; }

    const ChannelsMaskedPairs& cgmnx() const { return m_cgmnx; }
    void setCgmnx(const ChannelsMaskedPairs& cgmnx) { m_cgmnx = cgmnx; }

protected:
    void listMembers(MemberMap& map) override;

private:
    ElectrodePair m_abx;
    ChannelsMaskedPairs m_cgmnx;
};
