/*
 * Offers the cable choices, starting from the remembered ones, and emits them as a configuration.
 * The constructor fills the boxes before it restores their choices, and next() stores them again
 * before it emits the signal.
 */
#include "session/wl/SWlConfiguration1CentralWidget.h"

#include "core/SettingsStore.h"
#include "widgets/RememberedChoice.h"
#include "widgets/dialogs/HelpDialog.h"

namespace {

constexpr int spacingSteps = 10;       ///< 0.1 m to 1 m.
constexpr int defaultSpacingIndex = 4; ///< 0.5 m.
constexpr int defaultDepth = 200;      // m

SettingsStore store()
{
    return SettingsStore("SWlConfiguration1CentralWidget");
}

} // namespace

SWlConfiguration1CentralWidget::SWlConfiguration1CentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    for (int electrodes : {24, 32})
        m_electrodesComboBox->addItem(QString::number(electrodes), electrodes);
    for (int step = 1; step <= spacingSteps; ++step) {
        // Exactly the float nearest to a tenth of the step, as a stored session holds it.
        const float spacing = float(step) / float(spacingSteps);
        // The label is rounded to one decimal, while the item data keeps the float widened to
        // double. That widening is exact, so next() reads back the same float.
        m_electrodesSpacingComboBox->addItem(QString::number(double(spacing), 'f', 1), double(spacing));
    }
    // The range has to come before the value: a QSpinBox ends at 99 by default and would cut the
    // default depth of 200 down.
    m_depthSpinBox->setRange(10, 1000);

    const SettingsStore settings = store();
    restoreChoice(settings, m_electrodesComboBox, 0);
    restoreChoice(settings, m_electrodesSpacingComboBox, defaultSpacingIndex);
    // The object name is the key here and in next(), so renaming the spin box loses the remembered
    // depth.
    m_depthSpinBox->setValue(settings.value(m_depthSpinBox->objectName(), defaultDepth).toInt());

    connect(m_nextPushButton, &QPushButton::clicked, this, &SWlConfiguration1CentralWidget::next);
    connectHelp(m_helpToolButton, this);
}

void SWlConfiguration1CentralWidget::next()
{
    SettingsStore settings = store();
    storeChoice(settings, m_electrodesComboBox);
    storeChoice(settings, m_electrodesSpacingComboBox);
    settings.setValue(m_depthSpinBox->objectName(), m_depthSpinBox->value());

    SWlConfiguration configuration;
    configuration.setElectrodes(quint8(m_electrodesComboBox->currentData().toInt()));
    configuration.setElectrodesSpacing(m_electrodesSpacingComboBox->currentData().toFloat());
    configuration.setDepth(float(m_depthSpinBox->value()));
    emit s_wlConfiguration1(configuration);
}
