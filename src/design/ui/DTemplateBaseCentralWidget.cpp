/*
 * Collects the choices for a new template base and sends them out as one object when OK is
 * pressed. The fields depend on each other in a chain: the instrument decides the electrode counts
 * on offer, and the chosen count decides the roll-along counts. A change higher up therefore
 * refills what lies below. The instrument name is stored on destruction, whether or not OK was
 * pressed.
 */
#include "design/ui/DTemplateBaseCentralWidget.h"

#include "core/SettingsStore.h"
#include "widgets/RememberedChoice.h"
#include "widgets/dialogs/HelpDialog.h"

#include <cmath>

namespace {

const char storeName[] = "DTemplateBaseCentralWidget";

constexpr double smallestSpacingMetres = 0.01;
constexpr double largestSpacingMetres = 20;
constexpr double defaultSpacingMetres = 5;
constexpr int centimetresPerMetre = 100;

} // namespace

DTemplateBaseCentralWidget::DTemplateBaseCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    m_electrodesSpacingDoubleSpinBox->setDecimals(2);
    m_electrodesSpacingDoubleSpinBox->setRange(smallestSpacingMetres, largestSpacingMetres);
    m_electrodesSpacingDoubleSpinBox->setValue(defaultSpacingMetres);
    m_instrumentComboBox->addItems(Instrument::names());

    connect(m_instrumentComboBox, &QComboBox::currentTextChanged, this,
            &DTemplateBaseCentralWidget::onInstrumentChanged);
    connect(m_electrodesComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DTemplateBaseCentralWidget::onElectrodesChanged);
    connect(m_rollAlongElectrodesCheckBox, &QCheckBox::clicked, m_rollAlongElectrodesComboBox,
            &QComboBox::setEnabled);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &DTemplateBaseCentralWidget::onOkClicked);

    // Restoring may leave the selection as it is and then sends no signal, so the lists below are
    // filled by an explicit call. Filling them twice does no harm, as they are cleared first.
    restoreChoice(SettingsStore(storeName), m_instrumentComboBox);
    onInstrumentChanged(m_instrumentComboBox->currentText());
}

DTemplateBaseCentralWidget::~DTemplateBaseCentralWidget()
{
    SettingsStore store(storeName);
    storeChoice(store, m_instrumentComboBox);
}

// Offers the electrode counts at which a line can end. With electrodes 1 to 48, two sections and
// two hubs, the first hub gives 48 / 2 = 24 and 48 / 1 = 48, the second 48 + 24 = 72 and 48 + 48 =
// 96. Entry 1, here 48, is preselected.
void DTemplateBaseCentralWidget::onInstrumentChanged(const QString& name)
{
    m_instrument = Instrument::create(name);
    if (!m_instrument)
        return;
    // Whole cable sections, hub after hub.
    const int perHub = m_instrument->lastElectrode() - m_instrument->firstElectrode() + 1;
    // Clearing and refilling change the current index, which would run onElectrodesChanged() on a
    // half-filled list. It is called once at the end instead.
    const QSignalBlocker blocker(m_electrodesComboBox);
    m_electrodesComboBox->clear();
    for (int hub = 0; hub < m_instrument->hubCount(); ++hub) {
        for (int sections = m_instrument->sectionCount(); sections >= 1; --sections)
            m_electrodesComboBox->addItem(QString::number(hub * perHub + perHub / sections));
    }
    // The whole first hub.
    m_electrodesComboBox->setCurrentIndex(m_electrodesComboBox->count() >= 2 ? 1 : 0);
    onElectrodesChanged();
}

// With sections of 24, a line of 96 offers 24 and 12, since 96 / 24 = 4 is more than 1; a line of
// 24 offers only 12.
void DTemplateBaseCentralWidget::onElectrodesChanged()
{
    if (!m_instrument)
        return;
    const int electrodes = m_electrodesComboBox->currentText().toInt();
    const int section = quint8((m_instrument->lastElectrode() - m_instrument->firstElectrode() + 1) /
                               m_instrument->sectionCount());
    // A whole cable section, when the line is longer than one, or half of one.
    m_rollAlongElectrodesComboBox->clear();
    if (electrodes / section > 1)
        m_rollAlongElectrodesComboBox->addItem(QString::number(section));
    m_rollAlongElectrodesComboBox->addItem(QString::number(section / 2));
    m_rollAlongElectrodesComboBox->setCurrentIndex(0);
}

void DTemplateBaseCentralWidget::onOkClicked()
{
    if (!m_instrument)
        return;
    const quint8 first = m_instrument->firstElectrode();
    const quint8 last = m_instrument->lastElectrode();
    DTemplateBase base;
    base.setInstrumentName(m_instrument->name());
    base.setElectrodeNumbers(first, last, m_instrument->remoteElectrode1(), m_instrument->remoteElectrode2());

    const int electrodes = m_electrodesComboBox->currentText().toInt();
    // Without roll-along, the roll-along electrode stays equal to the first electrode.
    const Electrode firstElectrode(0, first);
    Electrode rollAlongElectrode = firstElectrode;
    if (m_rollAlongElectrodesCheckBox->isChecked()) {
        const int rollAlong = m_rollAlongElectrodesComboBox->currentText().toInt();
        // Counts are 1-based, hence the + 1: rolling 24 of 96 electrodes along starts at number
        // 73, the first of the last 24.
        rollAlongElectrode = base.electrodeAt(electrodes - rollAlong + 1);
    }
    base.setElectrodes(firstElectrode, rollAlongElectrode, base.electrodeAt(electrodes));
    // Rounded, not cut off: 0.29 * 100 is slightly below 29 in floating point and would become 28.
    // The largest value, 2000, fits the 16 bits.
    base.setElectrodesSpacing(
        quint16(std::lround(m_electrodesSpacingDoubleSpinBox->value() * centimetresPerMetre)));
    emit s_templateBase(base);
}
