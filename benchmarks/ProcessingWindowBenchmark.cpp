/*
 * Drives the real window by hand, without a running event loop: the widgets are found by object
 * name, waitForData() pumps events until the project has arrived, and repaint() forces the drawing
 * into the timed section. ItemTableFill gives the figure to compare with, a table that holds one
 * item for each cell. ProcessingOpen times the window from construction to destruction, while
 * ProcessingEdit opens it once and times only the edits.
 */
#include "processing/ui/PMainWindow.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/Projects.h"
#include "processing/ui/views/PTableViewWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

// The processing window against a plain item table of the same size: opening a project and drawing every
// tab once, and an edit from the table with its undo, each redrawn.

namespace {

constexpr int attributeCount = 39;

/// Lines spread over a square of 100 m, all inside the scope.
PData largeProject(int lines)
{
    PData data = sampleProject(lines / 2);
    // The lines are changed in a copy, which reaches the project only through setLxLines() below.
    PData::Lines all = data.lxLines();
    int i = 0;
    for (PLine& line : all) {
        line.setFocus({float(i % 100), float(i / 100 % 100), float(i % 7)});
        line.setResistivity(float(1 + i % 1000));
        ++i;
    }
    data.setLxLines(all);
    PBounds bounds;
    bounds.setX(-1, 101);
    bounds.setY(-1, 101);
    bounds.setZ(0, 8);
    data.setBounds(bounds);
    PScope scope;
    // From -1 a size of 102 reaches 101, so the scope covers the same square as the bounds.
    scope.setXSize(102);
    scope.setYSize(102);
    scope.setZSize(8);
    scope.setXPosition(-1);
    scope.setYPosition(-1);
    scope.setZPosition(0);
    scope.setAngle(0);
    data.setScope(scope);
    return data;
}

void drawEveryTab(QWidget& screen)
{
    auto* tabs = screen.findChild<QTabWidget*>("m_tabWidget");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // repaint() draws at once, whereas update() would only queue a request that may be merged
        // with others.
        screen.repaint();
        QCoreApplication::processEvents();
    }
    tabs->setCurrentIndex(0);
}

void waitForData(const PMainWindow& window)
{
    // The first entry in the targets list is the sign that the data has arrived. WaitForMoreEvents
    // sleeps until an event comes instead of spinning.
    while (window.findChild<QComboBox*>("m_targetsComboBox")->count() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void ItemTableFill(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        QTableWidget table(rows, attributeCount);
        table.resize(1024, 600);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < attributeCount; ++column) {
                auto* item = new QTableWidgetItem;
                item->setData(Qt::DisplayRole, double(row) * 0.001 + column);
                // The table takes ownership of the item and deletes it at the end of the pass, so
                // that cost is timed too.
                table.setItem(row, column, item);
            }
        }
        table.show();
        table.repaint();
        QCoreApplication::processEvents();
    }
}

void ProcessingOpen(benchmark::State& state)
{
    const PData data = largeProject(int(state.range(0)));
    for (auto _ : state) {
        PMainWindowCentralWidget screen("./projects/Large.eripro", data);
        screen.resize(1024, 600);
        screen.show();
        waitForData(*screen.mainWindow());
        drawEveryTab(screen);
    }
}

void ProcessingEdit(benchmark::State& state)
{
    PMainWindowCentralWidget screen("./projects/Large.eripro", largeProject(int(state.range(0))));
    screen.resize(1024, 600);
    screen.show();
    waitForData(*screen.mainWindow());
    auto* tabs = screen.findChild<QTabWidget*>("m_tabWidget");
    tabs->setCurrentWidget(screen.findChild<QWidget*>("m_tableTab"));
    auto* view = screen.findChild<QTableView*>("m_tableWidget");
    auto* table = screen.findChild<PTableViewWidget*>();
    QAction* disable = nullptr;
    for (QAction* action : table->findChild<QMenu*>()->actions()) {
        // The menu's action is recognised by its visible text, so this must change together with
        // the label.
        if (action->text() == "Disable")
            disable = action;
    }
    QAction* undo = screen.findChild<QAction*>("m_undoAction");
    for (auto _ : state) {
        // Selects the first 100 rows; the Rows flag widens the range in column 0 to whole rows.
        view->selectionModel()->select(
            QItemSelection(view->model()->index(0, 0), view->model()->index(99, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        disable->trigger();
        screen.repaint();
        // The undo takes back the edit, so the next pass starts from the same project.
        undo->trigger();
        screen.repaint();
    }
}

} // namespace

BENCHMARK(ItemTableFill)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ProcessingOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ProcessingEdit)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
