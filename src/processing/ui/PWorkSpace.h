#pragma once

#include "processing/data/PData.h"

#include <QObject>
#include <QSet>

/// The working copy of the project that the processing window edits. Every change goes through one of these
/// operations, and each of them (but the silent form of active()) ends by sending the whole new state with
/// s_data. The signal carries the data by value: its containers are implicitly shared, so a receiver that
/// keeps it holds a snapshot that later changes do not touch. GUI thread only.
class PWorkSpace : public QObject
{
    Q_OBJECT

public:
    PWorkSpace(const PData& data, QObject* parent);

    /// For reading; changes go through the operations below.
    const PData& data() const { return m_data; }

    /// Negates each listed line's resistivity; applied twice it restores every value bit for bit.
    void absolute(const QSet<quint32>& lxs);
    /// Switches the groups and all their lines. `silent` changes the data without telling the views, for a
    /// command that makes several changes and wants them redrawn once, after the last one.
    void active(const QSet<quint8>& gxs, bool active, bool silent);
    void enable(const QSet<quint32>& lxs, bool enable);
    /// Does not recolour, but still tells the views, which draw the marks.
    void mark(const QSet<quint32>& lxs, bool mark);
    /// The lines' inside flags follow the new scope.
    void setScope(const PScope& scope);
    /// An id of PTargets.
    void setTarget(int target);
    /// Recolours, after the options changed or on a view's request.
    void update();

signals:
    void s_data(PData data);

private:
    void publish();

    PData m_data;
};

Q_DECLARE_METATYPE(PData)
