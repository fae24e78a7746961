#pragma once
// The folder each kind of file was last chosen in during the run, so that
// the next file dialog for that kind opens there. A kind is named by the
// dialog's first file pattern: "*.src" for program files, "*.prg" for code
// files, "*.mod" for modules.
#include <QString>

// "" before a file of that kind has been chosen.
QString LastFolderFor(const QString& kind);
void RememberFolderFor(const QString& kind, const QString& chosenFile);
void ForgetFileDialogFolders();
