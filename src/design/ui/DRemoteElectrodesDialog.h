#pragma once

#include "ui_DRemoteElectrodesDialog.h"

#include <QDialog>

/// Asks which of the instrument's two remote electrodes serves as the current electrode B and which as the
/// potential electrode N.
class DRemoteElectrodesDialog : public QDialog, private Ui::DRemoteElectrodesDialog
{
    Q_OBJECT

public:
    DRemoteElectrodesDialog(quint8 remoteElectrode1, quint8 remoteElectrode2, QWidget* parent = nullptr);

    /// True: remote electrode 1 is B and remote electrode 2 is N.
    bool xabymn() const { return m_xabymnRadioButton->isChecked(); }
};
