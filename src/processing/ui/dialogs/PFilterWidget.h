#pragma once

#include "ui_PFilterWidget.h"

#include <QWidget>

class PFilter;

/// One rule row of the filter dialog: an attribute and the closed range its value must lie in.
class PFilterWidget : public QWidget, private Ui::PFilterWidget
{
    Q_OBJECT

public:
    /// Row 0 starts checked, the others unchecked.
    PFilterWidget(int index, QWidget* parent = nullptr);

    bool isChecked() const { return m_filterCheckBox->isChecked(); }

    /// False, with the rule unchanged, when a bound is not a number; the bad edits are marked. A reversed
    /// range is taken in its normal order. "inf" and "-inf" are bounds; "nan" is not, since no value would
    /// ever lie in its range.
    bool readFilter(PFilter& filter) const;

private:
    void applyCheckState();
};
