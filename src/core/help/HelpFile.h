#pragma once
// Where the help file is: the help folder beside the executable, then the
// installed data folder ($XDG_DATA_DIRS/kestrane-vxl/help/).
#include <QString>

// File name of the help file inside its help folder.
inline constexpr const char* HelpFileName = "kestrane-vxl-help.html";

// The help file found, or the path beside the executable when there is none
// (the viewer then says it is missing).
QString LocateHelpFile();

// Makes LocateHelpFile() return this path (tests point it at the source copy);
// an empty path restores the search.
void SetHelpFileOverride(const QString& path);
