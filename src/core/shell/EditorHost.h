#pragma once
// What the instruction dialogs need of the program window, without knowing
// it: the window they belong to, the program they edit and the editor's
// steps when one of them closes. The program window installs itself while it
// is open.
class ProgramModel;
class QWidget;

class EditorHost {
public:
    // The window the dialogs are children of.
    virtual QWidget* EditorWindow() = 0;
    virtual ProgramModel& EditorModel() = 0;
    // The common unload of an instruction dialog: the program window is
    // enabled and brought forward, the modes are cleared.
    virtual void InstructionDialogUnloaded() = 0;

protected:
    ~EditorHost() = default;
};

// nullptr takes it away again; a host takes away only itself.
void SetEditorHost(EditorHost* host);
void RemoveEditorHost(EditorHost* host);
// The open program window, or nullptr.
EditorHost* Editor();
