#include "processing/ui/commands/PUndoCommand.h"

PUndoCommand::PUndoCommand(PWorkSpace* workSpace, const QString& source, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_workSpace(workSpace)
    , m_source(source)
{
}
