#include "processing/ui/commands/PEnableCommand.h"

#include "processing/ui/PWorkSpace.h"

#include <QObject>

PEnableCommand::PEnableCommand(PWorkSpace* workSpace, const QSet<quint32>& lxs, bool enable,
                               const QString& source, QUndoCommand* parent)
    : PUndoCommand(workSpace, source, parent)
    , m_lxs(lxs)
    , m_enable(enable)
{
    setText(QString("%1: %2 %3 %4")
                .arg(m_source, enable ? QObject::tr("Enable") : QObject::tr("Disable"))
                .arg(m_lxs.size())
                .arg(QObject::tr("sample(s)")));
}

void PEnableCommand::redo()
{
    m_workSpace->enable(m_lxs, m_enable);
}

void PEnableCommand::undo()
{
    m_workSpace->enable(m_lxs, !m_enable);
}
