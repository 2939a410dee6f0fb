#include "processing/data/POptions.h"

#include "core/ColorSchemes.h"
#include "core/SettingsStore.h"

namespace {

constexpr int defaultColors = 0;
constexpr int defaultIpWindows = 20;
constexpr int mostIpWindows = 20;

} // namespace

POptions::POptions()
{
    const SettingsStore store("POptions");
    m_chargeability = store.value("m_chargeability", true).toBool();
    m_ipCurve = store.value("m_ipCurve", false).toBool();
    m_yPositions = store.value("m_yPositions", false).toBool();
    m_colors = store.value("m_colors", defaultColors).toInt();
    m_ipWindows = store.value("m_ipWindows", defaultIpWindows).toInt();

    // The colour scheme indexes a table and the exports divide by the window count: a value that the options
    // dialog cannot offer is not trusted.
    if (m_colors < 0 || m_colors >= colorSchemes().size())
        m_colors = defaultColors;
    if (m_ipWindows < 1 || m_ipWindows > mostIpWindows)
        m_ipWindows = defaultIpWindows;
}

POptions::~POptions()
{
    SettingsStore store("POptions");
    store.setValue("m_chargeability", m_chargeability);
    store.setValue("m_ipCurve", m_ipCurve);
    store.setValue("m_yPositions", m_yPositions);
    store.setValue("m_colors", m_colors);
    store.setValue("m_ipWindows", m_ipWindows);
}
