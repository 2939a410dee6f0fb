#include "processing/ui/commands/PSoloCommand.h"

#include "processing/ui/PWorkSpace.h"

#include <QObject>

PSoloCommand::PSoloCommand(PWorkSpace* workSpace, quint8 gx, const QString& source, QUndoCommand* parent)
    : PUndoCommand(workSpace, source, parent)
    , m_gx(gx)
{
    const PData::Groups& groups = workSpace->data().gxGroupsNamesActives();
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        if (group->second)
            m_activeGxs.insert(group.key());
    }
    setText(QString("%1: %2 \"%3\"").arg(m_source, QObject::tr("Solo"), groups.value(gx).first));
}

void PSoloCommand::redo()
{
    if (!m_activeGxs.isEmpty())
        m_workSpace->active(m_activeGxs, false, true);
    m_workSpace->active({m_gx}, true, false);
}

void PSoloCommand::undo()
{
    m_workSpace->active({m_gx}, false, !m_activeGxs.isEmpty());
    if (!m_activeGxs.isEmpty())
        m_workSpace->active(m_activeGxs, true, false);
}
