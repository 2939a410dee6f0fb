/*
 * Builds the list once, on the first call, and returns the same one afterwards; inserting or
 * reordering schemes would shift the stored positions.
 */
#include "core/ColorSchemes.h"

const QVector<ColorScheme>& colorSchemes()
{
    static const QVector<ColorScheme> schemes = {
        {"RAINBOW", {Qt::blue, Qt::cyan, Qt::green, Qt::yellow, Qt::red}},
        {"RES2DINV",
         {Qt::blue, Qt::cyan, Qt::green, Qt::darkGreen, Qt::yellow, QColor(192, 128, 0), Qt::red,
          QColor(128, 0, 255)}},
        {"X2IPI", {Qt::darkGray, Qt::blue, Qt::green, Qt::yellow, QColor(255, 128, 255), Qt::red}},
    };
    return schemes;
}
