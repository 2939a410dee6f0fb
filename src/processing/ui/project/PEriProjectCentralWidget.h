#pragma once

#include "processing/data/PData.h"
#include "ui_PEriProjectCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QList>

class PProjectGroupWidget;
class SEriData;

/// Composes an ERI project from measured sessions: its groups can be renamed, their arrangement edited or
/// the group removed, and the project is saved recomputed. The screen keeps the project as composed; only
/// the file gets the recomputed one. It asks before unsaved changes are dropped.
class PEriProjectCentralWidget : public CentralWidget, private Ui::PEriProjectCentralWidget
{
    Q_OBJECT

public:
    /// A new, empty project.
    explicit PEriProjectCentralWidget(QWidget* parent = nullptr);
    /// A project read from a file; `fileName` is shown.
    PEriProjectCentralWidget(const PData& data, const QString& fileName, QWidget* parent = nullptr);

    const PData& data() const { return m_data; }
    bool isModified() const { return m_modified; }

    /// Adds one session as a new arrangement with its groups; a refusal is shown.
    void addEriData(const SEriData& eriData);

    /// True when the recomputed project was written.
    bool saveEriProject();

signals:
    void s_loadEriSession();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setFileName(const QString& fileName);
    void updateGroups();
    void highlightGroups(quint8 ax);

    void renameGroup(const PProjectGroupWidget* row);
    void editArrangement(const PProjectGroupWidget* row);
    void removeGroup(const PProjectGroupWidget* row);

    bool m_modified = false;
    PData m_data;
    QList<PProjectGroupWidget*> m_projectGroupWidgets;
};
