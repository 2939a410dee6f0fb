#include "processing/ui/dialogs/POptionsDialog.h"

#include "core/Brushes.h"
#include "core/ColorSchemes.h"
#include "processing/data/POptions.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

namespace {

constexpr int maxIpWindows = 20;

} // namespace

POptionsDialog::POptionsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    setFramed(m_viewFrame, true);
    setFramed(m_exportFrame, true);
    m_windowTitleLabel->hide();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    styleLabel(m_viewTextLabel, true, false, left, greenBrush.color());
    styleLabel(m_exportTextLabel, true, false, left, greenBrush.color());
    styleLabel(m_epzTextLabel, true, false, left, grayBrush.color());
    styleLabel(m_krzTextLabel, true, false, left, grayBrush.color());

    for (const ColorScheme& scheme : colorSchemes())
        m_colorsComboBox->addItem(scheme.first);
    for (int windows = 1; windows <= maxIpWindows; ++windows)
        m_ipWindowsComboBox->addItem(QString("%1").arg(windows));

    const POptions* options = POptions::instance();
    m_colorsComboBox->setCurrentIndex(options->colors());
    m_chargeabilityCheckBox->setChecked(options->chargeability());
    m_ipCurveCheckBox->setChecked(options->ipCurve());
    m_ipWindowsComboBox->setCurrentIndex(options->ipWindows() - 1);
    m_xPositionsRadioButton->setChecked(!options->yPositions());
    m_yPositionsRadioButton->setChecked(options->yPositions());
    updateSwatches();
    setUpFixedDialog(this);

    connect(m_colorsComboBox, &QComboBox::currentTextChanged, this, &POptionsDialog::updateSwatches);
    connect(m_ipCurveCheckBox, &QCheckBox::clicked, m_ipWindowsComboBox, &QComboBox::setEnabled);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &POptionsDialog::accept);
    m_ipWindowsComboBox->setEnabled(m_ipCurveCheckBox->isChecked());
}

void POptionsDialog::accept()
{
    POptions* options = POptions::instance();
    options->setColors(m_colorsComboBox->currentIndex());
    options->setChargeability(m_chargeabilityCheckBox->isChecked());
    options->setIpCurve(m_ipCurveCheckBox->isChecked());
    options->setIpWindows(m_ipWindowsComboBox->currentIndex() + 1);
    options->setYPositions(m_yPositionsRadioButton->isChecked());
    QDialog::accept();
}

void POptionsDialog::updateSwatches()
{
    while (QLayoutItem* item = m_horizontalLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int scheme = m_colorsComboBox->currentIndex();
    if (scheme < 0 || scheme >= colorSchemes().size())
        return;
    for (const QColor& color : colorSchemes().at(scheme).second) {
        auto* swatch = new QLabel(m_viewFrame);
        swatch->setPixmap(colorSwatch(QBrush(color)));
        m_horizontalLayout->addWidget(swatch);
    }
}
