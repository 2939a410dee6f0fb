#pragma once

#include "link/protocol/TaskReport.h"

#include <memory>

/// In milliseconds: how long the instrument may take over a task that measures nothing lengthy.
constexpr int defaultTaskTimeout = 5000;

/// A request to the instrument.
class Task : public TaskReport
{
public:
    /// In milliseconds; 0 waits without limit.
    virtual int timeout() const { return 0; }

    /// A copy of the same kind, for a task that must wait before it goes out.
    virtual std::unique_ptr<Task> clone() const = 0;
};

/// Implements a task from its code, its time-out and `Derived::fields`.
template <class Derived, MessageType code, int milliseconds = 0>
class TaskOf : public Task
{
public:
    static constexpr MessageType staticType = code;

    MessageType type() const final { return code; }
    int timeout() const final { return milliseconds; }

    std::unique_ptr<Task> clone() const final
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

    QByteArray serialize() const final
    {
        return writeBody(Derived::fields(static_cast<const Derived&>(*this)));
    }

    void deserialize(const QByteArray& body) final
    {
        readBody(body, Derived::fields(static_cast<Derived&>(*this)));
    }
};
