/*
 * Holds a project in m_data and shows one row for each of its groups. The signals of a row lead to
 * renaming, editing or removing; each of these copies the affected container out of m_data,
 * changes the copy and sets it back. Changes to the set of groups rebuild all rows through
 * updateGroups. Every change also sets m_modified, which closeEvent checks and a successful save
 * clears.
 */
#include "processing/ui/project/PEriProjectCentralWidget.h"

#include "core/Brushes.h"
#include "core/Constants.h"
#include "core/Paths.h"
#include "processing/data/PDataMaker.h"
#include "processing/ui/dialogs/PArrangementDialog.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "processing/ui/project/PProjectGroupWidget.h"
#include "widgets/Measures.h"
#include "widgets/SaveFlow.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace {

/// The first line of the group, in key order; none for a group without lines.
const PLine* firstLine(const PData& data, quint8 gx)
{
    const PData::Lines& lines = data.lxLines();
    // The group is the highest byte of a line key, so its lines lie next to each other in the map.
    // For group 3 the search starts at 0x03000000.
    const auto line = lines.lowerBound(quint32(gx) << 24);
    // For a group without lines lowerBound lands on a later group or on the end, hence both
    // checks.
    return line != lines.end() && PData::groupOf(line.key()) == gx ? &*line : nullptr;
}

} // namespace

PEriProjectCentralWidget::PEriProjectCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    styleLabel(m_fileNameLabel, true, false, Qt::AlignLeft | Qt::AlignVCenter, greenBrush.color());
    setUpScrollArea(m_scrollArea, false);
    connect(m_loadEriSessionPushButton, &QPushButton::clicked, this,
            &PEriProjectCentralWidget::s_loadEriSession);
    connect(m_saveEriProjectPushButton, &QPushButton::clicked, this,
            &PEriProjectCentralWidget::saveEriProject);
    connectHelp(m_helpToolButton, this);
}

// Delegates first, because the label and the layout filled here are created by the other
// constructor.
PEriProjectCentralWidget::PEriProjectCentralWidget(const PData& data, const QString& fileName,
                                                   QWidget* parent)
    : PEriProjectCentralWidget(parent)
{
    m_data = data;
    setFileName(fileName);
    updateGroups();
}

void PEriProjectCentralWidget::addEriData(const SEriData& eriData)
{
    QString error;
    // On failure only the message appears; the rows and m_modified stay as they were.
    if (!PDataMaker::make(m_data, eriData, error)) {
        showMessage(error);
        return;
    }
    updateGroups();
    m_modified = true;
}

bool PEriProjectCentralWidget::saveEriProject()
{
    if (m_data.lxLines().isEmpty()) {
        showMessage(tr("Can not save empty project"));
        return false;
    }
    // All questions come before the recomputation, so an operator who declines has not waited for
    // it.
    const std::optional<SaveTarget> target = SaveFlow::askTarget(
        projectsDirectory, bareFileName(m_fileNameLabel->text(), eriProjectExtension), eriProjectExtension);
    if (!target)
        return false;
    // The same questions and answers as every other save, with the recomputation between them.
    if (QFileInfo::exists(target->path) && !askYesNo(SaveFlow::tr("Overwrite existing file?")))
        return false;
    PDataThreadDialog recomputation(m_data);
    if (recomputation.exec() != QDialog::Accepted)
        return false;
    // The recomputed project is what gets written; m_data is not replaced by it. The file name and
    // m_modified change only after the write succeeded, so a failed save still leads to the
    // question on closing.
    if (!succeededOrShown(writeProject(target->path, recomputation.data())))
        return false;
    showMessage(SaveFlow::tr("File saved"));
    setFileName(target->path);
    m_modified = false;
    return true;
}

void PEriProjectCentralWidget::closeEvent(QCloseEvent* event)
{
    bool leave = !m_modified;
    if (!leave) {
        switch (askYesNoCancel(tr("Save current project?"))) {
        case QMessageBox::Yes:
            // A save that was cancelled or failed returns false, which keeps the project open
            // instead of dropping the changes.
            leave = saveEriProject();
            break;
        case QMessageBox::No:
            leave = true;
            break;
        // Cancel, or closing the question, leaves the project open.
        default:
            break;
        }
    }
    if (leave)
        CentralWidget::closeEvent(event);
    // The main window removes the screen on s_centralWidgetClosed; the close itself never hides it.
    event->ignore();
}

void PEriProjectCentralWidget::setFileName(const QString& fileName)
{
    m_fileNameLabel->setText(fileName);
    // Keeps the label wide enough for the whole name.
    m_fileNameLabel->setMinimumWidth(textWidth(fileName));
}

void PEriProjectCentralWidget::updateGroups()
{
    // Later: this may run inside a row's own signal.
    for (PProjectGroupWidget* row : qAsConst(m_projectGroupWidgets)) {
        // A row waiting for its deletion must not call back into this widget, so its connections
        // are cut at once.
        row->disconnect();
        row->deleteLater();
    }
    m_projectGroupWidgets.clear();
    const PData::Groups& groups = m_data.gxGroupsNamesActives();
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        auto* row = new PProjectGroupWidget(group.key(), group->first);
        // The lambdas capture the row itself, not its values, so the handlers read its current
        // name when the signal arrives.
        connect(row, &PProjectGroupWidget::s_rename, this, [this, row] { renameGroup(row); });
        connect(row, &PProjectGroupWidget::s_arrangement, this, [this, row] { editArrangement(row); });
        connect(row, &PProjectGroupWidget::s_remove, this, [this, row] { removeGroup(row); });
        m_verticalLayout->addWidget(row);
        m_projectGroupWidgets.append(row);
    }
}

// Marks the rows of all groups with at least one line that uses arrangement ax.
void PEriProjectCentralWidget::highlightGroups(quint8 ax)
{
    for (PProjectGroupWidget* row : qAsConst(m_projectGroupWidgets)) {
        const PData::Lines& lines = m_data.lxLines();
        for (auto line = lines.lowerBound(quint32(row->gx()) << 24);
             line != lines.end() && PData::groupOf(line.key()) == row->gx(); ++line) {
            if (line->arrangement() == ax) {
                row->highlight();
                // One matching line settles the group. This leaves the inner loop only; the next
                // row is still checked.
                break;
            }
        }
    }
}

// The rows are not rebuilt, because the new name comes from the row, which already has it.
void PEriProjectCentralWidget::renameGroup(const PProjectGroupWidget* row)
{
    PData::Groups groups = m_data.gxGroupsNamesActives();
    groups[row->gx()].first = row->name();
    m_data.setGxGroupsNamesActives(groups);
    m_modified = true;
}

void PEriProjectCentralWidget::editArrangement(const PProjectGroupWidget* row)
{
    // The first line stands for the whole group here: its arrangement is the one that gets edited.
    // A group without lines has none, so nothing happens.
    const PLine* line = firstLine(m_data, row->gx());
    if (!line)
        return;
    const quint8 ax = line->arrangement();
    PData::Arrangements arrangements = m_data.axArrangements();
    // A reference into the local copy: m_data stays untouched until setAxArrangements, so leaving
    // early changes nothing.
    PArrangement& arrangement = arrangements[ax];
    PArrangementDialog dialog(arrangement.hubsElectrodesPositions());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PArrangement::Positions positions = dialog.hubsElectrodesPositions();
    // Accepting the dialog without a change does not mark the project as modified.
    if (positions == arrangement.hubsElectrodesPositions())
        return;
    arrangement.setHubsElectrodesPositions(positions);
    m_data.setAxArrangements(arrangements);
    // Lines refer to an arrangement by its number, so the new positions apply to every group that
    // shares it. The highlight shows the operator which groups those are.
    highlightGroups(ax);
    m_modified = true;
}

// Removes the group entry first, then its lines, then the arrangements that no remaining line
// uses, and finally rebuilds the rows.
void PEriProjectCentralWidget::removeGroup(const PProjectGroupWidget* row)
{
    if (!askYesNo(QString("%1 \"%2\"?").arg(tr("Remove"), row->name())))
        return;
    const quint8 gx = row->gx();
    PData::Groups groups = m_data.gxGroupsNamesActives();
    groups.remove(gx);
    m_data.setGxGroupsNamesActives(groups);

    PData::Lines lines = m_data.lxLines();
    QSet<quint8> used;
    // erase() returns the next iterator, so the loop advances by itself only when a line is kept.
    for (auto line = lines.begin(); line != lines.end();) {
        if (PData::groupOf(line.key()) == gx) {
            line = lines.erase(line);
        } else {
            // Gathers the arrangements of the remaining lines while the others are removed, which
            // saves a second pass.
            used.insert(line->arrangement());
            ++line;
        }
    }
    m_data.setLxLines(lines);
    // An arrangement goes with the last group that used it; signals stay, since new keys count from the size.
    PData::Arrangements arrangements = m_data.axArrangements();
    // If groups 1 and 2 share arrangement 0 and group 3 uses arrangement 1, removing group 1 keeps
    // both, while removing group 3 drops arrangement 1.
    for (auto arrangement = arrangements.begin(); arrangement != arrangements.end();) {
        if (used.contains(arrangement.key()))
            ++arrangement;
        else
            arrangement = arrangements.erase(arrangement);
    }
    m_data.setAxArrangements(arrangements);
    // The row that sent the signal is among those replaced. It stays valid until control returns
    // to the event loop, because updateGroups deletes it with deleteLater.
    updateGroups();
    m_modified = true;
}
