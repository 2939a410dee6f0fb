#include "core/storage/DeviceWindow.h"

DeviceWindow::DeviceWindow(QIODevice& device, qint64 offset, qint64 size)
    : m_device(device)
    , m_formerPosition(device.pos())
    , m_offset(offset)
    , m_size(size)
{
    // The device beneath has a buffer already; without a second one, pos() is where the next read starts.
    QIODevice::open(ReadOnly | Unbuffered);
}

DeviceWindow::~DeviceWindow()
{
    m_device.seek(m_formerPosition);
}

qint64 DeviceWindow::readData(char* data, qint64 maximumSize)
{
    const qint64 position = m_offset + pos();
    if (m_device.pos() != position && !m_device.seek(position))
        return -1;
    return m_device.read(data, qBound<qint64>(0, m_size - pos(), maximumSize));
}

qint64 DeviceWindow::writeData(const char* /*data*/, qint64 /*size*/)
{
    return -1;
}
