#pragma once

#include <QIODevice>

/// A read-only view of `size` bytes of a seekable device, from `offset` on. Reading through it cannot run
/// past its end, and the device is back at its former position once the view is gone.
class DeviceWindow : public QIODevice
{
public:
    DeviceWindow(QIODevice& device, qint64 offset, qint64 size);
    ~DeviceWindow() override;

    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 maximumSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& m_device;
    qint64 m_formerPosition;
    qint64 m_offset;
    qint64 m_size;
};
