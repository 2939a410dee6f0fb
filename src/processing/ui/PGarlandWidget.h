#pragma once

#include "processing/data/PData.h"
#include "ui_PGarlandWidget.h"

#include <QWidget>

/// A diagnostic text window of the garland mode: for a copied line, a drawing of its measurement along the
/// cable, one row per receiver channel with the letters A, B, M and N where its electrodes lie. One window
/// serves the whole process. It never keeps the program running on its own.
class PGarlandWidget : public QWidget, private Ui::PGarlandWidget
{
    Q_OBJECT

public:
    /// Made on the first call, as a window of its own.
    static PGarlandWidget* instance();
    /// Does nothing when there is none.
    static void release();

    /// Appends the drawing of the measurement of line `lx`; nothing when there is no such line.
    void appendGarland(const PData::Lines& lines, quint32 lx);

    /// The drawing alone.
    static QString garland(const PData::Lines& lines, quint32 lx, int cellCount, int cellWidth,
                           int cellLength);

private:
    explicit PGarlandWidget(QWidget* parent = nullptr);

    static inline PGarlandWidget* current = nullptr;
};
