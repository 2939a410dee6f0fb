#pragma once

#include <QDataStream>

/// What the instrument knows about one of its boards.
class DeviceStatus
{
public:
    DeviceStatus() = default;
    DeviceStatus(bool detected, quint16 firmware)
        : m_detected(detected)
        , m_firmware(firmware)
    {
    }

    bool detected() const { return m_detected; }

    /// Has a meaning only for a detected device.
    quint16 firmware() const { return m_firmware; }

    friend QDataStream& operator<<(QDataStream& stream, const DeviceStatus& status)
    {
        return stream << status.m_detected << status.m_firmware;
    }

    friend QDataStream& operator>>(QDataStream& stream, DeviceStatus& status)
    {
        return stream >> status.m_detected >> status.m_firmware;
    }

private:
    bool m_detected = false;
    quint16 m_firmware = 0;
};
