#pragma once

class QApplication;

/// Makes the data directories and example files that are missing and applies the look of the current
/// settings. Safe to repeat; what cannot be made is passed over.
void setUpApplication(QApplication* application);
