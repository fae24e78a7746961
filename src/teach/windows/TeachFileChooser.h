#pragma once
// The file dialogs of the teach windows: teach data files (*.DAT) to save
// and load, module files (*.MOD) to save. A name to write that has no
// extension gets the kind's. The tool uses Qt's QFileDialog; tests put a
// double in its place.
#include <QString>

class QWidget;

enum class TeachFileKind { Data, Module };

class TeachFileChooser {
public:
    virtual ~TeachFileChooser() = default;
    // A name to write, asking before an existing file is replaced and taking
    // only existing folders; "" when cancelled.
    virtual QString saveFileName(QWidget* parent, TeachFileKind kind) = 0;
    // An existing data file (or any file); "" when cancelled.
    virtual QString openFileName(QWidget* parent) = 0;
};

TeachFileChooser& TeachFiles();
// Puts `chooser` in place (not owned); nullptr gives the Qt dialogs back.
void SetTeachFileChooser(TeachFileChooser* chooser);

// The file routine's step of both teach windows: its mode (what the chosen
// file is for), then the name asked for, which becomes `DialogPath`; "" when
// cancelled.
enum class TeachFileUse { WriteData = 1, ReadData = 2, WriteModule = 3 };
QString ChooseTeachFile(QWidget* owner, TeachFileUse use);

// The name with ".dat" or ".mod" added when it has no extension.
QString WithTeachExtension(const QString& name, TeachFileKind kind);
