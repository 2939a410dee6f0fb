/*
 * Lists saved ERI projects through the base screen and reads the chosen one; the project, its path
 * and the purpose fixed at construction leave together in one signal, which a failed read never
 * reaches.
 */
#include "processing/ui/project/PEriProjectWizardCentralWidget.h"

#include "core/Constants.h"
#include "processing/ui/PWorkSpace.h"
#include "widgets/SaveFlow.h"

PEriProjectWizardCentralWidget::PEriProjectWizardCentralWidget(bool modify, QWidget* parent)
    : FileListCentralWidget(tr("Open or modify ERI project"),
                            {projectsDirectory, eriProjectExtension, tr("ERI projects")}, parent)
    , m_modify(modify)
{
}

void PEriProjectWizardCentralWidget::readEriProject(const QString& filePath)
{
    PData data;
    if (succeededOrShown(readProject(filePath, data)))
        emit s_filePathDataModify(filePath, data, m_modify);
}
