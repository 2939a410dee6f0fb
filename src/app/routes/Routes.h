#pragma once

class MainWindow;
class SSessionMenuCentralWidget;

// Each of these opens the first screen of a branch and gives it its routes.

void openWelcome(MainWindow& window);
void openUpdate(MainWindow& window);
void openSearch(MainWindow& window);
void openDesignMenu(MainWindow& window);
void openProcessing(MainWindow& window);

class SEriData;

/// A just-measured session straight into the processing window, which returns to the current screen.
void openQuickProcessing(MainWindow& window, const SEriData& eriData);
/// Gives the session menu the routes to the profiling, sounding and self-potential sessions.
void routeProfileSessions(MainWindow& window, SSessionMenuCentralWidget* menu);
/// Measuring with electrodes of unknown grounding is the operator's choice: true when the last electrode
/// test has results, or when the operator goes on without.
bool electrodesTestedOrAccepted();
