#include "processing/ui/dialogs/PHeadersDialog.h"

#include "core/Brushes.h"
#include "core/SettingsStore.h"
#include "processing/data/PHeaders.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

PHeadersDialog::PHeadersDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    setUpScrollArea(m_scrollArea, false);

    const SettingsStore store("PHeadersDialog");
    const QMap<int, QString>& captions = PHeaders::captions();
    for (auto caption = captions.begin(); caption != captions.end(); ++caption) {
        const int row = m_headersCheckBoxes.size();
        auto* label = new QLabel(PHeaders::names().value(caption.key()), m_scrollAreaWidgetContents);
        styleLabel(label, true, false, Qt::AlignLeft | Qt::AlignVCenter, grayBrush.color());
        m_gridLayout->addWidget(label, row, 0);
        auto* box = new QCheckBox(caption.value(), m_scrollAreaWidgetContents);
        box->setChecked(store.value(QString::number(caption.key()), true).toBool());
        m_gridLayout->addWidget(box, row, 1);
        m_headersCheckBoxes.insert(caption.key(), box);
    }

    setUpFixedDialog(this);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &PHeadersDialog::accept);
}

void PHeadersDialog::accept()
{
    const bool any = std::any_of(m_headersCheckBoxes.begin(), m_headersCheckBoxes.end(),
                                 [](const QCheckBox* box) { return box->isChecked(); });
    if (!any) {
        showMessage(tr("Select at least one header"));
        return;
    }
    SettingsStore store("PHeadersDialog");
    for (auto box = m_headersCheckBoxes.begin(); box != m_headersCheckBoxes.end(); ++box)
        store.setValue(QString::number(box.key()), box.value()->isChecked());
    QDialog::accept();
}
