#pragma once

#include "ui_PSortDialog.h"

#include <QDialog>

/// Asks for the attribute and the order of a sort of the line table, and remembers the last choice
/// ("PSortDialog": "header", the index in the list, and "sortOrder", 0 ascending and 1 descending).
class PSortDialog : public QDialog, private Ui::PSortDialog
{
    Q_OBJECT

public:
    explicit PSortDialog(QWidget* parent = nullptr);

    /// A PHeaders id.
    int header() const;
    Qt::SortOrder sortOrder() const;

    void accept() override;
};
