/*
 * Owns the session data and runs the measuring passes that extend them. A pass starts from the
 * button or from the timeout widget, runs in a modal progress dialog, and on success goes to the
 * data, then to the plot, then starts the wait for the next one. Three flags steer the repeat:
 * m_held blocks a timeout, m_repeatHeld remembers a wait that a hold interrupted, and m_ended
 * stops passes for good. Changes to the session's information copy it, edit the copy and set it
 * back.
 */
#include "session/profiles/SSpWidget.h"

#include "core/SGps.h"
#include "session/profiles/SSpPlotWidget.h"
#include "session/profiles/SSpProgressDialog.h"
#include "session/profiles/STimeoutWidget.h"
#include "widgets/dialogs/HelpDialog.h"

namespace {

// Number and unit only form the label, while the milliseconds set the wait, so they must agree: 2
// min goes with 120000.
struct Interval
{
    int number;
    const char* unit;
    int milliseconds;
};

// The units are only marked for translation here; tr() looks them up when the constructor builds
// the labels.
const Interval intervals[] = {
    {5, QT_TRANSLATE_NOOP("SSpWidget", "sec"), 5000},
    {10, QT_TRANSLATE_NOOP("SSpWidget", "sec"), 10000},
    {15, QT_TRANSLATE_NOOP("SSpWidget", "sec"), 15000},
    {20, QT_TRANSLATE_NOOP("SSpWidget", "sec"), 20000},
    {30, QT_TRANSLATE_NOOP("SSpWidget", "sec"), 30000},
    {1, QT_TRANSLATE_NOOP("SSpWidget", "min"), 60000},
    {2, QT_TRANSLATE_NOOP("SSpWidget", "min"), 120000},
    {5, QT_TRANSLATE_NOOP("SSpWidget", "min"), 300000},
    {10, QT_TRANSLATE_NOOP("SSpWidget", "min"), 600000},
    {15, QT_TRANSLATE_NOOP("SSpWidget", "min"), 900000},
    {20, QT_TRANSLATE_NOOP("SSpWidget", "min"), 1200000},
    {30, QT_TRANSLATE_NOOP("SSpWidget", "min"), 1800000},
    {1, QT_TRANSLATE_NOOP("SSpWidget", "hr"), 3600000},
};

} // namespace

SSpWidget::SSpWidget(const SSpData& spData, QWidget* parent)
    : QWidget(parent)
    , m_spData(spData)
{
    m_timeoutWidget = new STimeoutWidget(tr("Continuously"));
    // The numbers line up: one digit gets a leading blank.
    for (const Interval& interval : intervals)
        m_timeoutWidget->addInterval(QString("%1 %2").arg(interval.number, 2).arg(tr(interval.unit)),
                                     interval.milliseconds);

    setupUi(this);
    m_spPlotWidget = new SSpPlotWidget;
    m_verticalLayout->addWidget(m_spPlotWidget);
    // A continued session shows its earlier passes at once.
    m_spPlotWidget->setSpData(m_spData);
    // Possible only after setupUi(), which creates the layout.
    m_horizontalLayout->addWidget(m_timeoutWidget);

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SSpWidget"); });
    connect(m_startPushButton, &QPushButton::clicked, this, &SSpWidget::start);
    connect(m_timeoutWidget, &STimeoutWidget::s_timeout, this, &SSpWidget::on_timeout);

    // A session that already has a position keeps it, and no updates are requested.
    if (!m_spData.spDataInfo().geoPosition().isValid()) {
        connect(SGps::instance(), &SGps::s_geoPosition, this, &SSpWidget::on_geoPosition);
        SGps::instance()->startUpdates();
    }
}

SSpWidget::~SSpWidget()
{
    SGps::instance()->stopUpdates();
}

void SSpWidget::setEriSettings(const SEriSettings& eriSettings)
{
    SSpDataInfo info = m_spData.spDataInfo();
    info.setEriSettings(eriSettings);
    m_spData.setSpDataInfo(info);
}

void SSpWidget::start()
{
    // The dialog runs its own event loop, in which a wait still running could time out and start a
    // second pass inside this one.
    m_timeoutWidget->stop();
    if (m_ended)
        return;
    SSpProgressDialog dialog(m_spData.inputSpData());
    if (dialog.exec() == QDialog::Accepted) {
        const QList<SSpDataUnit>& units = dialog.spDataUnits();
        m_spData.appendOutputSpData(units);
        m_spPlotWidget->addSpDataUnits(units);
        // The wait counts from the end of a pass: one of 2 minutes with an interval of 5 starts
        // every 7 minutes.
        m_timeoutWidget->start();
    }
    if (dialog.hasError()) {
        const ErrorReport& report = dialog.errorReport();
        SSpDataInfo info = m_spData.spDataInfo();
        QList<ErrorRecord> records = info.errorRecords();
        records.append({report.text(), report.records()});
        info.setErrorRecords(records);
        m_spData.setSpDataInfo(info);
        emit s_errorRecords(records);
    } else {
        // A cancelled pass gets here too, as it leaves no error.
        emit s_updated();
    }
}

void SSpWidget::setHeld(bool held)
{
    m_held = held;
    if (held) {
        // Has to be read before stop(), after which isWaiting() is false.
        m_repeatHeld = m_timeoutWidget->isWaiting();
        m_timeoutWidget->stop();
    } else if (std::exchange(m_repeatHeld, false) && !m_ended) {
        // std::exchange() has cleared the flag, so another release does not restart the wait.
        m_timeoutWidget->start();
    }
}

void SSpWidget::end()
{
    m_ended = true;
    m_repeatHeld = false;
    m_timeoutWidget->stop();
}

void SSpWidget::on_timeout()
{
    // A pass that completes during a hold starts a wait as well, so the hold is checked again
    // here.
    if (!m_held)
        start();
}

void SSpWidget::on_geoPosition(const QGeoPositionInfo& geoPosition)
{
    if (!geoPosition.isValid())
        return;
    // The first valid position is enough; invalid ones before it leave the updates running.
    SGps::instance()->stopUpdates();
    SSpDataInfo info = m_spData.spDataInfo();
    info.setGeoPosition(geoPosition);
    m_spData.setSpDataInfo(info);
    emit s_geoPosition(geoPosition);
}
