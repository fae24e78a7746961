#pragma once
// The user's configuration folder, which holds every file the original kept on
// drive C: $XDG_CONFIG_HOME/kestrane-vxl/ (by default ~/.config/kestrane-vxl/).
#include <QString>

// The folder, created when missing.
QString ConfigFolder();

// Full path of a file in that folder, for example ConfigFilePath("SERIAL.VXL").
QString ConfigFilePath(const QString& fileName);
