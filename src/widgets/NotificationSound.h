#pragma once

#include "core/Singleton.h"

#include <memory>

class QSound;

/// The sound that announces every message box.
class NotificationSound : public Singleton<NotificationSound>
{
public:
    /// Silent while the sound setting is off. Does not block.
    void play();

private:
    friend Singleton;
    NotificationSound();
    ~NotificationSound();

    std::unique_ptr<QSound> m_sound;
};
