#pragma once
// The files the editor reads and writes, as Latin-1 bytes: code files (*.PRG,
// *.DXF or any text file), one controller line per file line, and the module
// files of the teach windows (*.MOD), three quoted items: the header
// "@Teach Mode Program Code", the path the module was written to, the code.
#include <QByteArray>
#include <QString>

#include <optional>

// The lines of a code file's text joined by CR LF, without a final CR LF; a
// line ends at CR LF, CR or LF. Nothing when a line is longer than
// kLongestFileLine characters (core/text/LineBound.h).
std::optional<QString> CodeFileText(const QString& fileText);

// The text of the code file (see CodeFileText); false, leaving `text` alone,
// when it cannot be read or holds a longer line than the bound.
bool ReadCodeFile(const QString& path, QString& text);

// Writes the text followed by CR LF as the whole file; false when that failed,
// the old file then being left whole.
bool WriteCodeFile(const QString& path, const QString& text);

struct ModuleFileRead {
    enum class Result { Read, Unreadable, CannotOpen };
    Result result = Result::CannotOpen;
    QString code;  // the module's code when read
};

// A module file's bytes taken apart: Unreadable when the first item is not
// the header, when they end before the third item, or when a line of the
// code is longer than kLongestFileLine characters.
ModuleFileRead ModuleFileOf(const QByteArray& bytes);
// Reads a module file (see ModuleFileOf); CannotOpen when it cannot be opened.
ModuleFileRead ReadModuleFile(const QString& path);

// The module file the teach windows write: the header, the path itself and
// the code (which holds no double quote), each a quoted item ended by CR LF.
QByteArray ModuleFileBytes(const QString& path, const QString& code);
// Writes it as the whole file through QSaveFile; false when that failed, the
// old file then being left whole.
bool WriteModuleFile(const QString& path, const QString& code);
