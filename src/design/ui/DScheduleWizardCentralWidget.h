#pragma once

#include "session/data/eri/SEriData.h"
#include "widgets/FileListCentralWidget.h"

/// Lists the ERI schedule files, compiles the one chosen for the model named on its first line and hands the
/// result on. Every failure is shown, and the operator can pick another file.
class DScheduleWizardCentralWidget : public FileListCentralWidget
{
    Q_OBJECT

public:
    explicit DScheduleWizardCentralWidget(QWidget* parent = nullptr);

    void compileSchedule(const QString& filePath);

signals:
    void s_compiledSchedule(SEriData compiledSchedule);

protected:
    void openFile(const QString& path) override { compileSchedule(path); }
};
