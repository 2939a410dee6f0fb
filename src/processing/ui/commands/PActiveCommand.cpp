#include "processing/ui/commands/PActiveCommand.h"

#include "processing/ui/PWorkSpace.h"

#include <QObject>

PActiveCommand::PActiveCommand(PWorkSpace* workSpace, const QSet<quint8>& gxs, bool active,
                               const QString& source, QUndoCommand* parent)
    : PUndoCommand(workSpace, source, parent)
    , m_gxs(gxs)
    , m_active(active)
{
    setText(QString("%1: %2 %3 %4")
                .arg(m_source, active ? QObject::tr("Switch on") : QObject::tr("Switch off"))
                .arg(m_gxs.size())
                .arg(QObject::tr("group(s)")));
}

void PActiveCommand::redo()
{
    m_workSpace->active(m_gxs, m_active, false);
}

void PActiveCommand::undo()
{
    m_workSpace->active(m_gxs, !m_active, false);
}
