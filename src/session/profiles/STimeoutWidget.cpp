/*
 * Runs a single wait with one timer and shows its progress with another. start() arms m_timer with
 * the interval of the chosen row and restarts the elapsed clock; when it fires, s_timeout goes out
 * and nothing runs until the next start(). The progress timer never stops, and so also brings the
 * bar back to 0 after a wait ends.
 */
#include "session/profiles/STimeoutWidget.h"

#include "widgets/Style.h"

namespace {

constexpr int progressInterval = 200; // ms

} // namespace

STimeoutWidget::STimeoutWidget(const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    m_checkBox->setText(caption);
    setUpProgressBar(m_progressBar, false, 100);

    // Waits of seconds to an hour need no better than whole seconds.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    m_progressTimer.setTimerType(Qt::CoarseTimer);
    m_progressTimer.setInterval(progressInterval);
    connect(&m_timer, &QTimer::timeout, this, &STimeoutWidget::s_timeout);
    connect(&m_progressTimer, &QTimer::timeout, this, &STimeoutWidget::updateProgress);
    // clicked() comes from the operator only, not from setChecked().
    connect(m_checkBox, &QCheckBox::clicked, this, &STimeoutWidget::on_checkBoxClicked);
    m_progressTimer.start();
}

void STimeoutWidget::addInterval(const QString& text, int milliseconds)
{
    m_comboBox->addItem(text);
    // Appended together with the item, because start() uses the box's row as the index into this
    // list.
    m_intervals.append(milliseconds);
}

void STimeoutWidget::start()
{
    const int index = m_comboBox->currentIndex();
    // The index is -1 while no interval has been added.
    if (!m_checkBox->isChecked() || index < 0 || index >= m_intervals.size())
        return;
    m_timer.start(m_intervals[index]);
    m_elapsedTimer.restart();
}

void STimeoutWidget::stop()
{
    m_timer.stop();
}

void STimeoutWidget::updateProgress()
{
    if (!m_timer.isActive()) {
        m_progressBar->setValue(0);
        return;
    }
    // After 2500 ms of 10000 the fraction is 0.25, or 25 on a bar with maximum 100.
    const float fraction = float(m_elapsedTimer.elapsed()) / float(m_timer.interval());
    // A late timer gives more than the maximum, which the bar ignores, keeping its last value.
    m_progressBar->setValue(qRound(fraction * float(m_progressBar->maximum())));
}

void STimeoutWidget::on_checkBoxClicked(bool checked)
{
    // Unchecking drops the current wait; checking starts none, as that is left to the next
    // start().
    if (!checked)
        m_timer.stop();
}
