#pragma once

#include "link/protocol/SReportListener.h"
#include "ui_SInitializeHelpWidget.h"

#include <QWidget>

/// Prepares the instrument for a new connection, once, as soon as the event loop runs after it was built:
/// the main unit alone, and the program's language. The answers need no handling: until the instrument has
/// accepted the one hub, measurements wait for it (see STaskManager); a failure shows in the error dialog.
class SInitializeHelpWidget : public QWidget, public SReportListener, private Ui::SInitializeHelpWidget
{
    Q_OBJECT

public:
    explicit SInitializeHelpWidget(QWidget* parent = nullptr);

    void initialize();
};
