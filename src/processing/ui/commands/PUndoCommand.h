#pragma once

#include <QString>
#include <QUndoCommand>

class PWorkSpace;

/// Base of the undoable edits of the processing window. A command holds only values (keys, flags, scopes)
/// and the workspace it changes, which it never touches on destruction: the stack may outlive it. The text
/// starts with the source, the name of the view that asked or "Menu". Commands are never merged, so every
/// request stays one entry of the history.
class PUndoCommand : public QUndoCommand
{
public:
    PUndoCommand(PWorkSpace* workSpace, const QString& source, QUndoCommand* parent = nullptr);

protected:
    PWorkSpace* m_workSpace; ///< Not owned.
    QString m_source;
};
