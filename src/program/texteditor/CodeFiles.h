#pragma once
// The files the editor reads and writes, as Latin-1 bytes: code files (*.PRG,
// *.DXF or any text file), one controller line per file line, and the module
// files of the teach windows (*.MOD), three quoted items: the header
// "@Teach Mode Program Code", the path the module was written to, the code.
#include <QString>

// The lines of the file joined by CR LF, without a final CR LF; a line ends
// at CR LF, CR or LF. False, leaving `text` alone, when it cannot be read.
bool ReadCodeFile(const QString& path, QString& text);

// Writes the text followed by CR LF as the whole file; false when that failed,
// the old file then being left whole.
bool WriteCodeFile(const QString& path, const QString& text);

struct ModuleFileRead {
    enum class Result { Read, Unreadable, CannotOpen };
    Result result = Result::CannotOpen;
    QString code;  // the module's code when read
};

// Reads a module file; Unreadable when its first item is not the header or it
// ends before the third item.
ModuleFileRead ReadModuleFile(const QString& path);
