/*
 * Offers the template directory as a file list and passes a loaded template on by signal, with its
 * bare name.
 */
#include "design/ui/DDesignWizardCentralWidget.h"

#include "core/Constants.h"
#include "core/Paths.h"
#include "design/data/TemplateFile.h"
#include "widgets/SaveFlow.h"

DDesignWizardCentralWidget::DDesignWizardCentralWidget(QWidget* parent)
    : FileListCentralWidget(tr("Open template"),
                            {templatesDirectory, eriTemplateExtension, tr("ERI templates")}, parent)
{
}

void DDesignWizardCentralWidget::openTemplate(const QString& filePath)
{
    DTemplate eriTemplate;
    // The signal is emitted only after a successful read, so receivers never get a half-read
    // template.
    if (succeededOrShown(readTemplateFile(filePath, eriTemplate)))
        emit s_fileNameTemplateBaseTemplateUnits(bareFileName(filePath, eriTemplateExtension),
                                                 eriTemplate.base, eriTemplate.units);
}
