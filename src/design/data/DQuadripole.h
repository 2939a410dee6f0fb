/*
 * Holds the four electrodes in one array, so that they can be reached by name or by index.
 */
#pragma once

#include "core/Electrode.h"

/// A four-electrode measurement: current electrodes A and B, potential electrodes M and N.
class DQuadripole
{
public:
    DQuadripole() = default;
    DQuadripole(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n)
        : m_electrodes{a, b, m, n}
    {
    }

    void set(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n)
    {
        *this = DQuadripole(a, b, m, n);
    }

    const Electrode& a() const { return m_electrodes[0]; }
    const Electrode& b() const { return m_electrodes[1]; }
    const Electrode& m() const { return m_electrodes[2]; }
    const Electrode& n() const { return m_electrodes[3]; }

    /// A, B, M, N in this order.
    Electrode& operator[](int i) { return m_electrodes[i]; }
    // The index is not checked and must be 0 to 3.
    const Electrode& operator[](int i) const { return m_electrodes[i]; }

    // Compares place by place: swapping A and B gives a different quadripole.
    bool operator==(const DQuadripole& other) const
    {
        return a() == other.a() && b() == other.b() && m() == other.m() && n() == other.n();
    }

private:
    Electrode m_electrodes[4] = {{255, 255}, {255, 255}, {255, 255}, {255, 255}};
};

// Lets Qt's containers move elements as raw memory, which holds as long as Electrode keeps no
// pointer into itself.
Q_DECLARE_TYPEINFO(DQuadripole, Q_MOVABLE_TYPE);
