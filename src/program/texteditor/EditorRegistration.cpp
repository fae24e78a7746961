/*
 * Registers everything by name or loader id, so the registries reach the editor through function
 * pointers and lambdas. The toolbar actions look the window up at the moment of the call.
 */
#include "program/texteditor/EditorRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "program/editor/ProgActions.h"
#include "program/model/KindRegistry.h"
#include "program/texteditor/ImportCommands.h"
#include "program/texteditor/frmEditor.h"

void RegisterTextEditor()
{
    const QString editor = QStringLiteral("frmEditor");
    RegisterWindow(editor, &frmEditor::Show);
    RegisterWindowAction(editor, QStringLiteral("fileSaveAs_Click"), [] {
        // Loaded, not Get: a toolbar command must not create an editor, so without an open one it
        // does nothing.
        if (frmEditor* window = frmEditor::Loaded())
            window->fileSaveAs_Click();
    });
    RegisterWindowAction(editor, QStringLiteral("fileopen_Click"), [] {
        if (frmEditor* window = frmEditor::Loaded())
            window->fileopen_Click();
    });
    const QString program = QStringLiteral("frmProg");
    RegisterWindowAction(program, ProgAction::ImportModule, &ImportModule);
    RegisterWindowAction(program, ProgAction::ImportProgram, &ImportProgram);
    Kinds().registerLoader(LoaderId::LoadEditor, &LoadEditor);
    Kinds().registerLoader(LoaderId::LoadEditor_prg, &LoadEditor_prg);
}
