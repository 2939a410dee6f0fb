#include "widgets/DataTableWidget.h"

#include "widgets/Style.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

constexpr int readOnlyColumns = 2;
/// What a line edit leaves free on either side of its text, besides its frame and margins.
constexpr int lineEditTextMargin = 2;

/// The width in which the line edit shows `text` whole, as the line edit itself measures its size.
int wholeTextWidth(const QLineEdit& edit, const QString& text)
{
    const QFontMetrics metrics = edit.fontMetrics();
    const QMargins textMargins = edit.textMargins();
    const QMargins contentsMargins = edit.contentsMargins();
    const QSize inner(metrics.horizontalAdvance(text) + 2 * lineEditTextMargin + textMargins.left() +
                          textMargins.right() + contentsMargins.left() + contentsMargins.right(),
                      metrics.height());
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, &edit).width();
}

} // namespace

DataTableWidget::DataTableWidget(const QStringList& captions, const QColor& captionColor, quint16 rows,
                                 bool readOnly, quint8 firstColumn, QWidget* parent)
    : QWidget(parent)
    , m_captions(captions)
    , m_rowCount(rows)
{
    setupUi(this);
    for (int column = 0; column < columnCount(); ++column) {
        auto* label = new QLabel(m_captions[column], this);
        styleTitleLabel(label, captionColor);
        gridLayout->addWidget(label, 0, firstColumn + column);
    }
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto* edit = new QLineEdit(this);
            styleLineEdit(edit, false, 0);
            edit->setReadOnly(readOnly || column < readOnlyColumns);
            edit->hide();
            m_lineEdits.append(edit);
            gridLayout->addWidget(edit, row, firstColumn + column);
        }
    }
}

void DataTableWidget::setValues(const QStringList& texts)
{
    for (int i = 0; i < m_lineEdits.size(); ++i) {
        if (i < texts.size()) {
            m_lineEdits[i]->setText(texts[i]);
            // A text wider than its cell shows its beginning, where a probe's or an electrode's name starts,
            // rather than its end.
            m_lineEdits[i]->setCursorPosition(0);
        }
        m_lineEdits[i]->setVisible(i < texts.size());
    }
}

void DataTableWidget::fitColumnToTexts(int column)
{
    int width = 0;
    for (int i = column; i < m_lineEdits.size(); i += columnCount())
        width = std::max(width, wholeTextWidth(*m_lineEdits[i], m_lineEdits[i]->text()));
    for (int i = column; i < m_lineEdits.size(); i += columnCount())
        m_lineEdits[i]->setMinimumWidth(std::max(width, m_lineEdits[i]->minimumWidth()));
}

QStringList DataTableWidget::values() const
{
    QStringList texts;
    for (const QLineEdit* edit : m_lineEdits)
        texts.append(edit->text());
    return texts;
}

bool DataTableWidget::validateValues()
{
    bool allValid = true;
    for (QLineEdit* edit : qAsConst(m_lineEdits)) {
        bool converts = false;
        const float value = edit->text().toFloat(&converts);
        const bool valid = converts && std::isfinite(value);
        styleLineEdit(edit, !valid, 0);
        allValid = allValid && valid;
    }
    return allValid;
}
