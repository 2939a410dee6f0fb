#pragma once

#include "design/data/DTemplateBase.h"
#include "models/Instrument.h"
#include "ui_DTemplateBaseCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <memory>

/// The first screen of a new template: the model, how many electrodes the line uses, their spacing and an
/// optional roll-along. The choices come from lists and bounded fields, so every base made here is sound.
class DTemplateBaseCentralWidget : public CentralWidget, private Ui::DTemplateBaseCentralWidget
{
    Q_OBJECT

public:
    explicit DTemplateBaseCentralWidget(QWidget* parent = nullptr);
    ~DTemplateBaseCentralWidget() override;

signals:
    void s_templateBase(DTemplateBase templateBase);

private:
    void onInstrumentChanged(const QString& name);
    void onElectrodesChanged();
    void onOkClicked();

    std::unique_ptr<Instrument> m_instrument;
};
