#pragma once

#include "core/Singleton.h"

/// The options of the processing module: the colour scheme of the project and what the exports write. Read
/// from their store on first use and written back by release().
class POptions : public Singleton<POptions>
{
public:
    bool chargeability() const { return m_chargeability; }
    bool ipCurve() const { return m_ipCurve; }
    bool yPositions() const { return m_yPositions; }
    /// An index into colorSchemes().
    int colors() const { return m_colors; }
    /// Into how many windows an exported IP curve is divided, 1 to 20.
    int ipWindows() const { return m_ipWindows; }

    void setChargeability(bool on) { m_chargeability = on; }
    void setIpCurve(bool on) { m_ipCurve = on; }
    void setYPositions(bool on) { m_yPositions = on; }
    void setColors(int colors) { m_colors = colors; }
    void setIpWindows(int ipWindows) { m_ipWindows = ipWindows; }

private:
    friend Singleton;
    POptions();
    ~POptions();

    bool m_chargeability = true;
    bool m_ipCurve = false;
    bool m_yPositions = false;
    int m_colors = 0;
    int m_ipWindows = 20;
};
