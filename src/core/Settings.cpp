/*
 * Loads the preferences in the constructor and stores them in the destructor, so a change reaches
 * the store only when the singleton is released; a run that ends without that keeps the earlier
 * values.
 */
#include "core/Settings.h"

#include "core/SettingsStore.h"

namespace {

constexpr int defaultFontSize = 10;

} // namespace

Settings::Settings()
{
    const SettingsStore store("Settings");
    m_fontFamily = store.value("m_fontFamily", "Consolas").toString();
    m_fontSize = store.value("m_fontSize", defaultFontSize).toInt();
    // Stored text that is not a number converts to 0 and so gets the default as well.
    if (m_fontSize < 1)
        m_fontSize = defaultFontSize;
    m_soundNotifications = store.value("m_soundNotifications", true).toBool();
    m_fileNamePrediction = store.value("m_fileNamePrediction", false).toBool();
    m_gps = store.value("m_gps", true).toBool();
}

Settings::~Settings()
{
    SettingsStore store("Settings");
    store.setValue("m_fontFamily", m_fontFamily);
    store.setValue("m_fontSize", m_fontSize);
    store.setValue("m_soundNotifications", m_soundNotifications);
    store.setValue("m_fileNamePrediction", m_fileNamePrediction);
    store.setValue("m_gps", m_gps);
}
