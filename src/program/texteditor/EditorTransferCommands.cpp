// The terminal layout's two buttons: the text down to the controller as its
// program, and the controller's program up into the text.
#include "program/texteditor/frmEditor.h"

#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "program/files/ProgramFilesState.h"
#include "program/texteditor/EditorDownload.h"
#include "program/texteditor/FileEditorText.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

constexpr int ProgressLimit = 90;

}  // namespace

void frmEditor::fileDownload_Click()
{
    upperCaseText();
    const QString code = text();
    if (!code.isEmpty())
        undoBuffer_ = code;
    // Nothing in the window takes input while the download runs, so that no
    // command can close it or write into the transfer.
    QPointer<QWidget> frame = frameWindow() ? static_cast<QWidget*>(frameWindow()) : this;
    frame->setEnabled(false);
    QPointer<QLineEdit> box = txtProgress_;
    DownloadProgress progress;
    progress.start = [box] {
        if (box) {
            box->clear();
            box->show();
        }
    };
    progress.lineSent = [box] {
        if (!box)
            return;
        box->setText(box->text() + QStringLiteral("||"));
        if (box->text().size() > ProgressLimit)
            box->clear();
    };
    progress.end = [box] {
        if (box)
            box->hide();
    };
    DownloadEditorText(code, progress);
    if (frame)
        frame->setEnabled(true);
}

void frmEditor::fileUpload_Click()
{
    linepoll::WriteBytes(MainPort(), "EO 0\r\n");
    if (!saveQuestion(AfterSaveNone)) {
        caretToEnd();
        return;
    }
    const UploadResult uploaded = UploadProgram();
    if (!uploaded.ok) {
        MsgBox(FileEditorText::uploadFailed(uploaded.error), MsgButtons::Ok, MsgIcon::Information,
               FileEditorText::Title);
        return;
    }
    undoBuffer_ = text();
    setText(uploaded.program);
    caretToEnd();
    EditorSaved_ = 0;
}
