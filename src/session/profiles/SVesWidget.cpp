/*
 * Measures a sounding point by point: start() sends an EriTask for the selected row, and
 * onEriReport() stores the reply in m_vesData, redraws the table and curves from it and moves the
 * selection on. m_awaitingEri tells a wanted reply from a late one: start() sets it, and a reply,
 * an error, cancel() or end() clears it. While a task runs, setRunning() disables the row
 * selectors, so the row selected when the reply comes is still the one that Start was pressed for.
 */
#include "session/profiles/SVesWidget.h"

#include "core/Brushes.h"
#include "core/SGps.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/reports/ErrorReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/EriTask.h"
#include "models/Instrument.h"
#include "session/profiles/SVesPlotWidget.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QRadioButton>

#include <cmath>
#include <limits>

namespace {

QString fixed(float value, int decimals)
{
    return QString("%1").arg(double(value), 0, 'f', decimals);
}

/// The magnitude of a measured value; a value that was not measured leaves its cell empty.
QString measuredText(float value, int decimals)
{
    return SOutputVesDataUnit::isMeasured(value) ? fixed(std::fabs(value), decimals) : QString();
}

} // namespace

SVesWidget::SVesWidget(const SVesData& vesData, QWidget* parent)
    : QWidget(parent)
    , m_vesData(vesData)
{
    setupUi(this);
    setTabsAtBottom(m_tabWidget, true);
    setUpScrollArea(m_scrollArea, false);

    const QStringList captions{QString("AB/2 [%1]").arg(tr("m")),
                               QString("MN/2 [%1]").arg(tr("m")),
                               QString("GF [%1]").arg(tr("m")),
                               QString("IV [%1]").arg(tr("mV")),
                               QString("OC [%1]").arg(tr("mA")),
                               QString("RE [%1*%2]").arg(tr("Ohm"), tr("m")),
                               QString("CV [%]")};
    // Every point gets its row: a table is not limited to a byte's worth.
    const int points = std::min(m_vesData.vesData().size(), int(std::numeric_limits<quint16>::max()));
    // The cast to quint16 cannot wrap, since points was limited to 65535 just above.
    m_dataTableWidget = new DataTableWidget(captions, greenBrush.color(), quint16(points), true, 1);
    m_verticalLayout->addWidget(m_dataTableWidget);
    // Grid rows count from 1 here, m_radioButtons and the points from 0: the button in grid row 3
    // is m_radioButtons[2] and stands for vesData()[2].
    for (int row = 1; row <= points; ++row) {
        auto* button = new QRadioButton(QString("%1  ").arg(row, 3), m_dataTableWidget);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_dataTableWidget->grid()->addWidget(button, row, 0);
        m_radioButtons.append(button);
    }
    // Radio buttons under one parent exclude each other, so checking one here or after a reply
    // unchecks the one before.
    if (!m_radioButtons.isEmpty())
        m_radioButtons.first()->setChecked(true);

    m_vesPlotWidget = new SVesPlotWidget(m_vesData.vesDataInfo().groups());
    m_plotLayout->addWidget(m_vesPlotWidget);

    connect(m_startPushButton, &QPushButton::clicked, this, &SVesWidget::start);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &SVesWidget::cancel);
    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SVesWidget"); });

    // Both calls use the selectors, the table or the plot, so they come after these are built.
    updateTable();
    setRunning(false);

    // A continued sounding that already has a valid position keeps it.
    if (!m_vesData.vesDataInfo().geoPosition().isValid()) {
        connect(SGps::instance(), &SGps::s_geoPosition, this, &SVesWidget::onGeoPosition);
        SGps::instance()->startUpdates();
    }
}

SVesWidget::~SVesWidget()
{
    SGps::instance()->stopUpdates();
}

void SVesWidget::setEriSettings(const SEriSettings& eriSettings)
{
    SVesDataInfo info = m_vesData.vesDataInfo();
    info.setEriSettings(eriSettings);
    m_vesData.setVesDataInfo(info);
}

void SVesWidget::end()
{
    m_awaitingEri = false;
    STaskManager::instance()->removeListener(this);
}

int SVesWidget::selectedRow() const
{
    // Gives -1 when there are no rows; start() and onEriReport() both test for it.
    for (int row = 0; row < m_radioButtons.size(); ++row) {
        if (m_radioButtons[row]->isChecked())
            return row;
    }
    return -1;
}

void SVesWidget::updateTable()
{
    QVector<QVector<QPointF>> curves(m_vesData.vesDataInfo().groups());
    QStringList cells;
    for (const SVesDataUnit& point : m_vesData.vesData()) {
        const SInputVesDataUnit& input = point.inputVesDataUnit();
        const float factor = input.geometricFactor();
        cells << fixed(input.halfAb(), 1) << fixed(input.halfMn(), 1) << fixed(factor, 3);
        // The cells are one flat list, seven to a point. A point without output must still add its
        // last four as empty strings, or the values of the points after it would slide into the
        // wrong columns.
        if (!point.isOutput()) {
            cells << QString() << QString() << QString() << QString();
            continue;
        }
        const SOutputVesDataUnit& output = point.outputVesDataUnit();
        const float resistivity = output.resistivity(factor);
        cells << measuredText(output.inputVoltage(), 3) << measuredText(output.outputCurrent(), 3)
              << measuredText(resistivity, 3) << measuredText(output.coefficientOfVariation(), 3);
        // The curve takes the magnitude, as the table does: a resistivity of -120 at AB/2 = 10 is
        // drawn at (10, 120). The group test keeps the index inside curves.
        if (SOutputVesDataUnit::isMeasured(resistivity) && point.group() < curves.size())
            curves[point.group()].append(QPointF(double(input.halfAb()), std::fabs(double(resistivity))));
    }
    m_dataTableWidget->setValues(cells);
    for (int group = 0; group < curves.size(); ++group)
        m_vesPlotWidget->setCurve(quint8(group), curves[group]);
}

void SVesWidget::start()
{
    const int row = selectedRow();
    if (row < 0 || m_awaitingEri)
        return;
    // Asked before anything changes, so a refusal leaves the old values and the buttons as they
    // are.
    if (m_vesData.vesData()[row].isOutput() && !askYesNo(tr("This task is already completed, rewrite data?")))
        return;
    setRunning(true);

    const Instrument* instrument = connectedInstrument();
    EriTask task;
    task.setAb({Electrode(0, instrument->firstElectrode()), Electrode(0, instrument->lastElectrode())});
    task.setCmn(
        {{0, {Electrode(0, instrument->remoteElectrode1()), Electrode(0, instrument->remoteElectrode2())}}});
    task.setOption(true);
    // Set before the task is sent, so that even a reply during the call would find it set.
    m_awaitingEri = true;
    STaskManager::instance()->sendTask(this, &task);
}

void SVesWidget::onEriReport(const EriReport& report)
{
    if (!m_awaitingEri)
        return;
    m_awaitingEri = false;
    const int row = selectedRow();
    const SOutputVesDataUnit output(report);
    // A reply that yields no value at all must not pass for a measurement.
    if (row < 0 || !SOutputVesDataUnit::isMeasured(output.inputVoltage())) {
        // Handled as an error: the point keeps what it had, the failure is recorded, and the
        // selection stays, so that Start repeats the same point.
        const ErrorReport error(report.identifier(), tr("Failed to complete the current task"));
        onErrorReport(error);
        return;
    }
    QList<SVesDataUnit> points = m_vesData.vesData();
    points[row].setOutputVesDataUnit(output);
    m_vesData.setVesData(points);
    updateTable();
    // With 5 rows, a reply for index 3 checks index 4. A reply for index 4 leaves it checked, and
    // the next Start then asks before rewriting.
    if (row + 1 < m_radioButtons.size())
        m_radioButtons[row + 1]->setChecked(true);
    setRunning(false);
    // Emitted last, when the data, the table and the selection already agree on the new point.
    emit s_updated();
}

void SVesWidget::onErrorReport(const ErrorReport& report)
{
    m_awaitingEri = false;
    SReportListener::onErrorReport(report);
    addErrorRecord(report);
    setRunning(false);
}

void SVesWidget::addErrorRecord(const ErrorReport& report)
{
    SVesDataInfo info = m_vesData.vesDataInfo();
    QList<ErrorRecord> records = info.errorRecords();
    // Records add up over the session, and the signal carries the whole list, not just the new
    // one.
    records.append({report.text(), report.records()});
    info.setErrorRecords(records);
    m_vesData.setVesDataInfo(info);
    emit s_errorRecords(records);
}

void SVesWidget::cancel()
{
    // A reply to the measurement that still comes is for nobody.
    m_awaitingEri = false;
    // Must come before the CancelTask is sent: removing the listener afterwards could also drop
    // the answer to the cancel. The selectors stay disabled until onCancelReport() or
    // onErrorReport().
    STaskManager::instance()->removeListener(this);
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void SVesWidget::onCancelReport(const CancelReport&)
{
    setRunning(false);
}

void SVesWidget::setRunning(bool running)
{
    for (QRadioButton* button : qAsConst(m_radioButtons))
        button->setEnabled(!running);
    m_startPushButton->setVisible(!running);
    m_cancelPushButton->setVisible(running);
    m_helpToolButton->setEnabled(!running);
    (running ? m_cancelPushButton : m_startPushButton)->setFocus();
}

void SVesWidget::onGeoPosition(const QGeoPositionInfo& geoPosition)
{
    // An invalid position is skipped and updates go on; the first valid one stops them and is
    // stored with the session.
    if (!geoPosition.isValid())
        return;
    SGps::instance()->stopUpdates();
    SVesDataInfo info = m_vesData.vesDataInfo();
    info.setGeoPosition(geoPosition);
    m_vesData.setVesDataInfo(info);
    emit s_geoPosition(geoPosition);
}
