#pragma once

#include "processing/data/PData.h"
#include "ui_PMainWindow.h"

#include <QMainWindow>

#include <functional>
#include <memory>

enum class ProjectFormat;

class PColorsViewWidget;
class PFilterDialog;
class PGroupsViewWidget;
class PProfilingViewWidget;
class PProjectionViewWidget;
class PSoundingViewWidget;
class PTableViewWidget;
class PWorldViewWidget;
class PViewWidget;
class PWorkSpace;
class QTextStream;
class QUndoStack;
class QUndoView;

/// The processing window: the views of one project's working copy, the undo history of its edits, saving and
/// the exports. Views only ask; every edit is a command on the undo stack, and every change of the working
/// copy reaches all views at once. The views get their first data when the World view is first shown; a view
/// on a hidden tab gets the latest data when its tab is shown, so that an edit redraws only what is seen.
///
/// The window is marked modified by every move of the history, also one made in the History tab, and
/// unmarked only by a successful save.
class PMainWindow : public QMainWindow, private Ui::PMainWindow
{
    Q_OBJECT

public:
    PMainWindow(const QString& filePath, const PData& data, QWidget* parent = nullptr);
    ~PMainWindow() override;

    const PData& data() const;
    const QString& filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }

    /// Asks to save unsaved changes; true when the screen may be left.
    bool canClose();

    bool save();
    void saveAs();

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Export = std::function<void(QTextStream& out, const QString& title)>;
    void setModified(bool modified);
    void connectView(PViewWidget* view);
    /// Now when the view is on the screen, else when it comes back.
    void deliver(PViewWidget* view);
    void deliverPending();
    QString sourceName(QObject* view) const;
    void start();

    void on_active(const QSet<quint8>& gxs, bool active);
    void on_enable(const QSet<quint32>& lxs, bool enable);
    void on_mark(const QSet<quint32>& lxs, bool mark);
    void on_copy(const QSet<quint32>& lxs);
    void on_scope(const PScope& scope);
    void on_solo(uchar gx);
    void on_signals(uint lx);
    void on_info(uchar gx);
    void on_resetScopeAction();
    void on_unmarkAllAction();
    void on_filterAction();
    void on_absoluteAction();
    void on_ipCurvesFilterAction();
    void on_optionsAction();

    void absolute();
    void filterIpCurves();

    bool writeProject(const QString& path);
    /// `surfaceLinesOnly` for a format that cannot take a buried electrode: the operator is told how many
    /// lines stayed out, so that "File saved" does not pass a partial file off as whole.
    void exportProject(const QString& extension, const Export& write, ProjectFormat format);
    void connectExports();

    QString m_filePath;
    QString m_title;
    bool m_modified = false;
    bool m_started = false;
    PWorkSpace* m_workSpace;
    QUndoStack* m_undoStack;
    QUndoView* m_undoView;
    PWorldViewWidget* m_worldViewWidget;
    PGroupsViewWidget* m_groupsViewWidget;
    PTableViewWidget* m_tableViewWidget;
    PProjectionViewWidget* m_projectionViewWidget;
    PSoundingViewWidget* m_soundingViewWidget;
    PProfilingViewWidget* m_profilingViewWidget;
    PColorsViewWidget* m_colorsViewWidget;
    std::unique_ptr<PFilterDialog> m_filterDialog;
    QSet<PViewWidget*> m_pendingViews; ///< Hidden since the data last changed.
};
