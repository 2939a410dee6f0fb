#pragma once

#include "processing/ui/commands/PUndoCommand.h"

#include <QSet>

/// Makes one group the only active one; undo switches on exactly the groups that were active when the command
/// was made. Each of redo and undo redraws the views once, after its last change.
class PSoloCommand : public PUndoCommand
{
public:
    PSoloCommand(PWorkSpace* workSpace, quint8 gx, const QString& source, QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

    quint8 gx() const { return m_gx; }

private:
    quint8 m_gx;
    QSet<quint8> m_activeGxs;
};
