#pragma once

#include <QtGlobal>

#include <utility>

/// Base of an object that exists once per process: made by its first user, released by the main window at
/// exit. `T` keeps its constructor private and befriends this class. GUI thread only.
template <class T>
class Singleton
{
    Q_DISABLE_COPY_MOVE(Singleton)

public:
    static T* instance()
    {
        if (!current)
            current = new T;
        return current;
    }

    /// Whether the object is made and not yet released.
    static bool exists() { return current != nullptr; }

    /// Does nothing when the object was never made.
    static void release() { delete take(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

    /// Forgets the object and hands it, or null, to the caller.
    static T* take() { return std::exchange(current, nullptr); }

private:
    static inline T* current = nullptr;
};
