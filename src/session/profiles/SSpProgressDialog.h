#pragma once

#include "link/protocol/SReportListener.h"
#include "link/protocol/reports/ErrorReport.h"
#include "session/data/sp/SSpDataUnit.h"
#include "ui_SSpProgressDialog.h"

#include <QDialog>
#include <QList>

/// Measures a list of self-potential units one after the other while the operator waits: one task per unit,
/// the next only after the previous reply. Accepted when every unit has its result; rejected after Cancel,
/// closing, or an error, which it keeps for its caller.
class SSpProgressDialog : public QDialog, private Ui::SSpProgressDialog, public SReportListener
{
    Q_OBJECT

public:
    explicit SSpProgressDialog(const QList<SSpDataUnit>& spDataUnits, QWidget* parent = nullptr);

    /// Sends the first task from within its own event loop, so that an error reported at once ends the run
    /// instead of leaving the dialog open without anything to wait for. A list without units is rejected.
    int exec() override;

    /// After an accepted run every unit carries its result, in the order given.
    const QList<SSpDataUnit>& spDataUnits() const { return m_spDataUnits; }
    bool hasError() const { return m_error; }
    /// Meaningful only with hasError().
    const ErrorReport& errorReport() const { return m_errorReport; }

    void onCancelReport(const CancelReport& report) override;
    void onSpReport(const SpReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

private:
    void sendSpTask();
    void cancel();

    int m_index = 0; ///< The unit whose task is outstanding: as many are measured.
    QList<SSpDataUnit> m_spDataUnits;
    bool m_error = false;
    ErrorReport m_errorReport;
};
