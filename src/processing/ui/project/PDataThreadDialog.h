#pragma once

#include "processing/data/PData.h"
#include "ui_PDataThreadDialog.h"

#include <QDialog>

#include <atomic>

class PDataThread;

/// Recomputes a project on the worker thread while the operator waits. Accepted when the run came to its end;
/// rejected when the operator stopped it with Cancel, the close button or Escape. Whatever ends it, the
/// thread has stopped before the dialog goes on, so it never outlives the dialog.
class PDataThreadDialog : public QDialog, private Ui::PDataThreadDialog
{
    Q_OBJECT

public:
    /// Starts the run at once; the caller then calls exec().
    PDataThreadDialog(const PData& data, QWidget* parent = nullptr);
    ~PDataThreadDialog() override;

    /// The recomputed project after an accepted run.
    PData& data();

    /// Stops the run first.
    void reject() override;

private:
    void stopThread();

    PDataThread* m_dataThread;
    bool m_stopped = false;
    std::atomic<int> m_progress{0}; ///< Lines done; written by the worker thread.
};
