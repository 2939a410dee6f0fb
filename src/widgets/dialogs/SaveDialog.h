#pragma once

#include "ui_SaveDialog.h"

#include <QDialog>

/// Asks for the name of a file in one of the data directories, or with Browse for a path anywhere. A typed
/// name is taken as typed, blanks included, but only when it names a file of the directory shown that its
/// list can show and that a FAT or exFAT stick can carry: nothing that begins with a dot or holds a
/// separator, one of : * ? " < > |, a line break, a control character or a writing direction mark, and no
/// device name of another system (CON, NUL, COM1 and the like, alone or before a dot). Screens use it through
/// SaveFlow.
class SaveDialog : public QDialog, private Ui::SaveDialog
{
    Q_OBJECT

public:
    SaveDialog(const QString& directory, const QString& fileName, const QString& extension,
               QWidget* parent = nullptr);

    /// The bare name as typed, or the whole path when isBrowsed().
    const QString& fileName() const { return m_fileName; }
    bool isBrowsed() const { return m_browsed; }

private:
    void acceptTypedName();
    void browse();

    QString m_fileName;
    QString m_extension;
    bool m_browsed = false;
};
