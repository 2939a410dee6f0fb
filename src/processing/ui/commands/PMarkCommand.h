#pragma once

#include "processing/ui/commands/PUndoCommand.h"

#include <QSet>

/// Marks or unmarks lines. Undo sets the opposite state on the whole set, so callers pass only lines whose
/// state changes.
class PMarkCommand : public PUndoCommand
{
public:
    PMarkCommand(PWorkSpace* workSpace, const QSet<quint32>& lxs, bool mark, const QString& source,
                 QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QSet<quint32> m_lxs;
    bool m_mark;
};
