#pragma once

#include "ui_STimeoutWidget.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QVector>
#include <QWidget>

/// A strip that repeats a measurement: a check box, a choice of intervals and a bar that fills while the
/// interval runs. It never re-arms itself: its owner stops it when a measurement begins and starts it when
/// one has completed, and only a checked box makes start() wait.
class STimeoutWidget : public QWidget, private Ui::STimeoutWidget
{
    Q_OBJECT

public:
    /// `caption` comes translated.
    explicit STimeoutWidget(const QString& caption, QWidget* parent = nullptr);

    /// The first interval added is the one chosen.
    void addInterval(const QString& text, int milliseconds);

    /// Waits the chosen interval when the box is checked, from the start again when already waiting.
    void start();
    void stop();

    bool isWaiting() const { return m_timer.isActive(); }

signals:
    void s_timeout();

private:
    void updateProgress();
    void on_checkBoxClicked(bool checked);

    QVector<int> m_intervals; ///< In milliseconds, one per item.
    QTimer m_timer;
    QTimer m_progressTimer;
    QElapsedTimer m_elapsedTimer;
};
