#pragma once

#include "processing/data/PScope.h"
#include "processing/ui/commands/PUndoCommand.h"

/// Moves the scope; undo restores the whole scope that was current when the command was made.
class PScopeCommand : public PUndoCommand
{
public:
    PScopeCommand(PWorkSpace* workSpace, const PScope& scope, const QString& source,
                  QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    PScope m_oldScope;
    PScope m_newScope;
};
