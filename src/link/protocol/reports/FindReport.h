#pragma once

#include "link/protocol/Report.h"
#include "link/protocol/reports/DeviceStatus.h"

using DeviceStatuses = QMap<QString, DeviceStatus>;

/// The devices that the instrument knows on one hub, by name.
class FindReport final : public ReportOf<FindReport, MessageType::Find>
{
public:
    const DeviceStatuses& devices() const { return m_devices; }
    void setDevices(const DeviceStatuses& devices) { m_devices = devices; }

private:
    friend ReportOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_devices);
    }

    DeviceStatuses m_devices;
};
