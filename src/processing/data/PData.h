#pragma once

#include "core/storage/Files.h"
#include "core/storage/LongTerm.h"
#include "processing/data/PArrangement.h"
#include "processing/data/PBounds.h"
#include "processing/data/PColorRange.h"
#include "processing/data/PLine.h"
#include "processing/data/PScope.h"
#include "processing/data/PSignal.h"

#include <QMap>
#include <QPair>
#include <QSet>

/// One ERI project: the arrangements of the sessions added to it, the quadripole groups and their switches,
/// every line, the extent of the foci, the scope, the recorded signals and how the lines are coloured.
///
/// Keys: ax (arrangement) and gx (group) run from 0 to 254; a line's lx is gx << 24 | a running number; the
/// signals' sx count from 1 within each map. The shown value and the colour range are not stored.
class PData : public Persistent
{
public:
    using Arrangements = QMap<quint8, PArrangement>;
    using Groups = QMap<quint8, QPair<QString, bool>>;
    using Lines = QMap<quint32, PLine>;
    using Signals = QMap<quint32, PSignal>;

    /// No value is shown yet.
    static constexpr int noTarget = 99;

    static quint8 groupOf(quint32 lx) { return quint8(lx >> 24); }

    const Arrangements& axArrangements() const { return m_axArrangements; }
    const Groups& gxGroupsNamesActives() const { return m_gxGroupsNamesActives; }
    const Lines& lxLines() const { return m_lxLines; }
    const PBounds& bounds() const { return m_bounds; }
    const PScope& scope() const { return m_scope; }
    int target() const { return m_target; }
    const PColorRange& colorRange() const { return m_colorRange; }
    const Signals& sxOutputCurrentSignals() const { return m_sxOutputCurrentSignals; }
    const Signals& sxOutputVoltageSignals() const { return m_sxOutputVoltageSignals; }
    const Signals& sxInputVoltageSignals() const { return m_sxInputVoltageSignals; }

    // These replace a member and do nothing else.
    void setAxArrangements(const Arrangements& arrangements) { m_axArrangements = arrangements; }
    void setGxGroupsNamesActives(const Groups& groups) { m_gxGroupsNamesActives = groups; }
    void setLxLines(const Lines& lines) { m_lxLines = lines; }
    void setBounds(const PBounds& bounds) { m_bounds = bounds; }
    /// Without sorting the lines in or out.
    void assignScope(const PScope& scope) { m_scope = scope; }
    void setSxOutputCurrentSignals(const Signals& signalMap) { m_sxOutputCurrentSignals = signalMap; }
    void setSxOutputVoltageSignals(const Signals& signalMap) { m_sxOutputVoltageSignals = signalMap; }
    void setSxInputVoltageSignals(const Signals& signalMap) { m_sxInputVoltageSignals = signalMap; }

    // The operations of the processing window. Keys that name nothing are skipped. All but mark() recolour.
    void mark(const QSet<quint32>& lxs, bool mark);
    void enable(const QSet<quint32>& lxs, bool enable);
    /// Switches the groups and their lines.
    void active(const QSet<quint8>& gxs, bool active);
    /// Negates the resistivities; applied twice it restores them.
    void absolute(const QSet<quint32>& lxs);
    void setTarget(int target);
    /// Sorts every line in or out of the new scope.
    void setScope(const PScope& scope);
    void update();

protected:
    void listMembers(MemberMap& map) override;
    /// Gives signals without delays those of their arrangement's settings.
    void postLoad() override;

private:
    void updateColors();

    Arrangements m_axArrangements;
    Groups m_gxGroupsNamesActives;
    Lines m_lxLines;
    PBounds m_bounds;
    PScope m_scope;
    int m_target = noTarget;
    PColorRange m_colorRange;
    Signals m_sxOutputCurrentSignals;
    Signals m_sxOutputVoltageSignals;
    Signals m_sxInputVoltageSignals;
};

/// The project file, behind its magic.
FileResult writeProject(const QString& path, const PData& data);
FileResult readProject(const QString& path, PData& data);
