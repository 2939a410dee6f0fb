/*
 * Turns the checked probe rows into parallel lists of names and electrode numbers, in which one
 * index belongs to one probe. start() asks ripConfiguration() and then spConfiguration(). Each
 * returns a default object when its group is off, and nullopt after a message when its rows cannot
 * be used. Only when both return an object are they put into a copy of the cable configuration and
 * emitted.
 */
#include "session/wl/SWlConfiguration2CentralWidget.h"

#include "link/protocol/STaskManager.h"
#include "models/Instrument.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QSet>

namespace {

constexpr int probeRows = 4;

} // namespace

SWlConfiguration2CentralWidget::SWlConfiguration2CentralWidget(const SWlConfiguration& wlConfiguration,
                                                               QWidget* parent)
    : CentralWidget(parent)
    , m_wlConfiguration(wlConfiguration)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    // The rows point to widgets that setupUi() creates, so they can only be filled after it.
    m_ripRows = {{m_rip1CheckBox, m_rip1NameLineEdit, m_rip1AmSpinBox, m_rip1MnSpinBox},
                 {m_rip2CheckBox, m_rip2NameLineEdit, m_rip2AmSpinBox, m_rip2MnSpinBox},
                 {m_rip3CheckBox, m_rip3NameLineEdit, m_rip3AmSpinBox, m_rip3MnSpinBox},
                 {m_rip4CheckBox, m_rip4NameLineEdit, m_rip4AmSpinBox, m_rip4MnSpinBox}};
    m_spRows = {{m_sp1CheckBox, m_sp1NameLineEdit, nullptr, m_sp1MnSpinBox},
                {m_sp2CheckBox, m_sp2NameLineEdit, nullptr, m_sp2MnSpinBox},
                {m_sp3CheckBox, m_sp3NameLineEdit, nullptr, m_sp3MnSpinBox},
                {m_sp4CheckBox, m_sp4NameLineEdit, nullptr, m_sp4MnSpinBox}};
    // Longer probes than the cable are refused when the depths are worked out.
    const int longest = std::max(1, int(wlConfiguration.electrodes()) - 1);
    for (int i = 0; i < probeRows; ++i) {
        const Row& rip = m_ripRows.at(i);
        rip.checkBox->setChecked(i == 0);
        // A cable of 24 electrodes allows distances of 1 to 23 spacings. AM and MN are limited
        // separately, not their sum.
        rip.am->setRange(1, longest);
        // The rows start with AM 1, 2, 3 and 4 at the same MN, so on a cable long enough checking
        // more rows gives no duplicates.
        rip.am->setValue(std::min(i + 1, longest));
        rip.mn->setRange(1, longest);
        rip.mn->setValue(1);
        const Row& sp = m_spRows.at(i);
        sp.checkBox->setChecked(i == 0);
        // 0 measures against the remote electrode.
        sp.mn->setRange(0, longest);
        sp.mn->setValue(std::min(i + 1, longest));
    }
    // The group starts switched off, but its first row is checked, so switching it on gives one
    // probe at once.
    m_spGroupBox->setChecked(false);
    connect(m_startPushButton, &QPushButton::clicked, this, &SWlConfiguration2CentralWidget::start);
    connectHelp(m_helpToolButton, this);
}

std::optional<SWlRipConfiguration> SWlConfiguration2CentralWidget::ripConfiguration() const
{
    SWlRipConfiguration rip;
    // A default object and not nullopt, because start() takes nullopt as a reason to stop.
    if (!m_ripGroupBox->isChecked())
        return rip;
    const Instrument* instrument = connectedInstrument();
    QStringList names;
    QVector<quint8> a, b, m, n;
    QSet<QPair<int, int>> distances;
    for (const Row& row : m_ripRows) {
        if (!row.checkBox->isChecked())
            continue;
        const int am = row.am->value();
        const int mn = row.mn->value();
        // The pair is compared as a whole: AM 1 with MN 2 and AM 2 with MN 1 count as different
        // probes.
        if (distances.contains({am, mn})) {
            showMessage(tr("Two resistivity and IP probes have the same AM and MN"));
            return std::nullopt;
        }
        distances.insert({am, mn});
        // The distances are unique among the checked rows, so the names differ even if the same
        // text was typed twice.
        names << row.name->text() + QString("[AM=%1;MN=%2]").arg(am).arg(mn);
        a << instrument->firstElectrode();
        // M and N are counted upwards from A. With first electrode 1, AM 2 and MN 3, A is 1, M is
        // 3 and N is 6.
        m << quint8(instrument->firstElectrode() + am);
        n << quint8(instrument->firstElectrode() + am + mn);
        // Every resistivity and IP probe shares this remote electrode as B; the self potential
        // probes use the other one.
        b << instrument->remoteElectrode2();
    }
    if (names.isEmpty()) {
        showMessage(tr("Choose at least one resistivity and IP probe"));
        return std::nullopt;
    }
    rip.setEnabled(true);
    rip.setNames(names);
    rip.setAElectrodes(a);
    rip.setBElectrodes(b);
    rip.setMElectrodes(m);
    rip.setNElectrodes(n);
    return rip;
}

std::optional<SWlSpConfiguration> SWlConfiguration2CentralWidget::spConfiguration() const
{
    SWlSpConfiguration sp;
    if (!m_spGroupBox->isChecked())
        return sp;
    const Instrument* instrument = connectedInstrument();
    QStringList names;
    QVector<quint8> m, n;
    QSet<int> distances;
    for (const Row& row : m_spRows) {
        if (!row.checkBox->isChecked())
            continue;
        const int mn = row.mn->value();
        // MN alone identifies a probe here, and 0 counts like any other distance, so only one
        // probe can measure against the remote electrode.
        if (distances.contains(mn)) {
            showMessage(tr("Two self potential probes have the same MN"));
            return std::nullopt;
        }
        distances.insert(mn);
        names << row.name->text() + QString("[MN=%1]").arg(mn);
        m << instrument->firstElectrode();
        // With first electrode 1, MN 4 makes N electrode 5, while MN 0 selects the remote
        // electrode.
        n << (mn == 0 ? instrument->remoteElectrode1() : quint8(instrument->firstElectrode() + mn));
    }
    if (names.isEmpty()) {
        showMessage(tr("Choose at least one self potential probe"));
        return std::nullopt;
    }
    sp.setEnabled(true);
    sp.setNames(names);
    sp.setMElectrodes(m);
    sp.setNElectrodes(n);
    return sp;
}

void SWlConfiguration2CentralWidget::start()
{
    if (!m_ripGroupBox->isChecked() && !m_spGroupBox->isChecked()) {
        showMessage(tr("Choose resistivity and IP, self potential or both"));
        return;
    }
    const std::optional<SWlRipConfiguration> rip = ripConfiguration();
    if (!rip)
        return;
    // Asked only after the first technique has passed, so the operator gets one message at a time.
    const std::optional<SWlSpConfiguration> sp = spConfiguration();
    if (!sp)
        return;
    // Working on a copy leaves m_wlConfiguration as it was given, so start() can run again with
    // other probes.
    SWlConfiguration configuration = m_wlConfiguration;
    configuration.setWlRipConfiguration(*rip);
    configuration.setWlSpConfiguration(*sp);
    emit s_wlConfiguration2(configuration);
}
