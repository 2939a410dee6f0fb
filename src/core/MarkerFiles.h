#pragma once

// Files in the working directory that switch on service behaviour. Each is looked at once per run.

/// "./hidden": windows open maximised and the session menu goes straight on to the service menu.
bool isHiddenMode();

/// "./toolboard": the engineering tools are open without the access code.
bool isToolBoardMode();

/// Reads the three numbers of "./garland.txt", which shape the text drawing of the cable. True when read.
bool loadGarland();

// Each is at least 1.
int garlandCellCount();
int garlandCellWidth();  ///< Characters per cell.
int garlandCellLength(); ///< Metres per cell.
