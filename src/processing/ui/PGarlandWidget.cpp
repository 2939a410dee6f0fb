/*
 * Draws one measurement as text and collects the drawings in a single window. appendGarland reads
 * the cell sizes, lets the static garland compose the picture and appends it. The window is
 * reached through instance(), which makes it when needed, and given up through release().
 */
#include "processing/ui/PGarlandWidget.h"

#include "core/MarkerFiles.h"
#include "widgets/Style.h"

#include <QMap>

PGarlandWidget* PGarlandWidget::instance()
{
    if (!current)
        current = new PGarlandWidget;
    return current;
}

void PGarlandWidget::release()
{
    // The pointer is cleared at once while the deletion waits for the event loop, so an instance()
    // call in between makes a new window instead of returning the dying one.
    if (current)
        std::exchange(current, nullptr)->deleteLater();
}

PGarlandWidget::PGarlandWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // The program ends with its main window, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_textEdit->setReadOnly(true);
    setUpMainWindowSize(this);
    connect(m_clearPushButton, &QPushButton::clicked, m_textEdit, &QTextEdit::clear);
}

void PGarlandWidget::appendGarland(const PData::Lines& lines, quint32 lx)
{
    if (!lines.contains(lx))
        return;
    m_textEdit->append(garland(lines, lx, garlandCellCount(), garlandCellWidth(), garlandCellLength()));
}

QString PGarlandWidget::garland(const PData::Lines& lines, quint32 lx, int cellCount, int cellWidth,
                                int cellLength)
{
    // Lines with the same output current key belong to the same measurement. An unknown lx would
    // fall back to a default line here, which is why appendGarland checks first.
    const quint32 sx = lines.value(lx).sxOutputCurrent();
    QMap<quint8, quint32> channels;
    // The map sorts the rows by channel; of two lines on one channel the later key wins.
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->sxOutputCurrent() == sx)
            channels.insert(line->receiverChannel(), line.key());
    }

    QString cell;
    // A cell width of 5 gives "|---|".
    for (int i = 1; i <= cellWidth; ++i)
        cell += i == 1 || i == cellWidth ? '|' : '-';
    QString text = cell.repeated(std::max(cellCount, 0)) + " RC\n";
    const int width = cellCount * cellWidth;
    for (auto channel = channels.begin(); channel != channels.end(); ++channel) {
        const PLine& line = lines.value(channel.value());
        QString row(std::max(width, 0), '.');
        const std::pair<QChar, float> electrodes[] = {{'A', line.aElectrodePosition().x()},
                                                      {'B', line.bElectrodePosition().x()},
                                                      {'M', line.mElectrodePosition().x()},
                                                      {'N', line.nElectrodePosition().x()}};
        for (const auto& [letter, x] : electrodes) {
            // A cell length of zero would divide by zero, so the rows then stay without letters.
            if (cellLength == 0)
                break;
            const double place = std::trunc(double(x) / cellLength);
            // Compared as a double before the cast, so NaN and huge coordinates never reach the
            // int. At length 5, x = 12.5 lands in column 2 and x = -2 in column 0, as truncation
            // goes towards zero. A later letter overwrites an earlier one in the same column.
            if (place >= 0 && place < width)
                row[int(place)] = letter;
        }
        text += row + QString(" %1 %2\n").arg(channel.key(), 2).arg(channel.value() == lx ? '*' : ' ');
    }
    return text;
}
