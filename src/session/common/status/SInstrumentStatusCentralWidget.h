#pragma once

#include "ui_SInstrumentStatusCentralWidget.h"
#include "widgets/CentralWidget.h"

/// The instrument status on a screen of its own.
class SInstrumentStatusCentralWidget : public CentralWidget, private Ui::SInstrumentStatusCentralWidget
{
    Q_OBJECT

public:
    explicit SInstrumentStatusCentralWidget(QWidget* parent = nullptr);
};
