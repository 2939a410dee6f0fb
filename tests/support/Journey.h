#pragma once

#include "app/MainWindow.h"
#include "support/Operator.h"

#include <gtest/gtest.h>

/// Drives the real main window by clicks, as an operator would. Starts on the welcome screen.
class Journey : public testing::Test
{
protected:
    Journey();

    QWidget& screen() const { return *window.currentScreen(); }

    /// The class of the current screen.
    QString screenName() const;

    /// Waits for a screen of that class to become the current one.
    [[nodiscard]] bool reaches(const QString& screenName) const;

    /// Clicks a button of the current screen.
    void press(const QString& buttonName);

    /// Brings up the tab page of that object name.
    void showTab(const QString& pageName);

    /// Presses the window's close button.
    void goBack();

    /// From the design menu to a new template of `model` with one configured Dipole-Dipole unit, on the
    /// template screen. A fatal failure when a screen does not come: call it in ASSERT_NO_FATAL_FAILURE.
    void makeTemplate(const QString& model);

    /// The same as the README's tour makes it: Dunel, 32 electrodes 1 m apart, one Dipole-Dipole unit with
    /// the cells spacing 1 / levels 1 to 3 and spacing 2 / level 1 picked by clicks (56 steps).
    void makeTourTemplate();

    Operator user;
    MainWindow window;

private:
    /// A new template of `model` (with that electrode count and typed spacing, where given) and one
    /// Dipole-Dipole unit without cells, on the template screen.
    void addDipoleDipoleUnit(const QString& model, const QString& electrodes, const QString& spacing);
};
