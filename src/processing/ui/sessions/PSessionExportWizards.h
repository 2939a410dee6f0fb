#pragma once

#include "processing/ui/sessions/SessionExportWizard.h"

/// Saved VES sessions as tables.
class PVesSessionWizardCentralWidget : public SessionExportWizard
{
    Q_OBJECT

public:
    explicit PVesSessionWizardCentralWidget(QWidget* parent = nullptr);

protected:
    void openFile(const QString& path) override;
};

/// Saved SP sessions as tables.
class PSpSessionWizardCentralWidget : public SessionExportWizard
{
    Q_OBJECT

public:
    explicit PSpSessionWizardCentralWidget(QWidget* parent = nullptr);

protected:
    void openFile(const QString& path) override;
};

/// Saved well-logging sessions as tables.
class PWlSessionWizardCentralWidget : public SessionExportWizard
{
    Q_OBJECT

public:
    explicit PWlSessionWizardCentralWidget(QWidget* parent = nullptr);

protected:
    void openFile(const QString& path) override;
};

/// Saved profiling sessions as tables.
class PCrpSessionWizardCentralWidget : public SessionExportWizard
{
    Q_OBJECT

public:
    explicit PCrpSessionWizardCentralWidget(QWidget* parent = nullptr);

protected:
    void openFile(const QString& path) override;
};
