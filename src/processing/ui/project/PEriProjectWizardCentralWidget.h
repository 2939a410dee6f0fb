#pragma once

#include "processing/ui/PWorkSpace.h"
#include "widgets/FileListCentralWidget.h"

/// Picks a saved ERI project, to open it in the processing window or to change what it is made of. Only a
/// project that was read whole goes on.
class PEriProjectWizardCentralWidget : public FileListCentralWidget
{
    Q_OBJECT

public:
    explicit PEriProjectWizardCentralWidget(bool modify, QWidget* parent = nullptr);

    void readEriProject(const QString& filePath);

signals:
    /// The path as it was read; `modify` as given at construction.
    void s_filePathDataModify(QString filePath, PData data, bool modify);

protected:
    void openFile(const QString& path) override { readEriProject(path); }

private:
    bool m_modify;
};
