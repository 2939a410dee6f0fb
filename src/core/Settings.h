/*
 * Keeps the preferences in memory behind plain accessors and announces no change, so code that has
 * copied a value must ask again to see a new one.
 */
#pragma once

#include "core/Singleton.h"

#include <QString>

/// The operator's preferences. Read from their store on first use and written back by release().
class Settings : public Singleton<Settings>
{
public:
    const QString& fontFamily() const { return m_fontFamily; }
    int fontSize() const { return m_fontSize; }
    bool soundNotifications() const { return m_soundNotifications; }
    bool fileNamePrediction() const { return m_fileNamePrediction; }
    bool gps() const { return m_gps; }

    // Takes any size; one below 1 is stored as it is and replaced by the default at the next load.
    void setFontSize(int fontSize) { m_fontSize = fontSize; }
    void setSoundNotifications(bool on) { m_soundNotifications = on; }
    void setFileNamePrediction(bool on) { m_fileNamePrediction = on; }
    void setGps(bool on) { m_gps = on; }

private:
    // release() needs this too, since the destructor that writes the values back is private.
    friend Singleton;
    Settings();
    ~Settings();

    QString m_fontFamily;
    int m_fontSize; ///< Points.
    bool m_soundNotifications;
    bool m_fileNamePrediction;
    bool m_gps;
};
