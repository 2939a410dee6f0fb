#include "core/storage/BackgroundWriter.h"

BackgroundWriter::~BackgroundWriter()
{
    finish();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundWriter::ask(Write write)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The replaced write may hold the last reference to data that has changed since: freeing it is this
        // thread's work, not the asking one's.
        if (m_next)
            m_replaced.push_back(std::move(m_next));
        m_next = std::move(write);
        if (!m_thread.joinable())
            m_thread = std::thread(&BackgroundWriter::run, this);
    }
    m_changed.notify_all();
}

void BackgroundWriter::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_waiting;
    m_changed.wait(lock, [this] { return !m_writing && !m_next; });
    --m_waiting;
}

bool BackgroundWriter::isIdle() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return !m_writing && !m_next;
}

int BackgroundWriter::waiting() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting;
}

void BackgroundWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_next; });
        if (!m_next)
            return;
        Write write = std::move(m_next);
        m_next = nullptr;
        std::vector<Write> replaced = std::move(m_replaced);
        m_replaced.clear();
        m_writing = true;
        lock.unlock();
        replaced.clear();
        write();
        // The copy that was written is released here too, not on the thread that asked.
        write = nullptr;
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}
