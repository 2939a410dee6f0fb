#include "widgets/Measures.h"

#include "core/Settings.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>

QFont userFont()
{
    QFont font(Settings::instance()->fontFamily(), Settings::instance()->fontSize());
    font.setStyleHint(QFont::Monospace);
    return font;
}

int checkBoxHeight()
{
    static const int height = QCheckBox().sizeHint().height();
    return height;
}

int textWidth(const QString& text)
{
    return QFontMetrics(userFont()).size(Qt::TextSingleLine, text + ' ').width();
}

QPixmap colorSwatch(const QBrush& brush)
{
    const int side = checkBoxHeight();
    QPixmap swatch(side, side);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.fillRect(1, 1, side - 2, side - 2, brush);
    return swatch;
}
