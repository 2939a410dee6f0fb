#pragma once

#include "session/tools/SHiddenSettings.h"
#include "ui_SServiceTestCentralWidget.h"
#include "widgets/CentralWidget.h"

/// Base of the three service test screens. The contact grids and the limits of these tests are not known to
/// this program, so a screen says that its test is not available and sends nothing: a guessed contact pair or
/// voltage could damage the instrument.
class SServiceTestCentralWidget : public CentralWidget, private Ui::SServiceTestCentralWidget
{
    Q_OBJECT

public:
    const SHiddenSettings& hiddenSettings() const { return m_hiddenSettings; }

protected:
    /// `title` is translated.
    SServiceTestCentralWidget(const QString& title, const SHiddenSettings& hiddenSettings, QWidget* parent);

private:
    SHiddenSettings m_hiddenSettings;
};

class SInsulationCentralWidget : public SServiceTestCentralWidget
{
    Q_OBJECT

public:
    explicit SInsulationCentralWidget(const SHiddenSettings& hiddenSettings, QWidget* parent = nullptr);
};

class SConnectorsCentralWidget : public SServiceTestCentralWidget
{
    Q_OBJECT

public:
    explicit SConnectorsCentralWidget(const SHiddenSettings& hiddenSettings, QWidget* parent = nullptr);
};

class SOutputsCentralWidget : public SServiceTestCentralWidget
{
    Q_OBJECT

public:
    explicit SOutputsCentralWidget(const SHiddenSettings& hiddenSettings, QWidget* parent = nullptr);
};
