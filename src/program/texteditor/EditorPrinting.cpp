/*
 * Prints the editor's text page by page after a question and the print dialog, with a message
 * window open meanwhile. The dialog can be replaced through SetEditorPrintDialog; the replacement
 * is kept for later printouts too.
 */
#include "program/texteditor/EditorPrinting.h"

#include "core/help/printMsg.h"
#include "core/platform/MessageBox.h"
#include "program/texteditor/EditorPrintPages.h"
#include "program/texteditor/FileEditorText.h"

#include <QCoreApplication>

namespace {

QtPagePrinter::Dialog& printDialog()
{
    static QtPagePrinter::Dialog dialog;
    return dialog;
}

}  // namespace

void SetEditorPrintDialog(QtPagePrinter::Dialog dialog)
{
    printDialog() = std::move(dialog);
}

void PrintEditorText(QWidget* parent, const QString& caption, const QString& text)
{
    if (MsgBox(FileEditorText::PrintQuestion, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // An empty function counts as false, so the standard dialog is used until another has been
    // set.
    QtPagePrinter printer(printDialog() ? printDialog() : QtPagePrinter::PrintDialog(parent));
    if (!printer.choose())
        return;
    printMsg message(parent);
    message.showPrinting();
    int printed = 0;
    for (const QString& page : EditorPrintPages(caption, text)) {
        QString error;
        // A failed page is reported and the next one still tried, so the count can end below the
        // number of pages.
        if (printer.printPage(page, error))
            ++printed;
        else
            MsgBox(error + QStringLiteral(": ") + FileEditorText::CannotPrint);
        // Lets the message window repaint between pages, as the loop otherwise holds up the event
        // loop.
        QCoreApplication::processEvents();
    }
    message.finishPrinting(printed);
}
