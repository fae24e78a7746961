#pragma once
// The file dialogs of the teach windows, through the tool's file dialog:
// teach data files (*.DAT) to save and load, module files (*.MOD) to save.
// A name to write that has no extension gets the kind's.
#include <QString>

class QWidget;

// The file routine's step of both teach windows: its mode (what the chosen
// file is for), then the name asked for, which becomes `DialogPath`; "" when
// cancelled.
enum class TeachFileUse { WriteData = 1, ReadData = 2, WriteModule = 3 };
QString ChooseTeachFile(QWidget* owner, TeachFileUse use);
