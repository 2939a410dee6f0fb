#include "processing/ui/commands/PScopeCommand.h"

#include "processing/ui/PWorkSpace.h"

#include <QObject>

PScopeCommand::PScopeCommand(PWorkSpace* workSpace, const PScope& scope, const QString& source,
                             QUndoCommand* parent)
    : PUndoCommand(workSpace, source, parent)
    , m_oldScope(workSpace->data().scope())
    , m_newScope(scope)
{
    setText(QString("%1: %2").arg(m_source, QObject::tr("Move scope")));
}

void PScopeCommand::redo()
{
    m_workSpace->setScope(m_newScope);
}

void PScopeCommand::undo()
{
    m_workSpace->setScope(m_oldScope);
}
