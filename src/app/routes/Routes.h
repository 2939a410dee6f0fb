#pragma once

class MainWindow;

// Each of these opens the first screen of a branch and gives it its routes.

void openWelcome(MainWindow& window);
void openUpdate(MainWindow& window);
void openSearch(MainWindow& window);
