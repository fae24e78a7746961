#pragma once
// What a family's registration gives the registries: the palette's
// opener of a dialog and the kind registry's form of a loader.
#include "core/shell/EditorHost.h"
#include "core/shell/WindowRegistry.h"
#include "instructions/common/InstructionDialog.h"
#include "program/model/KindRegistry.h"

// The palette opens a dialog on the program of the program window.
template <class Dialog>
WindowOpener fromPalette()
{
    return []() -> QWidget* {
        EditorHost* editor = Editor();
        if (!editor)
            return nullptr;
        Dialog* dialog = Dialog::Get(editor->EditorModel());
        ShowInstructionDialog(dialog);
        return dialog;
    };
}

template <void (*load)(ProgramModel&, const QString&)>
Loader loader()
{
    return [](ProgramModel& model, const QString& Temp, qint16) { load(model, Temp); };
}
