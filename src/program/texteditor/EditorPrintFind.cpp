// The editor's "&Print ..." and "&Find".
#include "program/find/frmProgFind.h"
#include "program/texteditor/EditorPrinting.h"
#include "program/texteditor/frmEditor.h"

void frmEditor::btnPrint_Click()
{
    // Done first, so that the paper shows the same upper-case text as the box.
    upperCaseText();
    PrintEditorText(this, windowTitle(), text());
}

void frmEditor::editFind_Click()
{
    // The callback captures nothing, so it does not hold on to this window.
    OpenFindForText(FindEditMode, txtContent_, [] { Show(); });
}
