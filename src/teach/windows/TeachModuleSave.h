#pragma once
// The first half of both teach windows' module save: the generated module
// shown in the window's code box, and the module file's name asked for.
#include <QString>

#include <optional>

class QPlainTextEdit;
class QWidget;

// Shows `code` in `box` as lines and asks for the module file's name, which
// becomes `DialogPath`. "" when there is no motion to make a module of (the
// message is shown) or the user cancels.
QString ShowModuleAndChooseFile(QWidget* owner, QPlainTextEdit* box, const std::optional<QString>& code);
