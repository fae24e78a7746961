#pragma once
// The names the editor takes from file paths: the name part that the name box
// and the import rows show, the extension a code file gets when it has none,
// and the names that may stand in a program-list row. Paths separate their
// folders with "/", and only the file's own name (after the last "/") is
// looked at, so a dot in a folder name plays no part.
#include <QString>

// The file's own name: the text after the last "/" of the path.
QString FileNameOf(const QString& path);

// The name part of a file: the file's own name up to `upperExt` (".PRG"),
// or to `lowerExt` (".prg") when it has no `upperExt`, of a longer name only
// its last 30 characters. A file named with neither extension gives its name
// without its last extension ("shape.dxf" gives "shape").
QString NamePart(const QString& path, const QString& upperExt, const QString& lowerExt);

// The path a code file is written to: ".PRG" appended when the file's own
// name holds no ".".
QString CodeFilePath(const QString& path);

// Whether the name may enter a program-list row: it holds no "#" (row title),
// "~" (continuation row), "|" or ". " (the clipboard's row split), no double
// quote or brace (the program file's items and prompts) and no control
// character.
bool ImportNameAllowed(const QString& name);
