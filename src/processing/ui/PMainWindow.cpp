/*
 * Runs the window of one open project. The views report what the operator wants by signals, the
 * on_ slots turn edits into commands on the undo stack, and the commands are given the work space
 * that owns the data. New data come back through the work space's s_data signal, and deliver()
 * passes them to visible views while hidden ones wait in m_pendingViews. Any move of the undo
 * index marks the project as modified, and writing it clears the mark. No view gets data before
 * start() has chosen the first target, which waits for the World view to be shown.
 */
#include "processing/ui/PMainWindow.h"

#include "core/Constants.h"
#include "core/MarkerFiles.h"
#include "core/Paths.h"
#include "processing/data/POptions.h"
#include "processing/export/ProjectExports.h"
#include "processing/ui/PGarlandWidget.h"
#include "processing/ui/PTargets.h"
#include "processing/ui/PWorkSpace.h"
#include "processing/ui/commands/PAbsoluteCommand.h"
#include "processing/ui/commands/PActiveCommand.h"
#include "processing/ui/commands/PEnableCommand.h"
#include "processing/ui/commands/PFilterCommand.h"
#include "processing/ui/commands/PMarkCommand.h"
#include "processing/ui/commands/PScopeCommand.h"
#include "processing/ui/commands/PSoloCommand.h"
#include "processing/ui/dialogs/PFilterDialog.h"
#include "processing/ui/dialogs/POptionsDialog.h"
#include "processing/ui/dialogs/PSignalsDialog.h"
#include "processing/ui/info/PInfoDialog.h"
#include "processing/ui/views/PColorsViewWidget.h"
#include "processing/ui/views/PGroupsViewWidget.h"
#include "processing/ui/views/PProfilingViewWidget.h"
#include "processing/ui/views/PProjectionViewWidget.h"
#include "processing/ui/views/PSoundingViewWidget.h"
#include "processing/ui/views/PTableViewWidget.h"
#include "processing/ui/views/PWorldViewWidget.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QTextStream>
#include <QUndoStack>
#include <QUndoView>

#include <algorithm>

namespace {

/// An IP decay curve that rises anywhere by more than this part of the sample before is taken for noise.
constexpr float ipCurveRise = 0.1F;

// The common condition for the menu functions that pick lines themselves: lines that are switched
// off, disabled or outside the scope stay untouched by them.
bool isWorkedOn(const PLine& line)
{
    return line.isActive() && line.isEnabled() && line.isInside();
}

/// The stacked pause of the line's input voltage; empty for a line measured without pause samples.
QVector<float> ipCurveOf(const PData& data, const PLine& line)
{
    const auto signal = data.sxInputVoltageSignals().constFind(line.sxInputVoltage());
    return signal == data.sxInputVoltageSignals().constEnd() ? QVector<float>()
                                                             : signal->reconstructedPauseSamples();
}

/// Whether a line worked on has a curve of two samples or more, the least in which the filter sees a rise.
bool hasIpCurveToFilter(const PData& data)
{
    const PData::Lines& lines = data.lxLines();
    // Stops at the first suitable line, so the curves of the rest are not rebuilt merely to answer
    // the question.
    return std::any_of(lines.cbegin(), lines.cend(), [&data](const PLine& line) {
        return isWorkedOn(line) && ipCurveOf(data, line).size() >= 2;
    });
}

// Compares each sample with the one before it. For samples 10, 10.5 and 12 at an input voltage of
// 100, the first step rises by 0.05 and passes, the second by 1.5 / 10.5 = 0.14 and rejects the
// curve. Curves with fewer than two samples never enter the loop and count as not rising. With an
// input voltage of zero the quotients are infinite or NaN, their differences NaN, and the line is
// kept.
bool isIpCurveRising(const QVector<float>& curve, float inputVoltage)
{
    for (int i = 1; i < curve.size(); ++i) {
        const float previous = curve.at(i - 1) / inputVoltage;
        const float current = curve.at(i) / inputVoltage;
        // A quotient that is not a number compares false and so rejects nothing.
        if ((current - previous) / previous > ipCurveRise)
            return true;
    }
    return false;
}

} // namespace

PMainWindow::PMainWindow(const QString& filePath, const PData& data, QWidget* parent)
    : QMainWindow(parent)
    , m_filePath(filePath)
{
    setupUi(this);
    // Made before the views are connected, because connectView ties each of them to it.
    m_workSpace = new PWorkSpace(data, this);
    m_undoStack = new QUndoStack(this);
    // Made without a parent, as are the views below; adding them to a layout hands them to the
    // widget that owns the layout, which then deletes them.
    m_undoView = new QUndoView(m_undoStack);
    m_historyTab->layout()->addWidget(m_undoView);

    m_worldViewWidget = new PWorldViewWidget;
    m_groupsViewWidget = new PGroupsViewWidget;
    m_tableViewWidget = new PTableViewWidget;
    m_projectionViewWidget = new PProjectionViewWidget;
    m_soundingViewWidget = new PSoundingViewWidget;
    m_profilingViewWidget = new PProfilingViewWidget;
    m_colorsViewWidget = new PColorsViewWidget;
    m_worldTab->layout()->addWidget(m_worldViewWidget);
    m_groupsTab->layout()->addWidget(m_groupsViewWidget);
    m_tableTab->layout()->addWidget(m_tableViewWidget);
    m_projectionTab->layout()->addWidget(m_projectionViewWidget);
    m_soundingTab->layout()->addWidget(m_soundingViewWidget);
    m_profilingTab->layout()->addWidget(m_profilingViewWidget);
    m_horizontalLayout->addWidget(m_colorsViewWidget);

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("PMainWindow"); });
    // A view on a tab that was hidden missed the changes made meanwhile and catches up when its
    // tab is opened.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &PMainWindow::deliverPending);
    // Queued, so that the data come after the World view's show event has been handled.
    connect(m_worldViewWidget, &PWorldViewWidget::s_shown, this, &PMainWindow::start, Qt::QueuedConnection);
    // A new view has to be added to this list, or it gets no data and its requests go unheard.
    const std::initializer_list<PViewWidget*> views = {
        m_worldViewWidget,    m_groupsViewWidget,    m_tableViewWidget, m_projectionViewWidget,
        m_soundingViewWidget, m_profilingViewWidget, m_colorsViewWidget};
    for (PViewWidget* view : views)
        connectView(view);

    connect(m_saveAction, &QAction::triggered, this, &PMainWindow::save);
    connect(m_saveAsAction, &QAction::triggered, this, &PMainWindow::saveAs);
    connectExports();
    connect(m_undoAction, &QAction::triggered, this, [this] {
        if (m_undoStack->canUndo())
            m_undoStack->undo();
    });
    connect(m_redoAction, &QAction::triggered, this, [this] {
        if (m_undoStack->canRedo())
            m_undoStack->redo();
    });
    // Offered only when there is a step to take back or to repeat, as the menus of other programs do.
    m_undoAction->setEnabled(m_undoStack->canUndo());
    m_redoAction->setEnabled(m_undoStack->canRedo());
    connect(m_undoStack, &QUndoStack::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::canRedoChanged, m_redoAction, &QAction::setEnabled);
    connect(m_resetScopeAction, &QAction::triggered, this, &PMainWindow::on_resetScopeAction);
    connect(m_unmarkAllAction, &QAction::triggered, this, &PMainWindow::on_unmarkAllAction);
    connect(m_filterAction, &QAction::triggered, this, &PMainWindow::on_filterAction);
    connect(m_absoluteAction, &QAction::triggered, this, &PMainWindow::on_absoluteAction);
    connect(m_ipCurvesFilterAction, &QAction::triggered, this, &PMainWindow::on_ipCurvesFilterAction);
    connect(m_optionsAction, &QAction::triggered, this, &PMainWindow::on_optionsAction);

    // Every move through the history changes the data, also a click in the History tab.
    connect(m_undoStack, &QUndoStack::indexChanged, this, [this] { setModified(true); });
}

PMainWindow::~PMainWindow()
{
    // Destroying the stack clears it, which reports a change of index to a window half gone.
    m_undoStack->disconnect(this);
}

const PData& PMainWindow::data() const
{
    // A reference to the present state, not a copy. Pushing a command runs it at once, so the
    // functions below finish collecting keys before they push.
    return m_workSpace->data();
}

void PMainWindow::start()
{
    // Only the first showing of the World view starts the flow; later ones change nothing.
    if (m_started)
        return;
    // Set before anything else, as setModified at the end leaves the window title alone until this
    // is true.
    m_started = true;
    // Connected before the captions are added. Otherwise index 0 would become current unnoticed,
    // and the views would stay empty until the operator picked another target.
    connect(m_targetsComboBox, &QComboBox::currentTextChanged, this,
            [this] { m_workSpace->setTarget(m_targetsComboBox->currentIndex()); });
    // The first caption makes index 0 current, which sends the first data to every view.
    for (const QString& caption : PTargets::targets())
        m_targetsComboBox->addItem(caption);
    // Keeps the bare title as the base for setModified. It is read once, before the file name is
    // added, or the name would pile up with each change.
    m_title = window()->windowTitle();
    setModified(false);
}

void PMainWindow::setModified(bool modified)
{
    // The flag is kept even before start(), while the title waits. For the path a.eri and the
    // title T the caption reads "T (a.eri)", and "T (a.eri*)" once modified.
    m_modified = modified;
    // Our own window, not whichever is active: a dialog just closed or focus elsewhere must not matter.
    if (m_started)
        window()->setWindowTitle(QString("%1 (%2%3)").arg(m_title, m_filePath, modified ? "*" : ""));
}

void PMainWindow::connectView(PViewWidget* view)
{
    // The view is the context of the connection, so deliveries stop when it is destroyed.
    connect(m_workSpace, &PWorkSpace::s_data, view, [this, view] { deliver(view); });
    connect(view, &PViewWidget::s_active, this, &PMainWindow::on_active);
    connect(view, &PViewWidget::s_copy, this, &PMainWindow::on_copy);
    connect(view, &PViewWidget::s_enable, this, &PMainWindow::on_enable);
    connect(view, &PViewWidget::s_mark, this, &PMainWindow::on_mark);
    connect(view, &PViewWidget::s_scope, this, &PMainWindow::on_scope);
    connect(view, &PViewWidget::s_solo, this, &PMainWindow::on_solo);
    connect(view, &PViewWidget::s_signals, this, &PMainWindow::on_signals);
    connect(view, &PViewWidget::s_info, this, &PMainWindow::on_info);
    // Goes directly to the work space: a request for an update is not an edit and leaves the
    // history and the modified mark alone.
    connect(view, &PViewWidget::s_update, m_workSpace, &PWorkSpace::update);
}

// Hidden views are merely noted. As the set holds a view once and the data are fetched at
// delivery, ten changes behind a closed tab cost one setData with the newest state.
void PMainWindow::deliver(PViewWidget* view)
{
    if (view->isVisible()) {
        m_pendingViews.remove(view);
        view->setData(m_workSpace->data());
    } else {
        m_pendingViews.insert(view);
    }
}

void PMainWindow::deliverPending()
{
    // Works on a copy, because deliver() removes views from m_pendingViews during the loop. Views
    // still hidden stay in the set for the next occasion.
    const QSet<PViewWidget*> pending = m_pendingViews;
    for (PViewWidget* view : pending) {
        if (view->isVisible())
            deliver(view);
    }
}

void PMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Children of a hidden window count as invisible, so whatever arrived while it was hidden is
    // handed over now.
    deliverPending();
}

QString PMainWindow::sourceName(QObject* view) const
{
    // The name for the history entry is found by the exact class name of the sender. A renamed
    // view class must be renamed here too, or its entries lose their origin; a null or unknown
    // sender gives an empty name.
    const QByteArray className = view ? QByteArray(view->metaObject()->className()) : QByteArray();
    if (className == "PWorldViewWidget")
        return tr("World");
    if (className == "PGroupsViewWidget")
        return tr("Groups");
    if (className == "PTableViewWidget")
        return tr("Table");
    if (className == "PProjectionViewWidget")
        return tr("Projection");
    if (className == "PSoundingViewWidget")
        return tr("Sounding");
    if (className == "PProfilingViewWidget")
        return tr("Profiling");
    if (className == "PColorsViewWidget")
        return tr("Colors");
    return {};
}

void PMainWindow::on_active(const QSet<quint8>& gxs, bool active)
{
    // sender() is valid just while the slot runs in answer to a signal. Called directly, this slot
    // and its siblings would record an empty source.
    m_undoStack->push(new PActiveCommand(m_workSpace, gxs, active, sourceName(sender())));
}

void PMainWindow::on_enable(const QSet<quint32>& lxs, bool enable)
{
    m_undoStack->push(new PEnableCommand(m_workSpace, lxs, enable, sourceName(sender())));
}

void PMainWindow::on_mark(const QSet<quint32>& lxs, bool mark)
{
    // Keeps the lines whose flag really changes and drops unknown keys. Marking three lines of
    // which one is already marked makes a command for two; if nothing remains, the history gets no
    // entry and the project is not marked as modified.
    QSet<quint32> changed;
    const PData::Lines& lines = data().lxLines();
    for (quint32 lx : lxs) {
        const auto line = lines.constFind(lx);
        if (line != lines.constEnd() && line->isMarked() != mark)
            changed.insert(lx);
    }
    if (!changed.isEmpty())
        m_undoStack->push(new PMarkCommand(m_workSpace, changed, mark, sourceName(sender())));
}

void PMainWindow::on_copy(const QSet<quint32>& lxs)
{
    QString text;
    // An empty selection skips the table and puts an empty text on the clipboard. The test also
    // guards min_element below, whose result could not be dereferenced for an empty set.
    if (!lxs.isEmpty()) {
        QTextStream out(&text);
        // The same table as the spreadsheet file, limited to the selected lines and without the
        // byte order mark, which has no place in pasted text.
        exportExcel(data(), out, POptions::instance()->ipCurve(), &lxs);
        out.flush();
        if (loadGarland()) {
            PGarlandWidget* garland = PGarlandWidget::instance();
            // The set has no order of its own; the drawing is of the line with the smallest key.
            garland->appendGarland(data().lxLines(), *std::min_element(lxs.begin(), lxs.end()));
            garland->show();
        }
    }
    QApplication::clipboard()->setText(text);
}

void PMainWindow::on_scope(const PScope& scope)
{
    m_undoStack->push(new PScopeCommand(m_workSpace, scope, sourceName(sender())));
}

void PMainWindow::on_solo(uchar gx)
{
    // A second solo of the same group would only add an entry to the history.
    if (m_undoStack->canUndo()) {
        // index() is the number of commands in effect, so the last one done sits at index() - 1;
        // canUndo() ensures that this is not negative. Commands that were undone lie beyond it and
        // do not count. With any other command in between, a solo of the same group is pushed
        // again.
        const auto* last = dynamic_cast<const PSoloCommand*>(m_undoStack->command(m_undoStack->index() - 1));
        if (last && last->gx() == gx)
            return;
    }
    m_undoStack->push(new PSoloCommand(m_workSpace, gx, sourceName(sender())));
}

void PMainWindow::on_signals(uint lx)
{
    // Taken as a copy, as are the three signals below, so the dialog does not hang on references
    // into the project while its own event loop runs.
    const PLine line = data().lxLines().value(lx);
    PSignalsDialog dialog(data().sxInputVoltageSignals().value(line.sxInputVoltage()),
                          data().sxOutputCurrentSignals().value(line.sxOutputCurrent()),
                          data().sxOutputVoltageSignals().value(line.sxOutputVoltage()));
    dialog.exec();
}

void PMainWindow::on_info(uchar gx)
{
    // A group's lines share its arrangement; the first one names it. A group without lines has nothing to
    // show.
    const PData::Lines& lines = data().lxLines();
    // The group sits in the top byte of a line key, so group 2 starts at 2 << 24 = 33554432.
    // lowerBound gives the first key from there on, which for a group without lines belongs to a
    // higher group; hence the comparison below. The cast comes before the shift to keep groups
    // from 128 upwards out of the sign bit of an int.
    const auto first = lines.lowerBound(quint32(gx) << 24);
    if (first == lines.cend() || PData::groupOf(first.key()) != gx)
        return;
    PInfoDialog dialog(data().axArrangements().value(first->arrangement()));
    dialog.exec();
}

void PMainWindow::on_resetScopeAction()
{
    // Builds a scope that just encloses the project: bounds of -5 and 20 in x give the position -5
    // and the size 25.
    const PBounds& bounds = data().bounds();
    PScope scope;
    scope.setXSize(bounds.maxX() - bounds.minX());
    scope.setXPosition(bounds.minX());
    scope.setYSize(bounds.maxY() - bounds.minY());
    scope.setYPosition(bounds.minY());
    scope.setZSize(bounds.maxZ() - bounds.minZ());
    scope.setZPosition(bounds.minZ());
    scope.setAngle(0);
    scope.turn(true);
    // A scope that already covers everything would only add an entry without effect to the
    // history.
    if (scope.differs(data().scope()))
        m_undoStack->push(new PScopeCommand(m_workSpace, scope, tr("Menu")));
}

void PMainWindow::on_unmarkAllAction()
{
    // The keys are gathered first and pushed as one command, so a single undo brings all the marks
    // back.
    QSet<quint32> marked;
    const PData::Lines& lines = data().lxLines();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->isMarked())
            marked.insert(line.key());
    }
    if (!marked.isEmpty())
        m_undoStack->push(new PMarkCommand(m_workSpace, marked, false, tr("Menu")));
}

void PMainWindow::on_filterAction()
{
    // One dialog for the life of the window, so that its rules stay as the operator left them.
    if (!m_filterDialog)
        m_filterDialog = std::make_unique<PFilterDialog>();
    // A cancelled dialog leaves both the data and the history as they were.
    if (m_filterDialog->exec() != QDialog::Accepted)
        return;
    m_undoStack->push(new PFilterCommand(m_workSpace, m_filterDialog->filters(), m_filterDialog->andLogic(),
                                         m_filterDialog->remove(), tr("Menu")));
}

void PMainWindow::on_absoluteAction()
{
    if (askYesNo(tr("Absolute resistivity values?")))
        absolute();
}

void PMainWindow::on_ipCurvesFilterAction()
{
    // Asked and then doing nothing, the filter would look broken.
    if (!hasIpCurveToFilter(data())) {
        showMessage(tr("No line shown has an IP curve to filter"));
        return;
    }
    if (askYesNo(tr("Filter IP curves?")))
        filterIpCurves();
}

// Options are not part of the undo history, so no command is pushed. Accepted changes go to the
// views through the work space.
void PMainWindow::on_optionsAction()
{
    POptionsDialog dialog;
    if (dialog.exec() == QDialog::Accepted)
        m_workSpace->update();
}

void PMainWindow::absolute()
{
    QSet<quint32> negative;
    const PData::Lines& lines = data().lxLines();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // Zero and NaN are not below zero and are left out. Without a negative value there is no
        // command, and the project stays unmodified.
        if (isWorkedOn(*line) && line->resistivity() < 0)
            negative.insert(line.key());
    }
    if (!negative.isEmpty())
        m_undoStack->push(new PAbsoluteCommand(m_workSpace, negative, tr("Menu")));
}

void PMainWindow::filterIpCurves()
{
    QSet<quint32> rejected;
    const PData::Lines& lines = data().lxLines();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (!isWorkedOn(*line))
            continue;
        // Lines without a curve, or with a single sample, give false here and stay enabled.
        if (isIpCurveRising(ipCurveOf(data(), *line), line->inputVoltage()))
            rejected.insert(line.key());
    }
    // Rejected lines are disabled, not deleted, through the same command that the views use, so
    // the filter can be undone in one step.
    if (!rejected.isEmpty())
        m_undoStack->push(new PEnableCommand(m_workSpace, rejected, false, tr("Menu")));
}

// The result tells whether the file was written; canClose() relies on it.
bool PMainWindow::save()
{
    return writeProject(m_filePath);
}

void PMainWindow::saveAs()
{
    const std::optional<SaveTarget> target = SaveFlow::askTarget(
        projectsDirectory, bareFileName(m_filePath, eriProjectExtension), eriProjectExtension);
    // Without a chosen target nothing is written. After a successful write the new path becomes
    // the project's own, so the next save goes there.
    if (target)
        writeProject(target->path);
}

bool PMainWindow::canClose()
{
    if (!m_modified)
        return true;
    // Yes lets the window close only if the save succeeded, so a failed write does not lose the
    // changes. No discards them, and any other answer keeps the window open.
    switch (askYesNoCancel(tr("Save current project?"))) {
    case QMessageBox::Yes:
        return save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool PMainWindow::writeProject(const QString& path)
{
    const PData& project = data();
    // The leading :: reaches the free function; the plain name would find this member instead. On
    // failure the path and the modified mark stay as they were, so the project still counts as
    // unsaved.
    if (!SaveFlow::save(path, [&project](const QString& target) { return ::writeProject(target, project); }))
        return false;
    m_filePath = path;
    // Comes after the new path is set, because it rebuilds the window title from m_filePath.
    setModified(false);
    return true;
}

// The common course of all exports: ask for a target, let `write` fill the file, then tell the
// operator what was left out. `write` gets the stream and the name as entered in the dialog, which
// some formats use as a title. `format` must be the one that the writer itself uses, since the
// notes are worked out from it.
void PMainWindow::exportProject(const QString& extension, const Export& write, ProjectFormat format)
{
    const std::optional<SaveTarget> target = SaveFlow::askTarget(exportsDirectory, {}, extension);
    if (!target)
        return;
    const bool saved = SaveFlow::save(target->path, [&](const QString& path) {
        return writeTextFile(path, [&](QTextStream& out) { write(out, target->enteredName); });
    });
    // A failed write ends here, as notes about the contents would speak of a file that does not
    // exist.
    if (!saved)
        return;
    // The same decision that the writer took, so that the note tells what the file really lacks.
    const POptions* options = POptions::instance();
    const ExportContent content = exportContent(data(), format, options->chargeability(), options->ipCurve());
    QStringList notes;
    // Each reason for skipped lines has its own count and its own note, so one export can bring
    // several.
    if (content.unmeasured > 0) {
        notes
            << tr("Lines not written: %1. Their resistivity was not measured, and this format cannot hold a "
                  "value that was not measured.")
                   .arg(content.unmeasured);
    }
    if (content.buried > 0) {
        notes << tr("Lines not written: %1. This format takes electrodes on the surface only, and each of "
                    "these lines has one below it.")
                     .arg(content.buried);
    }
    // Both columns missing is tested first, so that linesLacking is reported in one note rather
    // than once for the chargeability and again for the curve.
    if (content.chargeabilityLeftOut && content.ipCurveLeftOut) {
        notes
            << tr("Lines without chargeability or a whole IP curve: %1. This format cannot hold a value that "
                  "was not measured, so the file was written without chargeability and IP curve and keeps "
                  "every resistivity. Disable these lines and export again to write them for the rest.")
                   .arg(content.linesLacking);
    } else if (content.chargeabilityLeftOut) {
        notes << tr("Lines without chargeability: %1. This format cannot hold a value that was not measured, "
                    "so the file was written without chargeability and keeps every resistivity. Disable "
                    "these lines and export again to write it for the rest.")
                     .arg(content.linesLacking);
    } else if (content.ipCurveLeftOut) {
        notes << tr("Lines without a whole IP curve: %1. This format cannot hold a value that was not "
                    "measured, so the file was written without IP curve and keeps every resistivity. Disable "
                    "these lines and export again to write it for the rest.")
                     .arg(content.linesLacking);
    }
    // Independent of the notes above: here the curves exist but do not fit under common captions.
    if (content.ipSettingsDiffer) {
        notes << tr(
            "The file was written without IP curve: the lines that have one were measured with "
            "different sample rates, pause delays or numbers of pause samples, so their curves do not "
            "share columns. Switch off the groups of the other settings and export again to write it.");
    }
    // All notes go into one message, parted by blank lines; an export without omissions ends
    // silently.
    if (!notes.isEmpty())
        showMessage(notes.join(QStringLiteral("\n\n")));
}

void PMainWindow::connectExports()
{
    // The options are read when the file is written, so a change in the options dialog counts at once.
    auto options = [] { return POptions::instance(); };
    // The two Koralt actions differ in one flag. It is captured by value, as are the helper
    // lambdas, because this function has long returned when an action is triggered.
    auto koralt = [this, options](bool threeD) {
        exportProject(
            bertExtension,
            [this, options, threeD](QTextStream& out, const QString&) {
                exportBert(data(), out, options()->chargeability(), options()->yPositions(), threeD);
            },
            ProjectFormat::Koralt);
    };
    // The inner lambda takes a copy of koralt; a reference to the local variable would dangle at
    // the first click.
    connect(m_koralt2dAction, &QAction::triggered, this, [koralt] { koralt(false); });
    connect(m_koralt3dAction, &QAction::triggered, this, [koralt] { koralt(true); });
    connect(m_ertlabAction, &QAction::triggered, this, [this, options] {
        exportProject(
            dataExtension,
            [this, options](QTextStream& out, const QString&) {
                exportErtlab(data(), out, options()->chargeability());
            },
            ProjectFormat::Ertlab);
    });
    // Takes exportExcelFile, the variant with the byte order mark, where the clipboard copy uses
    // exportExcel. The extension is the same as for the Prosys table, so the format argument alone
    // tells the two apart for the notes.
    connect(m_excelAction, &QAction::triggered, this, [this, options] {
        exportProject(
            csvExtension,
            [this, options](QTextStream& out, const QString&) {
                exportExcelFile(data(), out, options()->ipCurve());
            },
            ProjectFormat::Excel);
    });
    connect(m_prosysAction, &QAction::triggered, this, [this, options] {
        exportProject(
            csvExtension,
            [this, options](QTextStream& out, const QString&) {
                exportProsys(data(), out, options()->chargeability(), options()->ipCurve(),
                             options()->ipWindows());
            },
            ProjectFormat::Prosys);
    });
    // This export and the next one write the entered name into the file as its title; the others
    // ignore that argument.
    connect(m_res2dinvAction, &QAction::triggered, this, [this, options] {
        exportProject(
            datExtension,
            [this, options](QTextStream& out, const QString& title) {
                exportRes2dinv(data(), out, title, options()->chargeability(), options()->yPositions());
            },
            ProjectFormat::Res2dinv);
    });
    connect(m_res3dinvAction, &QAction::triggered, this, [this, options] {
        exportProject(
            datExtension,
            [this, options](QTextStream& out, const QString& title) {
                exportRes3dinv(data(), out, title, options()->chargeability());
            },
            ProjectFormat::Res3dinv);
    });
    // yPositions matters for this format because its rows hold one horizontal coordinate per
    // electrode, and the option decides which one.
    connect(m_zondres2dAction, &QAction::triggered, this, [this, options] {
        exportProject(
            z2dExtension,
            [this, options](QTextStream& out, const QString&) {
                exportZondres2d(data(), out, options()->chargeability(), options()->ipCurve(),
                                options()->ipWindows(), options()->yPositions());
            },
            ProjectFormat::Zondres2d);
    });
}
