#pragma once

#include "design/data/DTemplateUnit.h"
#include "ui_DConfigureDialog.h"

#include <QDialog>

/// Fills a unit's grid automatically: runs of levels on every n-th spacing.
class DConfigureDialog : public QDialog, private Ui::DConfigureDialog
{
    Q_OBJECT

public:
    explicit DConfigureDialog(QWidget* parent = nullptr);

    /// The cells for the values chosen, in the order in which they are checked.
    QList<SpacingLevel> spacingsLevels() const;
};
