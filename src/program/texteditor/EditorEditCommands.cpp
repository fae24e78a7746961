// The editor's Edit commands over its own clipboard and undo buffer.
#include "program/texteditor/frmEditor.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void frmEditor::editUndo_Click()
{
    // The buffer itself is not changed here.
    setText(undoBuffer_);
    QTextCursor cursor = txtContent_->textCursor();
    // The restored text can be shorter than the caret mark, so the position is held within it.
    cursor.setPosition(qBound(0, caretMark_, int(txtContent_->toPlainText().size())));
    txtContent_->setTextCursor(cursor);
    EditorSaved_ = 0;
}

void frmEditor::editCopy_Click()
{
    upperCaseText();
    clipboard_ = selectedText();
}

void frmEditor::editCut_Click()
{
    upperCaseText();
    // Taken after the upper-casing and before the removal: Undo brings the cut text back in upper
    // case.
    undoBuffer_ = text();
    clipboard_ = selectedText();
    replaceSelection(QString());
}

void frmEditor::editPaste_Click()
{
    replaceSelection(clipboard_);
}

void frmEditor::editDelete_Click()
{
    undoBuffer_ = text();
    // Delete fills the editor's clipboard just as Cut does.
    clipboard_ = selectedText();
    replaceSelection(QString());
}
