#pragma once

#include "ui_SCrpConfigurationPlotDialog.h"

#include <QDialog>

class SCrpConfiguration;

/// The layout of a towed array before its session starts: A and B on the top row, then M to N of each
/// receiver channel on a row of its own, at their offsets along the array. OK goes on; closing backs out.
class SCrpConfigurationPlotDialog : public QDialog, private Ui::SCrpConfigurationPlotDialog
{
    Q_OBJECT

public:
    /// Without a parent, which would embed the large dialog in itself.
    explicit SCrpConfigurationPlotDialog(const SCrpConfiguration& configuration, QWidget* parent = nullptr);
};
