#pragma once

#include "processing/data/PFilter.h"
#include "processing/ui/commands/PUndoCommand.h"

#include <QSet>
#include <QVector>

/// Disables the lines that fail the filter rules (Keep) or satisfy them (Remove). Only lines that are active,
/// enabled and inside the scope take part. The lines are chosen at the first redo and kept, so undo enables
/// exactly those and a later redo disables the same ones again.
class PFilterCommand : public PUndoCommand
{
public:
    PFilterCommand(PWorkSpace* workSpace, const QVector<PFilter>& filters, bool andLogic, bool remove,
                   const QString& source, QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    bool matches(const PLine& line) const;

    QVector<PFilter> m_filters;
    bool m_andLogic;
    bool m_remove;
    QSet<quint32> m_lxs;
};
