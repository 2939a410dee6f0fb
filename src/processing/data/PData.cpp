/*
 * Changes the lines of a project in place and keeps their colours in step. Most operations alter
 * the switches, the shown value or the scope first and call updateColors() last, because the
 * colour range depends on all of these. updateColors() goes through the lines twice, once to find
 * the range and once to colour over it. postLoad() completes the signals after reading.
 */
#include "processing/data/PData.h"

#include "core/Constants.h"
#include "core/NoValue.h"
#include "core/storage/MemberMap.h"

#include <qwt_color_map.h>
#include <qwt_interval.h>

#include <cfloat>

namespace {

// Relative to the maximum. A narrower range is widened, since colorMap() needs a minimum below its
// maximum.
constexpr float flatSpread = 0.0001F;

} // namespace

void PData::mark(const QSet<quint32>& lxs, bool mark)
{
    for (quint32 lx : lxs) {
        auto line = m_lxLines.find(lx);
        if (line != m_lxLines.end())
            line->setMarked(mark);
    }
}

void PData::enable(const QSet<quint32>& lxs, bool enable)
{
    for (quint32 lx : lxs) {
        auto line = m_lxLines.find(lx);
        if (line != m_lxLines.end())
            line->setEnabled(enable);
    }
    updateColors();
}

void PData::active(const QSet<quint8>& gxs, bool active)
{
    for (quint8 gx : gxs) {
        auto group = m_gxGroupsNamesActives.find(gx);
        if (group != m_gxGroupsNamesActives.end())
            group->second = active;
    }
    // The group of a line is the top byte of its key, so one walk through the lines serves all the
    // groups.
    for (auto line = m_lxLines.begin(); line != m_lxLines.end(); ++line) {
        if (gxs.contains(groupOf(line.key())))
            line->setActive(active);
    }
    updateColors();
}

void PData::absolute(const QSet<quint32>& lxs)
{
    // Target 0 shows the resistivity. Only then does negating it change the shown value, which is
    // why the target is set again below.
    const bool showsResistivity = m_target == 0;
    for (quint32 lx : lxs) {
        auto line = m_lxLines.find(lx);
        if (line == m_lxLines.end())
            continue;
        line->setResistivity(-line->resistivity());
        if (showsResistivity)
            line->setTarget(m_target);
    }
    updateColors();
}

void PData::setTarget(int target)
{
    m_target = target;
    for (PLine& line : m_lxLines)
        line.setTarget(target);
    updateColors();
}

void PData::setScope(const PScope& scope)
{
    m_scope = scope;
    for (PLine& line : m_lxLines)
        line.setInside(m_scope.contains(line.focus()));
    updateColors();
}

void PData::update()
{
    updateColors();
}

void PData::updateColors()
{
    // An infinite value (a current or voltage of 0) would stretch the range over every other line, and one
    // that was not measured is no value at all, so only finite positive values make it.
    float minimum = FLT_MAX;
    float maximum = -FLT_MAX;
    for (const PLine& line : qAsConst(m_lxLines)) {
        const float value = line.targetValue();
        if (line.isActive() && line.isEnabled() && line.isInside() && value > 0 && value < FLT_MAX) {
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        }
    }
    if (minimum > maximum) {
        // There is nothing to colour by; a narrow made-up range keeps the logarithms and the
        // division in colorMap() defined.
        minimum = 1;
        maximum = 1.0001F;
        m_colorRange.setNothingMeasured(minimum, maximum);
    } else {
        // If every value is 50 there is no spread, and the maximum becomes 50.005.
        if ((maximum - minimum) / maximum < flatSpread)
            maximum = maximum + flatSpread * maximum;
        // Widening a maximum close to FLT_MAX can overflow to infinity, which is brought back
        // here.
        maximum = std::min(maximum, FLT_MAX);
        m_colorRange.setRange(minimum, maximum);
    }

    const auto map = m_colorRange.colorMap();
    const QwtInterval interval(minimum, maximum);
    for (PLine& line : m_lxLines) {
        // Lines that are switched off keep the colour they had; switching them on recolours them.
        if (!line.isActive() || !line.isEnabled())
            continue;
        const float value = line.targetValue();
        // The order of the tests counts: a line outside the scope is white whatever its value. An
        // infinite value is cut to the maximum further down and gets the top colour.
        if (!line.isInside())
            line.setColor(Qt::white);
        else if (isNoValue(value))
            line.setColor(QColor()); // no colour: the top of the scale would read as the strongest anomaly
        else if (value > 0)
            line.setColor(map->color(interval, std::min(double(value), interval.maxValue())));
        else
            line.setColor(Qt::black);
    }
}

void PData::listMembers(MemberMap& map)
{
    map.image("m_axArrangements", m_axArrangements);
    map.image("m_gxGroupsNamesActives", m_gxGroupsNamesActives);
    map.largeImage("m_lxLines", m_lxLines);
    map.image("m_bounds", m_bounds);
    map.image("m_scope", m_scope);
    map.largeImage("m_sxOutputCurrentSignals", m_sxOutputCurrentSignals);
    map.largeImage("m_sxOutputVoltageSignals", m_sxOutputVoltageSignals);
    map.largeImage("m_sxInputVoltageSignals", m_sxInputVoltageSignals);
}

void PData::postLoad()
{
    for (const PLine& line : qAsConst(m_lxLines)) {
        // An unknown arrangement key gives default settings here and adds nothing to the map.
        const SEriSettings settings = m_axArrangements.value(line.arrangement()).eriSettings();
        const std::pair<Signals*, quint32> lineSignals[] = {
            {&m_sxInputVoltageSignals, line.sxInputVoltage()},
            {&m_sxOutputCurrentSignals, line.sxOutputCurrent()},
            {&m_sxOutputVoltageSignals, line.sxOutputVoltage()}};
        for (const auto& [signalMap, sx] : lineSignals) {
            auto signal = signalMap->find(sx);
            if (signal == signalMap->end())
                continue;
            // 0 stands for a delay that is not there. If lines share a signal, the first one fills
            // it in and the later ones leave it as it is.
            if (signal->pulseDelay() == 0)
                signal->setPulseDelay(settings.pulseDelay());
            if (signal->pauseDelay() == 0)
                signal->setPauseDelay(settings.pauseDelay());
        }
    }
}

FileResult writeProject(const QString& path, const PData& data)
{
    return writeDocument(path, eriProjectMagic, data);
}

FileResult readProject(const QString& path, PData& data)
{
    return readDocument(path, eriProjectMagic, data);
}
