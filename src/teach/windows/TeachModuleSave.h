#pragma once
// Both teach windows' module save: the generated module shown in the
// window's code box, the module file's name asked for, and the box's code
// written to that file.
#include <QString>

#include <optional>

class QPlainTextEdit;
class QWidget;

// Shows `code` in `box` as lines and asks for the module file's name, which
// becomes `DialogPath`. "" when there is no motion to make a module of (the
// message is shown) or the user cancels.
QString ShowModuleAndChooseFile(QWidget* owner, QPlainTextEdit* box, const std::optional<QString>& code);

// Writes the box's lines, with CR LF, to the module file; a file that cannot
// be written is reported.
void WriteModuleFromBox(const QString& path, const QPlainTextEdit* box);
