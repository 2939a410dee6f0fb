#include "processing/ui/commands/PAbsoluteCommand.h"

#include "processing/ui/PWorkSpace.h"

#include <QObject>

PAbsoluteCommand::PAbsoluteCommand(PWorkSpace* workSpace, const QSet<quint32>& lxs, const QString& source,
                                   QUndoCommand* parent)
    : PUndoCommand(workSpace, source, parent)
    , m_lxs(lxs)
{
    setText(
        QString("%1: %2").arg(m_source, QObject::tr("Absolute %1 resistivity value(s)").arg(m_lxs.size())));
}

void PAbsoluteCommand::redo()
{
    m_workSpace->absolute(m_lxs);
}

void PAbsoluteCommand::undo()
{
    m_workSpace->absolute(m_lxs);
}
