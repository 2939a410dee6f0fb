#pragma once

#include "session/data/eri/SEriData.h"

#include <QStringList>
#include <QVector>

/// The text of a compiled ERI schedule as the schedule view lists it: the model, the electrodes with their
/// positions, the groups, and every measuring step with its potential pairs. A step's row says for each pair
/// how many steps ago its electrodes last carried current ("H"), since a polarised electrode reads wrong.
///
/// Rows are made when asked for, so that a schedule of a million steps costs little more than its data.
class DScheduleListing
{
public:
    explicit DScheduleListing(const SEriData& compiledSchedule);

    int rowCount() const { return m_head.size() + m_steps.size(); }
    QString row(int index) const;

    /// What a duration estimate counts: a step measures all its channels at once.
    int stepCount() const { return m_steps.size(); }

private:
    QString stepRow(int step) const;

    QStringList m_head;
    QList<SEriDataUnit> m_steps;
    bool m_withHub = false;
    /// Per step, where its channels begin in m_rests.
    QVector<int> m_firstRest;
    /// Per channel of every step: one more than the steps since M or N last carried current; 0 when neither
    /// ever did.
    QVector<quint32> m_rests;
};
