/*
 * Lets the operator choose the electrodes to use, by check boxes grouped in a frame per hub. The
 * constructor builds the boxes and takes the cable limits and remote electrodes from the connected
 * instrument. A map from hub and number to box is the shared state: preselecting, group
 * configuration and reading the result all go through it. The question function at the end runs
 * these steps in order and hands back the electrodes left unchecked.
 */
#include "session/common/electrodes/SEnabledElectrodesDialog.h"

#include "core/Hubs.h"
#include "link/protocol/STaskManager.h"
#include "models/Instrument.h"
#include "session/common/electrodes/SConfigureDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "widgets/FrameWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QCheckBox>

#include <algorithm>

namespace {

constexpr float ohmsPerKiloohm = 1000;

} // namespace

SEnabledElectrodesDialog::SEnabledElectrodesDialog(const QList<quint8>& electrodes, QWidget* parent)
    : QDialog(parent)
{
    // Sorting a copy puts the boxes in rising order within each frame and leaves the caller's list
    // untouched.
    QList<quint8> sorted = electrodes;
    std::sort(sorted.begin(), sorted.end());
    setupUi(this);
    setUpLargeDialog(this);
    m_windowTitleLabel->hide();
    setUpScrollArea(m_scrollArea, false);
    const HubsElectrodesResistances& resistances = lastElectrodeTestResistances();

    for (int hub = 0; hub < Hubs::instance()->count(); ++hub) {
        auto* frame = new FrameWidget();
        frame->setTitle(QString("%1 %2").arg(tr("Hub")).arg(hub + 1));
        for (quint8 number : qAsConst(sorted)) {
            QString text = QString("%1").arg(number, 2, 10, QChar(' '));
            // The resistance is looked up by hub and then by number. An electrode without a result
            // still gets its box, labelled with the number alone.
            const auto hubResistances = resistances.find(quint8(hub));
            if (hubResistances != resistances.end() && hubResistances->contains(number)) {
                const float kiloohms = hubResistances->value(number) / ohmsPerKiloohm;
                text += QString("\t%1 %2").arg(double(kiloohms), 10, 'f', 3, QChar(' ')).arg(tr("kOhm"));
            }
            auto* box = new QCheckBox(text);
            frame->addWidget(box);
            // The map only refers to the boxes for lookup; it does not delete them. Its hub key
            // counts from zero, while the frame title counts from one.
            m_electrodesCheckBoxes.insert(Electrode(quint8(hub), number), box);
        }
        m_horizontalLayout->addWidget(frame);
    }

    const Instrument* instrument = connectedInstrument();
    m_remoteElectrode1 = instrument->remoteElectrode1();
    m_remoteElectrode2 = instrument->remoteElectrode2();
    m_firstElectrode = instrument->firstElectrode();
    m_lastElectrode = instrument->lastElectrode();
    // The cable is halved also on models with one section: the operator may still lay it out as two.
    const int count = m_lastElectrode - m_firstElectrode + 1;
    // With electrodes 1 to 48 the count is 48, so the first cable ends at 24 and the second starts
    // at 25. The integer division leaves the extra electrode of an odd count to the second half.
    m_cable1End = quint8(count / 2);
    m_cable2Start = quint8(count / 2 + 1);

    connect(m_configurePushButton, &QPushButton::clicked, this, &SEnabledElectrodesDialog::configure);
    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SEnabledElectrodesDialog"); });
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}

void SEnabledElectrodesDialog::setEnabledElectrodes(const HubsElectrodeNumbers& electrodes)
{
    // An electrode for which no box was built gives a null pointer from the map and is passed
    // over, so a list made for more hubs or another model does no harm here.
    for (auto hub = electrodes.cbegin(); hub != electrodes.cend(); ++hub) {
        for (quint8 number : hub.value()) {
            if (QCheckBox* box = m_electrodesCheckBoxes.value(Electrode(hub.key(), number)))
                box->setChecked(true);
        }
    }
}

HubsElectrodeNumbers SEnabledElectrodesDialog::disabledElectrodes() const
{
    HubsElectrodeNumbers disabled;
    for (auto entry = m_electrodesCheckBoxes.cbegin(); entry != m_electrodesCheckBoxes.cend(); ++entry) {
        // The hub's entry is created by the subscript, hence only once an unchecked box is found;
        // callers can take a missing hub as fully enabled.
        if (!entry.value()->isChecked())
            disabled[entry.key().hub()].insert(entry.key().number());
    }
    return disabled;
}

void SEnabledElectrodesDialog::configure()
{
    // Created on first use and then kept as a child of this dialog, so later calls run the same
    // object again. Its captions can be fixed at creation because the limits do not change after
    // the constructor.
    if (!m_configureDialog) {
        m_configureDialog = new SConfigureDialog(
            Hubs::instance()->count(), QString("%1 - %2").arg(m_firstElectrode).arg(m_cable1End),
            QString("%1 - %2").arg(m_cable2Start).arg(m_lastElectrode),
            QString("%1 %2 %3").arg(m_remoteElectrode1).arg(tr("and")).arg(m_remoteElectrode2), true, this);
    }
    if (m_configureDialog->exec() != QDialog::Accepted)
        return;
    const auto hub = quint8(m_configureDialog->hub());
    const float limit = m_configureDialog->maximumResistance();
    // The three groups are applied in turn to the chosen hub. A group left unchecked there is
    // cleared, not skipped, and an electrode that belongs to two groups ends up as the later call
    // sets it.
    configureElectrodes(hub, m_configureDialog->isCable1Checked(), limit,
                        [this](quint8 e) { return m_firstElectrode <= e && e <= m_cable1End; });
    configureElectrodes(hub, m_configureDialog->isCable2Checked(), limit,
                        [this](quint8 e) { return m_cable2Start <= e && e <= m_lastElectrode; });
    configureElectrodes(hub, m_configureDialog->isRemoteElectrodesChecked(), limit,
                        [this](quint8 e) { return e == m_remoteElectrode1 || e == m_remoteElectrode2; });
}

// Sets the boxes of one hub whose numbers satisfy the predicate and leaves the others alone. The
// limit is compared with the stored ohms and is inclusive: at 5000, an electrode of 5000 stays
// enabled and one of 7200 is unchecked. Without results for the hub, the group's own state
// decides.
void SEnabledElectrodesDialog::configureElectrodes(quint8 hub, bool checked, float maximumResistance,
                                                   const std::function<bool(quint8)>& touches)
{
    const HubsElectrodesResistances& resistances = lastElectrodeTestResistances();
    const auto hubResistances = resistances.find(hub);
    for (auto entry = m_electrodesCheckBoxes.cbegin(); entry != m_electrodesCheckBoxes.cend(); ++entry) {
        const Electrode& electrode = entry.key();
        if (electrode.hub() != hub || !touches(electrode.number()))
            continue;
        bool enabled = checked;
        // An electrode that the test did not reach passes the limit: the operator checked its group.
        if (checked && hubResistances != resistances.end())
            enabled = maximumResistance >= hubResistances->value(electrode.number(), 0);
        entry.value()->setChecked(enabled);
    }
}

// The returned function gives no value when the dialog is cancelled, but an empty map when every
// electrode is enabled. Callers must keep the two apart: the first is no answer, the second
// disables nothing.
EnabledElectrodesQuestion enabledElectrodesQuestion()
{
    return [](const HubsElectrodeNumbers& used,
              const QList<quint8>& modelElectrodes) -> std::optional<HubsElectrodeNumbers> {
        SEnabledElectrodesDialog dialog(modelElectrodes);
        dialog.setEnabledElectrodes(used);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.disabledElectrodes();
    };
}
