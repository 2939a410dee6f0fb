#include "update/MSoftwareWizardCentralWidget.h"

#include "core/Constants.h"
#include "update/SoftwarePackage.h"
#include "widgets/dialogs/MsgBox.h"

MSoftwareWizardCentralWidget::MSoftwareWizardCentralWidget(QWidget* parent)
    : FileListCentralWidget(tr("Software"), {binariesDirectory, binExtension, tr("Software")}, parent)
{
}

void MSoftwareWizardCentralWidget::openFile(const QString& path)
{
    SoftwarePackage package;
    const FileResult result = SoftwarePackage::read(path, package);
    if (!result) {
        showMessage(result.error());
        return;
    }
    emit s_instrumentNameSoftware(package.instrumentName, package.software);
}
