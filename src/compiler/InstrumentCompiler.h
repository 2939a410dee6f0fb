#pragma once

#include "link/protocol/Measurements.h"

#include <memory>

class Instrument;

/// A potential pair M-N with the mask of the schedule groups it belongs to (bit g: group g). The mask travels
/// with its pair and is never looked into; it is stored as a signed int and sorted as an unsigned one.
using PairEntry = QPair<int, ElectrodePair>;

/// What one task measures: receiver channel (from 0) -> the pair on it. Channels may be skipped.
using MeasuringStep = QMap<quint8, PairEntry>;

/// Spreads the potential pairs of one current pair over the receiver channels of one instrument model, in
/// as many measuring steps as it takes. It owns the model's description for as long as it lives.
class InstrumentCompiler
{
    Q_DISABLE_COPY_MOVE(InstrumentCompiler)

public:
    /// The chaining compiler of the model of that exact name; null for a name that is no model's.
    static std::unique_ptr<InstrumentCompiler> create(const QString& instrumentName);

    virtual ~InstrumentCompiler();

    const Instrument& instrument() const { return *m_instrument; }

    /// The smaller electrode first, so that A-B and B-A are one current pair.
    static ElectrodePair orderPair(const ElectrodePair& pair);

    /// Every entry is placed once, duplicates included; no step is empty. M and N of an entry may come back
    /// exchanged. The result does not depend on the order of `pairs`.
    virtual QList<MeasuringStep> compile(QList<PairEntry> pairs) const = 0;

protected:
    explicit InstrumentCompiler(std::unique_ptr<Instrument> instrument);

    /// By mask (unsigned), then M, then N: every packing scans its entries in this order.
    static void sortEntries(QList<PairEntry>& pairs);

private:
    std::unique_ptr<Instrument> m_instrument;
};
