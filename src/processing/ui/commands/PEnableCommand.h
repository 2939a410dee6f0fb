#pragma once

#include "processing/ui/commands/PUndoCommand.h"

#include <QSet>

/// Enables or disables lines. Undo sets the opposite state on the whole set, so callers pass only lines whose
/// state changes.
class PEnableCommand : public PUndoCommand
{
public:
    PEnableCommand(PWorkSpace* workSpace, const QSet<quint32>& lxs, bool enable, const QString& source,
                   QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QSet<quint32> m_lxs;
    bool m_enable;
};
