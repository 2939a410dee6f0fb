#pragma once

#include "processing/data/PFilter.h"
#include "ui_PFilterDialog.h"

#include <QDialog>
#include <QVector>

class PFilterWidget;

/// Up to four filter rules, how they combine and whether the lines that satisfy them are kept or removed. The
/// processing window keeps one dialog for its whole life, so the rows stay as the operator left them.
class PFilterDialog : public QDialog, private Ui::PFilterDialog
{
    Q_OBJECT

public:
    explicit PFilterDialog(QWidget* parent = nullptr);

    /// The rules of the checked rows at the last OK, in row order.
    const QVector<PFilter>& filters() const { return m_filters; }
    bool andLogic() const { return m_andRadioButton->isChecked(); }
    bool remove() const { return m_removeRadioButton->isChecked(); }

    /// Closes only when at least one row is checked and every checked row holds two numbers.
    void accept() override;

private:
    QVector<PFilterWidget*> m_filterWidgets;
    QVector<PFilter> m_filters;
};
