#pragma once

#include <QSet>

class QDataStream;

/// The supply readings of one hub. Only those listed in available() were measured; each setter lists its own.
class Sensors
{
public:
    enum Kind : quint8 { ExternalSupplyVoltage, InternalSupplyVoltage, CircuitBreaker, BatteryCharge };

    const QSet<quint8>& available() const { return m_available; }
    void setAvailable(const QSet<quint8>& available) { m_available = available; }

    /// In millivolts.
    float externalSupplyVoltage() const { return m_externalSupplyVoltage; }
    void setExternalSupplyVoltage(float voltage);

    /// In millivolts.
    float internalSupplyVoltage() const { return m_internalSupplyVoltage; }
    void setInternalSupplyVoltage(float voltage);

    /// True while the breaker of the external supply is in order.
    bool circuitBreaker() const { return m_circuitBreaker; }
    void setCircuitBreaker(bool inOrder);

    /// True while the internal battery is charged from the external supply.
    bool batteryCharge() const { return m_batteryCharge; }
    void setBatteryCharge(bool on);

    friend QDataStream& operator<<(QDataStream& stream, const Sensors& sensors);
    friend QDataStream& operator>>(QDataStream& stream, Sensors& sensors);

private:
    QSet<quint8> m_available;
    float m_externalSupplyVoltage = 0;
    float m_internalSupplyVoltage = 0;
    bool m_circuitBreaker = false;
    bool m_batteryCharge = false;
};
