#pragma once

#include <QBrush>

// Areas and legend swatches of the timing diagrams and signal plots.
inline const QBrush blueHatchBrush{Qt::blue, Qt::BDiagPattern};
inline const QBrush blueCrossHatchBrush{Qt::blue, Qt::DiagCrossPattern};
inline const QBrush redHatchBrush{Qt::red, Qt::BDiagPattern};
inline const QBrush redCrossHatchBrush{Qt::red, Qt::DiagCrossPattern};

inline const QBrush redBrush{Qt::red};     ///< Current electrodes, A - B.
inline const QBrush blueBrush{Qt::blue};   ///< Potential electrodes, M - N.
inline const QBrush greenBrush{Qt::green}; ///< Title labels.
inline const QBrush grayBrush{Qt::gray};   ///< Secondary labels.
