#pragma once

#include "design/data/DTemplateBase.h"
#include "design/data/DTemplateUnit.h"
#include "widgets/FileListCentralWidget.h"

/// Lists the template files and opens the one chosen, here or anywhere with Browse.
class DDesignWizardCentralWidget : public FileListCentralWidget
{
    Q_OBJECT

public:
    explicit DDesignWizardCentralWidget(QWidget* parent = nullptr);

    /// Reads a template file and hands it on; a file that is not whole and sound is refused with a message.
    void openTemplate(const QString& filePath);

signals:
    /// `fileName` is bare: without its directory and extension.
    void s_fileNameTemplateBaseTemplateUnits(QString fileName, DTemplateBase templateBase,
                                             QList<DTemplateUnit> templateUnits);

protected:
    void openFile(const QString& path) override { openTemplate(path); }
};
