#pragma once

#include "processing/data/PData.h"

#include <QMutex>
#include <QThread>

/// Recomputes a copy of a project off the GUI thread: places every line's electrodes from its arrangement,
/// computes focus, geometric factor and resistivity, switches every group and line on, and gives the project
/// its bounds and initial scope. A stop, at any time before or during the run, leaves the copy unchanged.
class PDataThread : public QThread
{
    Q_OBJECT

public:
    PDataThread(const PData& data, QObject* parent = nullptr);

    /// From the GUI thread; seen at the next line at the latest.
    void stop();

    /// The result after a completed run; read it only after the thread has finished.
    PData& data() { return m_data; }

signals:
    /// The number of lines done.
    void s_progress(int progress);

protected:
    void run() override;

private:
    bool isStopped();

    QMutex m_mutex;
    bool m_stopped = false; ///< Guarded by m_mutex.
    PData m_data;
};
