#pragma once

class MainWindow;

// Each of these opens the first screen of a branch and gives it its routes.

void openWelcome(MainWindow& window);
void openUpdate(MainWindow& window);
void openSearch(MainWindow& window);
void openDesignMenu(MainWindow& window);
void openProcessing(MainWindow& window);

class SEriData;

/// A just-measured session straight into the processing window, which returns to the current screen.
void openQuickProcessing(MainWindow& window, const SEriData& eriData);
