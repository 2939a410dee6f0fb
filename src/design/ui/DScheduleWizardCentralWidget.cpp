/*
 * Turns a picked schedule file into compiled data in three steps: it reads the instrument name
 * from the first line, creates the compiler for that name and compiles the file with it. A step
 * that fails ends the work before the signal, so receivers get successfully compiled schedules
 * only.
 */
#include "design/ui/DScheduleWizardCentralWidget.h"

#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/MsgBox.h"

#include <QTextStream>

DScheduleWizardCentralWidget::DScheduleWizardCentralWidget(QWidget* parent)
    : FileListCentralWidget(tr("View schedule"),
                            {schedulesDirectory, eriScheduleExtension, tr("ERI schedules")}, parent)
{
}

void DScheduleWizardCentralWidget::compileSchedule(const QString& filePath)
{
    QString instrumentName;
    if (!succeededOrShown(
            readTextFile(filePath, [&](QTextStream& stream) { instrumentName = stream.readLine(); })))
        return;

    // The name is taken whole: the compiler reads it so too.
    const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create(instrumentName);
    // The compiler is dereferenced below, so an unknown name has to stop here.
    if (!compiler) {
        showMessage(tr("Instrument \"%1\" is not supported").arg(instrumentName));
        return;
    }
    QString error;
    SEriData compiled;
    if (Compile::compileEri(filePath, *compiler, &error, &compiled) != CompileResult::Success) {
        if (!error.isEmpty())
            showMessage(error);
        return;
    }
    // The info is changed as a local object and put back before the signal, so that receivers find
    // the instrument name in it.
    SEriDataInfo info = compiled.eriDataInfo();
    info.setInstrumentName(instrumentName);
    compiled.setEriDataInfo(info);
    emit s_compiledSchedule(compiled);
}
