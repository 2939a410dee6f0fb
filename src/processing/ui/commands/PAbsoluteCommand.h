#pragma once

#include "processing/ui/commands/PUndoCommand.h"

#include <QSet>

/// Makes the resistivity of lines positive by negating it; undo negates again, which restores every value
/// exactly.
class PAbsoluteCommand : public PUndoCommand
{
public:
    PAbsoluteCommand(PWorkSpace* workSpace, const QSet<quint32>& lxs, const QString& source,
                     QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QSet<quint32> m_lxs;
};
