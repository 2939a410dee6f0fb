#pragma once

#include "core/Singleton.h"

/// How many hubs the connected instrument uses now; 1 is the main unit alone.
class Hubs : public Singleton<Hubs>
{
public:
    quint8 count() const { return m_count; }
    void setCount(quint8 count) { m_count = count; }
    bool isMultiHub() const { return m_count != 1; }

private:
    friend Singleton;
    Hubs() = default;

    quint8 m_count = 1;
};
