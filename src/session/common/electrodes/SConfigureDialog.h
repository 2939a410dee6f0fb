#pragma once

#include "ui_SConfigureDialog.h"

#include <QDialog>

/// Picks a group of electrodes of one hub: the first cable, the second cable and the two remote electrodes,
/// optionally only those grounded better than a limit. The limit is remembered when OK is pressed.
class SConfigureDialog : public QDialog, private Ui::SConfigureDialog
{
    Q_OBJECT

public:
    SConfigureDialog(quint8 hubs, const QString& cable1Caption, const QString& cable2Caption,
                     const QString& remoteElectrodesCaption, bool showResistance, QWidget* parent = nullptr);

    /// Counted from 0.
    int hub() const { return m_hubsComboBox->currentIndex(); }
    bool isCable1Checked() const { return m_c1CheckBox->isChecked(); }
    bool isCable2Checked() const { return m_c2CheckBox->isChecked(); }
    bool isRemoteElectrodesChecked() const { return m_xyCheckBox->isChecked(); }

    /// In ohms; FLT_MAX without a limit.
    float maximumResistance() const;

    void accept() override;
};
