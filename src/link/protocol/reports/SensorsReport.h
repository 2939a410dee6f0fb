/*
 * Sends the readings of all hubs as a single map field.
 */
#pragma once

#include "link/protocol/Report.h"
#include "link/protocol/reports/Sensors.h"

/// By hub, counted from 0.
using HubSensors = QMap<quint8, Sensors>;

/// The supply readings of every hub.
class SensorsReport final : public ReportOf<SensorsReport, MessageType::Sensors>
{
public:
    const HubSensors& sensors() const { return m_sensors; }
    // Replaces the whole map; hubs missing from the new one lose their earlier readings.
    void setSensors(const HubSensors& sensors) { m_sensors = sensors; }

private:
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_sensors);
    }

    HubSensors m_sensors;
};
