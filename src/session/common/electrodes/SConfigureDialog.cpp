/*
 * Fills the dialog for the given number of hubs and keeps the resistance limit between uses. The
 * constructor loads the stored limit into the spin box and accept() stores it again, both under
 * the spin box's object name, so renaming that widget loses the remembered value.
 */
#include "session/common/electrodes/SConfigureDialog.h"

#include "core/SettingsStore.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <cfloat>

namespace {

const QString storeName = QStringLiteral("SConfigureDialog");
constexpr double ohmsPerKiloohm = 1000;

} // namespace

SConfigureDialog::SConfigureDialog(quint8 hubs, const QString& cable1Caption, const QString& cable2Caption,
                                   const QString& remoteElectrodesCaption, bool showResistance,
                                   QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    for (int hub = 1; hub <= hubs; ++hub)
        m_hubsComboBox->addItem(QString::number(hub));
    m_c1CheckBox->setText(cable1Caption);
    m_c2CheckBox->setText(cable2Caption);
    m_xyCheckBox->setText(remoteElectrodesCaption);
    for (QCheckBox* box : {m_c1CheckBox, m_c2CheckBox, m_xyCheckBox})
        box->setChecked(true);
    m_resistanceDoubleSpinBox->setDecimals(1);
    // In kOhm, unlike maximumResistance(), which answers in ohms.
    m_resistanceDoubleSpinBox->setRange(0.1, 100);
    // The default, which the read from the store below falls back on when nothing is stored.
    m_resistanceDoubleSpinBox->setValue(2);
    m_resistanceCheckBox->setVisible(showResistance);
    m_resistanceDoubleSpinBox->setVisible(showResistance);
    setUpFixedDialog(this);
    // Must follow setupUi(), which gives the object name, and setRange(), which clamps the value:
    // a stored text that is no number reads as 0 and becomes 0.1.
    m_resistanceDoubleSpinBox->setValue(
        SettingsStore(storeName)
            .value(m_resistanceDoubleSpinBox->objectName(), m_resistanceDoubleSpinBox->value())
            .toDouble());

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SConfigureDialog"); });
    connect(m_okPushButton, &QPushButton::clicked, this, &SConfigureDialog::accept);
}

// A ticked box with 2.0 gives 2000 ohms. The box's state decides, not whether it is visible.
float SConfigureDialog::maximumResistance() const
{
    return m_resistanceCheckBox->isChecked() ? float(m_resistanceDoubleSpinBox->value() * ohmsPerKiloohm)
                                             : FLT_MAX;
}

void SConfigureDialog::accept()
{
    SettingsStore(storeName).setValue(m_resistanceDoubleSpinBox->objectName(),
                                      m_resistanceDoubleSpinBox->value());
    QDialog::accept();
}
