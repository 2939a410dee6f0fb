#pragma once

#include "link/protocol/SReportListener.h"
#include "session/data/SEriSettings.h"
#include "ui_SQuickSettingsDialog.h"

#include <QDialog>

/// Sends the settings of a saved session to the instrument again before the session goes on. It sends them a
/// second after it appears and closes by itself: accepted once the instrument has acknowledged them,
/// rejected after an error or when the operator closes it.
class SQuickSettingsDialog : public QDialog, private Ui::SQuickSettingsDialog, public SReportListener
{
    Q_OBJECT

public:
    explicit SQuickSettingsDialog(const SEriSettings& eriSettings, QWidget* parent = nullptr);

    void onErrorReport(const ErrorReport& report) override;
    void onSettingsReport(const SettingsReport& report) override;

private:
    void on_timeout();

    SEriSettings m_eriSettings;
};
