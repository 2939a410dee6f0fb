#pragma once

#include "ui_PMainWindowCentralWidget.h"
#include "widgets/CentralWidget.h"

class PData;
class PMainWindow;

/// The screen that holds the processing window. It is left only when the window allows it, after asking
/// about unsaved changes.
class PMainWindowCentralWidget : public CentralWidget, private Ui::PMainWindowCentralWidget
{
    Q_OBJECT

public:
    PMainWindowCentralWidget(const QString& filePath, const PData& data, QWidget* parent = nullptr);

    PMainWindow* mainWindow() const { return m_mainWindow; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PMainWindow* m_mainWindow;
};
