#pragma once

#include "session/data/eri/SInputEriDataUnit.h"

/// What one self-potential measuring step is to measure: M and N per receiver channel.
class SInputSpDataUnit : public Persistent
{
public:
    SInputSpDataUnit() = default;

    const ChannelsMaskedPairs& cgmnx() const { return m_cgmnx; }
    void setCgmnx(const ChannelsMaskedPairs& cgmnx) { m_cgmnx = cgmnx; }

protected:
    void listMembers(MemberMap& map) override;

private:
    ChannelsMaskedPairs m_cgmnx;
};
