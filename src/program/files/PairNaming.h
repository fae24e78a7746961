#pragma once
// The names of the two files of a program. The program file's extension is
// "SRC" and the code file beside it has the same name with "PRG"; both keep
// the case of the extension they come from (a lower-case one gives "src" and
// "prg", any other "SRC" and "PRG"), so that on a case-sensitive file system
// a pair stays one pair. The file name is the part of the path after its
// last "/"; its extension the part after the file name's last ".".
#include <QString>

// The program file for a name chosen in the save dialog: ".SRC" appended to
// a file name without a ".", else its extension replaced.
QString ProgramFilePathFor(const QString& chosen);

// The code file beside a program file.
QString CodeFilePathFor(const QString& programPath);

// Open takes a path as a program file when it holds ".SRC" or ".src" (these
// two cases only, anywhere in the path).
bool NamesProgramFile(const QString& path);
