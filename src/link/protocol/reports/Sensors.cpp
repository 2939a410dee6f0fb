/*
 * Records supply readings together with the set of kinds that were taken, so that a reading of
 * zero or false differs from a missing one. The stream operators carry the set and all four
 * values, taken or not, in one fixed order.
 */
#include "link/protocol/reports/Sensors.h"

#include "core/storage/Streams.h"

void Sensors::setExternalSupplyVoltage(float voltage)
{
    m_externalSupplyVoltage = voltage;
    m_available << ExternalSupplyVoltage;
}

void Sensors::setInternalSupplyVoltage(float voltage)
{
    m_internalSupplyVoltage = voltage;
    m_available << InternalSupplyVoltage;
}

void Sensors::setCircuitBreaker(bool inOrder)
{
    m_circuitBreaker = inOrder;
    m_available << CircuitBreaker;
}

void Sensors::setBatteryCharge(bool on)
{
    m_batteryCharge = on;
    m_available << BatteryCharge;
}

QDataStream& operator<<(QDataStream& stream, const Sensors& sensors)
{
    writeValue(stream, sensors.m_available, sensors.m_externalSupplyVoltage, sensors.m_internalSupplyVoltage,
               sensors.m_circuitBreaker, sensors.m_batteryCharge);
    return stream;
}

// Fills the members directly, because the setters would list every kind as available.
QDataStream& operator>>(QDataStream& stream, Sensors& sensors)
{
    readValue(stream, sensors.m_available, sensors.m_externalSupplyVoltage, sensors.m_internalSupplyVoltage,
              sensors.m_circuitBreaker, sensors.m_batteryCharge);
    return stream;
}
