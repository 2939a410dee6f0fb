#pragma once

#include "ui_POptionsDialog.h"

#include <QDialog>

/// Edits the processing options: the colour scheme of the views and what the exports write. OK writes them
/// to POptions; closing the dialog otherwise writes nothing.
class POptionsDialog : public QDialog, private Ui::POptionsDialog
{
    Q_OBJECT

public:
    explicit POptionsDialog(QWidget* parent = nullptr);

    void accept() override;

private:
    /// One swatch per colour of the chosen scheme.
    void updateSwatches();
};
