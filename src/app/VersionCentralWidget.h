#pragma once

#include "widgets/CentralWidget.h"

/// Shows the built-in version page.
class VersionCentralWidget : public CentralWidget
{
    Q_OBJECT

public:
    explicit VersionCentralWidget(QWidget* parent = nullptr);
};
