#pragma once

#include "ui_DDesignMenuCentralWidget.h"
#include "widgets/CentralWidget.h"

/// The start of survey design: a new or an existing template, a schedule to look at, or an ELECTRE sequence
/// to import.
class DDesignMenuCentralWidget : public CentralWidget, private Ui::DDesignMenuCentralWidget
{
    Q_OBJECT

public:
    explicit DDesignMenuCentralWidget(QWidget* parent = nullptr);

signals:
    void s_newTemplate();
    void s_openTemplate();
    void s_viewSchedule();
    void s_importElectreSequence();
};
