#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayMatcher>

/// Cuts a byte stream into the pieces between its delimiters. The work is linear in the bytes received,
/// however they are portioned.
class DelimitedBuffer
{
public:
    /// In bytes. The largest reply that the measuring settings allow is under 1 MiB.
    static constexpr int capacity = 64 << 20;

    explicit DelimitedBuffer(const QByteArray& delimiter);

    /// Returns the pieces that `bytes` complete, without their delimiters, and keeps the rest.
    QByteArrayList append(const QByteArray& bytes);

    /// True when more than `capacity` bytes have come without a delimiter: the peer does not speak our
    /// protocol.
    bool isOverfull() const { return m_rest.size() > capacity; }

    void clear() { m_rest.clear(); }

private:
    QByteArrayMatcher m_matcher;
    int m_delimiterSize;
    QByteArray m_rest;
};
