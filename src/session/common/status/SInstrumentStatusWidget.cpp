/*
 * Shows the sensor readings of each hub in a grid column and lets the user switch battery
 * charging. Polling is a loop through the reports: the single-shot timer sends a sensors task, and
 * the sensors or error report starts the timer again. The per-hub lists are filled together in the
 * constructor and share the hub number as index; the size of m_batteryCharges serves as the number
 * of columns. A click on a charge button sends a command, and the displayed state changes with a
 * later sensors report.
 */
#include "session/common/status/SInstrumentStatusWidget.h"

#include "core/Hubs.h"
#include "core/storage/Streams.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/SensorsReport.h"
#include "link/protocol/tasks/CommandTask.h"
#include "link/protocol/tasks/SensorsTask.h"
#include "models/Instrument.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QPushButton>
#include <QSet>
#include <QTimer>

namespace {

constexpr int pollingInterval = 5000; // ms after the previous answer
// Must equal the number of thresholds in batteryLevel(), which also returns it as the highest
// level.
constexpr int levels = 5;
constexpr float millivoltsPerVolt = 1000;

} // namespace

SInstrumentStatusWidget::SInstrumentStatusWidget(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setupUi(this);
    const quint8 hubs = Hubs::instance()->count();

    auto* instrumentLabel = new QLabel(connectedInstrument()->name());
    instrumentLabel->setObjectName("m_instrumentLabel");
    styleLabel(instrumentLabel, true, false, Qt::AlignCenter, Qt::transparent);
    // A span has to be at least one column, hence the lower limit when there are no hubs.
    m_gridLayout->addWidget(instrumentLabel, 0, 1, 1, std::max<int>(hubs, 1));

    for (int hub = 0; hub < hubs; ++hub) {
        // Hub 0 goes into column 1; the per-hub widgets leave column 0 free.
        const int column = hub + 1;
        auto* hubLabel = new QLabel(QString::number(column));
        styleLabel(hubLabel, true, false, Qt::AlignCenter, Qt::transparent);
        m_gridLayout->addWidget(hubLabel, 1, column);

        for (auto* bars : {&m_externalSupplyVoltageProgressBars, &m_internalSupplyVoltageProgressBars}) {
            auto* bar = new QProgressBar();
            setUpProgressBar(bar, true, levels);
            bars->append(bar);
            m_gridLayout->addWidget(bar, bars == &m_externalSupplyVoltageProgressBars ? 2 : 3, column);
        }
        auto* button = new QPushButton();
        m_batteryChargePushButtons.append(button);
        m_gridLayout->addWidget(button, 4, column);
        // The hub number is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, hub] { switchCharge(hub); });

        auto* breaker = new QLabel();
        styleLabel(breaker, true, false, Qt::AlignCenter, Qt::transparent);
        m_circuitBreakerLabels.append(breaker);
        m_gridLayout->addWidget(breaker, 5, column);
        m_batteryCharges.append(false);
    }
    // Must follow the loop, because it takes the number of hubs from the lists just filled.
    resetHubs();

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SInstrumentStatusWidget"); });
    m_timer->setInterval(pollingInterval);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &SInstrumentStatusWidget::sendSensorsTask);
    // Runs alongside the first task: an answer within the interval restarts it, and without one
    // the task is sent again when it expires.
    m_timer->start();
    sendSensorsTask();
}

// Counts down from the highest threshold and takes the first one exceeded: 12.0 V passes 11.8 at i
// = 2 and gives level 3. The comparison is strict, so exactly 12.6 V gives 4, and 11.0 V or less
// gives 0.
int SInstrumentStatusWidget::batteryLevel(float volts)
{
    const float thresholds[] = {12.6F, 12.2F, 11.8F, 11.4F, 11.0F};
    for (int i = 0; i < levels; ++i) {
        if (volts > thresholds[i])
            return levels - i;
    }
    return 0;
}

// The bar's length is the level, while its text is the voltage itself with one decimal, padded to
// four characters.
void SInstrumentStatusWidget::setBatteryBar(QProgressBar* bar, float volts)
{
    bar->setValue(batteryLevel(volts));
    bar->setFormat(QString("%1").arg(double(volts), 4, 'f', 1));
    bar->setTextVisible(true);
}

void SInstrumentStatusWidget::resetHub(quint8 hub)
{
    for (QProgressBar* bar :
         {m_externalSupplyVoltageProgressBars[hub], m_internalSupplyVoltageProgressBars[hub]}) {
        setBatteryBar(bar, 0);
        // Has to follow setBatteryBar(), which turns the text on and would leave "0.0" standing
        // for a hub without readings.
        bar->setTextVisible(false);
    }
    QPushButton* button = m_batteryChargePushButtons[hub];
    button->setText({});
    button->setIcon({});
    // Also frees a button that switchCharge() disabled, should its command report not have come.
    // The stored charge state is left alone.
    button->setEnabled(true);
    m_circuitBreakerLabels[hub]->clear();
}

void SInstrumentStatusWidget::resetHubs()
{
    for (int hub = 0; hub < m_batteryCharges.size(); ++hub)
        resetHub(quint8(hub));
}

void SInstrumentStatusWidget::sendSensorsTask()
{
    SensorsTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void SInstrumentStatusWidget::onSensorsReport(const SensorsReport& report)
{
    // The columns were built for the hubs active then; later entries have no place.
    const int hubs = m_batteryCharges.size();
    // Starts with every column and loses each hub that reports. With three columns and readings
    // from hubs 0 and 2, hub 1 remains and is reset below.
    QSet<int> missing;
    for (int hub = 0; hub < hubs; ++hub)
        missing.insert(hub);

    const HubSensors& sensors = report.sensors();
    for (auto entry = sensors.cbegin(); entry != sensors.cend(); ++entry) {
        const int hub = entry.key();
        if (hub >= hubs)
            continue;
        const Sensors& readings = entry.value();
        // Only the readings present are applied; the others keep what an earlier report displayed,
        // and so does the charge state.
        for (quint8 kind : readings.available()) {
            switch (kind) {
            case Sensors::ExternalSupplyVoltage:
                setBatteryBar(m_externalSupplyVoltageProgressBars[hub],
                              readings.externalSupplyVoltage() / millivoltsPerVolt);
                break;
            case Sensors::InternalSupplyVoltage:
                setBatteryBar(m_internalSupplyVoltageProgressBars[hub],
                              readings.internalSupplyVoltage() / millivoltsPerVolt);
                break;
            case Sensors::CircuitBreaker:
                m_circuitBreakerLabels[hub]->setText(readings.circuitBreaker() ? "OK" : tr("FAILURE"));
                break;
            case Sensors::BatteryCharge: {
                const bool on = readings.batteryCharge();
                m_batteryCharges[hub] = on;
                QPushButton* button = m_batteryChargePushButtons[hub];
                button->setIcon(colorSwatch(QBrush(on ? Qt::green : Qt::lightGray)));
                button->setText(on ? tr("ON") : tr("OFF"));
                break;
            }
            default:
                break;
            }
        }
        // While the battery charges, its voltage says nothing about its state.
        if (m_batteryCharges[hub]) {
            // Done after the loop over the readings, so that it overrides the voltage whatever
            // order they came in. Once charging has ended, the next voltage reading brings the
            // text back.
            m_internalSupplyVoltageProgressBars[hub]->setValue(0);
            m_internalSupplyVoltageProgressBars[hub]->setTextVisible(false);
        }
        missing.remove(hub);
    }
    for (int hub : qAsConst(missing))
        resetHub(quint8(hub));
    // Counting the interval from the answer keeps slow answers from piling up tasks.
    m_timer->start();
}

// Blanks every column, since the readings shown may no longer hold, and keeps the polling going;
// without the restart the loop would end here.
void SInstrumentStatusWidget::onErrorReport(const ErrorReport&)
{
    resetHubs();
    m_timer->start();
}

void SInstrumentStatusWidget::switchCharge(int hub)
{
    // Blocks a second click, which would be worked out from the same stored state and so request
    // the same thing again.
    m_batteryChargePushButtons[hub]->setEnabled(false);
    CommandTask task;
    task.setCommand("smCharge");
    // Requests the opposite of the last reported state. m_batteryCharges isn't changed here but
    // when a sensors report confirms the new state.
    task.setArguments(toImage(qint8(hub), bool(!m_batteryCharges[hub])));
    STaskManager::instance()->sendTask(this, &task);
}

void SInstrumentStatusWidget::onCommandReport(const CommandReport&)
{
    // The report's content isn't consulted, so the buttons of all hubs are enabled, not just the
    // one clicked.
    for (QPushButton* button : qAsConst(m_batteryChargePushButtons))
        button->setEnabled(true);
}
