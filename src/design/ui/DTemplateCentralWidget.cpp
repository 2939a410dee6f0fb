/*
 * Keeps one template open for editing, with a fixed base and a tab for each unit. The unit editors
 * own the current cells; whenever the template is saved, written or checked, the units are
 * collected afresh from the tabs. Changes in the editors, added and removed tabs set the modified
 * flag, a successful save clears it, and closing asks for as long as it is set. Making a schedule
 * and estimating its duration both begin with the same two checks, for a known instrument and for
 * something to measure. The estimate writes a temporary schedule, compiles it and counts the
 * steps.
 */
#include "design/ui/DTemplateCentralWidget.h"

#include "compiler/Array.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "core/Paths.h"
#include "design/data/Generation.h"
#include "design/data/ScheduleText.h"
#include "design/data/TemplateFile.h"
#include "design/ui/DArrayTypeDialog.h"
#include "design/ui/DEstimateDurationDialog.h"
#include "design/ui/DRemoteElectrodesDialog.h"
#include "design/ui/DTemplateUnitWidget.h"
#include "models/Instrument.h"
#include "session/data/eri/SEriData.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QTemporaryFile>
#include <QTextStream>

namespace {

constexpr int mostUnits = 5;

/// Whether any of the units gives at least one quadripole on the base's line.
bool hasQuadripole(const DTemplateBase& base, const QList<DTemplateUnit>& units)
{
    // A cell counts only when it gives a quadripole and rollAlong() then yields at least one copy
    // of it. The search ends at the first such cell, so only a template with nothing to measure is
    // gone through completely.
    DQuadripole quadripole;
    QVector<DQuadripole> copies;
    for (const DTemplateUnit& unit : units) {
        for (const SpacingLevel& cell : unit.spacingsLevels()) {
            if (!makeQuadripole(base, unit.arrayType(), unit.reciprocal(), cell, &quadripole, true))
                continue;
            rollAlong(base, quadripole, copies);
            if (!copies.isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace

DTemplateCentralWidget::DTemplateCentralWidget(const QString& fileName, const DTemplateBase& templateBase,
                                               const QList<DTemplateUnit>& templateUnits, QWidget* parent)
    : CentralWidget(parent)
    , m_fileName(fileName)
    , m_templateBase(templateBase)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    for (const DTemplateUnit& unit : templateUnits)
        addTemplateUnit(unit);
    // addTemplateUnit() sets the flag for each unit, but units passed in at construction are not
    // changes by the operator.
    m_modified = false;

    connect(m_templateBasePushButton, &QPushButton::clicked, this, &DTemplateCentralWidget::showTemplateBase);
    connect(m_addUnitPushButton, &QPushButton::clicked, this, &DTemplateCentralWidget::addUnit);
    connect(m_saveTemplatePushButton, &QPushButton::clicked, this, &DTemplateCentralWidget::saveTemplate);
    connect(m_makeSchedulePushButton, &QPushButton::clicked, this, &DTemplateCentralWidget::makeSchedule);
    connect(m_estimateDurationPushButton, &QPushButton::clicked, this,
            &DTemplateCentralWidget::estimateDuration);
    connect(m_unitTabWidget, &QTabWidget::tabCloseRequested, this, &DTemplateCentralWidget::removeUnit);
    connectHelp(m_helpToolButton, this);
}

void DTemplateCentralWidget::addTemplateUnit(const DTemplateUnit& templateUnit)
{
    // The editor keeps this pointer and reads the base through it, so m_templateBase must stay in
    // place while there are tabs. Adding the tab gives the editor its parent.
    auto* editor = new DTemplateUnitWidget(&m_templateBase, templateUnit);
    m_unitTabWidget->setCurrentIndex(m_unitTabWidget->addTab(editor, templateUnit.name()));
    updateAddUnit();
    connect(editor, &DTemplateUnitWidget::s_modified, this, [this] { m_modified = true; });
    connect(editor, &DTemplateUnitWidget::s_plot, this, &DTemplateCentralWidget::s_plot);
    m_modified = true;
}

// Editors in tab order, which is also the order in which the units are written. The cast relies on
// every page being a DTemplateUnitWidget, so no other kind of widget may be added as a tab.
QVector<DTemplateUnitWidget*> DTemplateCentralWidget::templateUnitWidgets() const
{
    QVector<DTemplateUnitWidget*> editors;
    for (int index = 0; index < m_unitTabWidget->count(); ++index)
        editors << static_cast<DTemplateUnitWidget*>(m_unitTabWidget->widget(index));
    return editors;
}

QList<DTemplateUnit> DTemplateCentralWidget::templateUnits() const
{
    QList<DTemplateUnit> units;
    for (DTemplateUnitWidget* editor : templateUnitWidgets())
        units << editor->templateUnit();
    return units;
}

bool DTemplateCentralWidget::saveTemplate()
{
    const std::optional<SaveTarget> target =
        SaveFlow::askTarget(templatesDirectory, m_fileName, eriTemplateExtension);
    const DTemplate eriTemplate{m_templateBase, templateUnits()};
    // A cancelled question and a failed write both return false and leave the name and the
    // modified flag untouched, so closeEvent() keeps the screen open.
    if (!target || !SaveFlow::save(target->path,
                                   [&](const QString& path) { return writeTemplateFile(path, eriTemplate); }))
        return false;
    // The name is proposed again, in the templates directory, also after Browse.
    m_fileName = bareFileName(target->path, eriTemplateExtension);
    m_modified = false;
    return true;
}

void DTemplateCentralWidget::writeSchedule(QIODevice* device, bool xabymn) const
{
    QTextStream stream(device);
    setUtf8Codec(&stream);
    writeScheduleText(stream, m_templateBase, templateUnits(), xabymn);
    // Empties the stream's buffer into the device here, so that a caller who looks at the device's
    // error state afterwards sees failed writes too.
    stream.flush();
}

void DTemplateCentralWidget::closeEvent(QCloseEvent* event)
{
    bool leave = !m_modified;
    if (!leave) {
        const QMessageBox::StandardButton answer = askYesNoCancel(tr("Save current template?"));
        // No leaves without saving, Yes leaves only if the save succeeds, and Cancel stays. A save
        // that is itself cancelled therefore keeps the screen and its changes.
        leave = answer == QMessageBox::No || (answer == QMessageBox::Yes && saveTemplate());
    }
    if (leave)
        CentralWidget::closeEvent(event);
    // The main window deletes the screen on its signal.
    event->ignore();
}

// makeSchedule() and estimateDuration() dereference what the create functions return for this name
// without another test, so this check has to come first in both.
bool DTemplateCentralWidget::isInstrumentKnown() const
{
    if (Instrument::create(m_templateBase.instrumentName()))
        return true;
    showMessage(tr("Instrument \"%1\" is not supported").arg(m_templateBase.instrumentName()));
    return false;
}

bool DTemplateCentralWidget::hasQuadripoleToMeasure() const
{
    if (hasQuadripole(m_templateBase, templateUnits()))
        return true;
    // The compiler would only speak of a line of a file that the operator never sees.
    showMessage(tr("The template has no quadripole to measure"));
    return false;
}

void DTemplateCentralWidget::showTemplateBase()
{
    const DTemplateBase& base = m_templateBase;
    // All six texts are filled in by one call, so a percent sign in an instrument name is not
    // taken for a placeholder. The spacing is held in centimetres: 500 is shown as 5.00.
    QString text = QStringLiteral("%1 %2\n%3 %4\n%5 %6")
                       .arg(tr("Instrument:"), base.instrumentName(), tr("Electrodes:"),
                            QString::number(base.electrodeCount()), tr("Electrodes spacing [m]:"),
                            QString::number(base.electrodesSpacing() / 100.0, 'f', 2));
    if (base.hasRollAlong())
        text += QStringLiteral("\n%1 %2").arg(tr("Roll-along electrodes:")).arg(base.rollAlongCount());
    showMessage(text);
}

void DTemplateCentralWidget::addUnit()
{
    DArrayTypeDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    DTemplateUnit unit;
    const QString name = Array::name(dialog.arrayType());
    // The mark tells a reciprocal unit from a normal one of the same array in the tab titles. It
    // is part of the name only; the setting itself is stored separately below.
    unit.setName(dialog.reciprocal() ? "[R] " + name : name);
    unit.setArrayType(dialog.arrayType());
    unit.setReciprocal(dialog.reciprocal());
    addTemplateUnit(unit);
}

void DTemplateCentralWidget::removeUnit(int index)
{
    if (!askYesNo(tr("Remove this unit?")))
        return;
    // The page is fetched first, because after removeTab() the index means the next tab.
    // removeTab() does not delete the page, so that is done here.
    QWidget* editor = m_unitTabWidget->widget(index);
    m_unitTabWidget->removeTab(index);
    editor->deleteLater();
    updateAddUnit();
    m_modified = true;
}

// Has to follow each change in the number of tabs: with four units the button is enabled, with
// five or more it is not.
void DTemplateCentralWidget::updateAddUnit()
{
    // A file may bring more units than can be added here; then none can be added until enough are removed.
    m_addUnitPushButton->setEnabled(m_unitTabWidget->count() < mostUnits);
}

void DTemplateCentralWidget::makeSchedule()
{
    if (!isInstrumentKnown() || !hasQuadripoleToMeasure())
        return;
    // Stands when no unit uses remote electrodes, and then nothing is asked.
    bool xabymn = true;
    for (DTemplateUnitWidget* editor : templateUnitWidgets()) {
        if (Array::usesRemoteElectrodes(editor->templateUnit().arrayType())) {
            const std::unique_ptr<Instrument> instrument =
                Instrument::create(m_templateBase.instrumentName());
            DRemoteElectrodesDialog dialog(instrument->remoteElectrode1(), instrument->remoteElectrode2());
            if (dialog.exec() != QDialog::Accepted)
                return;
            xabymn = dialog.xabymn();
            // One answer holds for the whole schedule, so the first unit that uses remote
            // electrodes settles it.
            break;
        }
    }
    // The result is dropped on purpose: writing a schedule does not save the template, so the
    // modified flag stays as it is whatever happens here.
    static_cast<void>(
        SaveFlow::saveAs(schedulesDirectory, m_fileName, eriScheduleExtension, [&](const QString& path) {
            return writeTextFile(path, [&](QTextStream& stream) {
                writeScheduleText(stream, m_templateBase, templateUnits(), xabymn);
            });
        }));
}

void DTemplateCentralWidget::estimateDuration()
{
    if (!isInstrumentKnown() || !hasQuadripoleToMeasure())
        return;
    // The steps are counted as the instrument will measure them, so the schedule is compiled.
    QTemporaryFile file(QDir::temp().filePath("XXXXXX" + eriScheduleExtension));
    if (file.open()) {
        // No question about the remote electrodes is asked for an estimate; the assignment is
        // fixed to true.
        writeSchedule(&file, true);
        // Closing keeps the temporary file on disk, so the compiler can open it by name. It is
        // removed when the object goes out of scope.
        file.close();
    }
    // One test covers a file that could not be opened and one that could not be written.
    if (file.error() != QFileDevice::NoError) {
        showMessage(file.errorString());
        return;
    }
    const std::unique_ptr<InstrumentCompiler> compiler =
        InstrumentCompiler::create(m_templateBase.instrumentName());
    QString error;
    SEriData compiled;
    if (Compile::compileEri(file.fileName(), *compiler, &error, &compiled) != CompileResult::Success) {
        showMessage(error);
        return;
    }
    DEstimateDurationDialog(compiled.inputEriData().size()).exec();
}
