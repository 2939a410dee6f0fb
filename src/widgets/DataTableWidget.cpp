#include "widgets/DataTableWidget.h"

#include "widgets/Style.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

constexpr int readOnlyColumns = 2;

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
