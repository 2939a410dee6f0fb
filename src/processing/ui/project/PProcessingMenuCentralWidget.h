#pragma once

#include "ui_PProcessingMenuCentralWidget.h"
#include "widgets/CentralWidget.h"

/// The entry of the processing module: compose, change or open an ERI project, or export a session of one of
/// the other methods as a table.
class PProcessingMenuCentralWidget : public CentralWidget, private Ui::PProcessingMenuCentralWidget
{
    Q_OBJECT

public:
    explicit PProcessingMenuCentralWidget(QWidget* parent = nullptr);

signals:
    void s_newEriProject();
    void s_modifyEriProject();
    void s_openEriProject();
    void s_exportVesSession();
    void s_exportWlSession();
    void s_exportSpSession();
    void s_exportCrpSession();
};
