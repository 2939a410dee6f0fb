#include "widgets/NotificationSound.h"

#include "core/Settings.h"

#include <QSound>

NotificationSound::NotificationSound() = default;

NotificationSound::~NotificationSound() = default;

void NotificationSound::play()
{
    if (!Settings::instance()->soundNotifications())
        return;
    // Made late, so that the audio system is left alone while the sound is off.
    if (!m_sound)
        m_sound = std::make_unique<QSound>(":/wav/Notification.wav");
    m_sound->play();
}
