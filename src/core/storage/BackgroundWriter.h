#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Runs writes on a thread of its own, so that whoever asks for one never waits for the disk.
///
/// At most one write runs at a time. A write asked for while one runs waits for it; a later ask replaces
/// the waiting one, because only the newest data is worth writing: asks never pile up into a queue, and an
/// older write never ends after a newer one. A write must hold its own copy of what it writes (an
/// implicitly shared copy is made in constant time and is safe to read here while the original changes),
/// and it reports nothing back: it is dropped on this thread once it has run.
class BackgroundWriter
{
public:
    using Write = std::function<void()>;

    BackgroundWriter() = default;
    /// Finishes what has been asked for: the process never ends in the middle of a write.
    ~BackgroundWriter();

    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void ask(Write write);

    /// Returns once the write under way and the one waiting, if any, have ended.
    void finish();

    /// No write runs or waits.
    bool isIdle() const;

    /// How many callers are in finish() now.
    int waiting() const;

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Write m_next;
    std::vector<Write> m_replaced; ///< Freed on this thread before the next write.
    bool m_writing = false;
    bool m_stopping = false;
    int m_waiting = 0;
    std::thread m_thread; ///< Started by the first ask.
};
