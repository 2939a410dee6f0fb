#pragma once

#include "widgets/FileListCentralWidget.h"

class QComboBox;
class QLabel;

/// Lists the ELECTRE sequences and converts the one chosen into an ERI schedule file for the model chosen.
/// It stays open for the next sequence.
class DElectreWizardCentralWidget : public FileListCentralWidget
{
    Q_OBJECT

public:
    explicit DElectreWizardCentralWidget(QWidget* parent = nullptr);
    ~DElectreWizardCentralWidget() override;

    void importSequence(const QString& sequenceFile);

protected:
    void openFile(const QString& path) override { importSequence(path); }

private:
    QLabel* m_instrumentTextLabel;
    QComboBox* m_instrumentComboBox;
};
