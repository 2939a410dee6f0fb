#pragma once

#include "processing/ui/commands/PUndoCommand.h"

#include <QSet>

/// Switches data groups on or off. Undo sets the opposite state on the whole set, so callers pass only groups
/// whose state changes.
class PActiveCommand : public PUndoCommand
{
public:
    PActiveCommand(PWorkSpace* workSpace, const QSet<quint8>& gxs, bool active, const QString& source,
                   QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QSet<quint8> m_gxs;
    bool m_active;
};
