#pragma once

#include "ui_SInDetailsDialog.h"

#include <QDialog>
#include <QStringList>

/// The whole text of an error and, on a tool board, the instrument's log lines, which can be saved as a text
/// file in "texts".
class SInDetailsDialog : public QDialog, private Ui::SInDetailsDialog
{
    Q_OBJECT

public:
    SInDetailsDialog(const QString& text, const QStringList& records, QWidget* parent = nullptr);

    /// What is shown and saved: the text with its lines set apart, then on a tool board a line per record.
    QString content() const;

private:
    void on_saveToFile();

    QString m_text; ///< With every line break doubled.
    QStringList m_records;
};
