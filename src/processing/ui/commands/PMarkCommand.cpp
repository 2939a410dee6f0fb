#include "processing/ui/commands/PMarkCommand.h"

#include "processing/ui/PWorkSpace.h"

#include <QObject>

PMarkCommand::PMarkCommand(PWorkSpace* workSpace, const QSet<quint32>& lxs, bool mark, const QString& source,
                           QUndoCommand* parent)
    : PUndoCommand(workSpace, source, parent)
    , m_lxs(lxs)
    , m_mark(mark)
{
    setText(QString("%1: %2 %3 %4")
                .arg(m_source, mark ? QObject::tr("Mark") : QObject::tr("Unmark"))
                .arg(m_lxs.size())
                .arg(QObject::tr("sample(s)")));
}

void PMarkCommand::redo()
{
    m_workSpace->mark(m_lxs, m_mark);
}

void PMarkCommand::undo()
{
    m_workSpace->mark(m_lxs, !m_mark);
}
