/*
 * Runs the two print commands over the window and printer interfaces. Both take the same path:
 * start() asks and shows the message window, the matching view is brought up, the text and its
 * closing are built, print() sends the pages, and the count goes to the message window.
 * finishPrintMessage is reached only after start() returned true, so it follows a
 * showPrintMessage.
 */
#include "program/print/PrintCommands.h"

#include "core/platform/MessageBox.h"
#include "program/files/SourceGeneration.h"
#include "program/print/Paginator.h"

#include <QCoreApplication>

namespace {

const QString Title = QStringLiteral("Program - Message");

}  // namespace

PrintCommands::PrintCommands(PrintWindow& window, PagePrinter& printer, ProgramState& state)
    : window_(window), printer_(printer), state_(state)
{
}

void PrintCommands::btnPntCode_Click()
{
    if (!start(QStringLiteral("Send code to printer now !!!")))
        return;
    window_.showCode();
    // Lets the changed view and the message window handle their pending events before the printing
    // work holds up the event loop.
    QCoreApplication::processEvents();
    const int pages = print(GenerateSource(state_), CodeListingClosing(window_.caption()),
                            QStringLiteral("The code can't be printed."));
    window_.finishPrintMessage(pages);
}

void PrintCommands::btnPntProg_Click()
{
    if (!start(QStringLiteral("Send program to printer now !!!")))
        return;
    window_.showProgram();
    QCoreApplication::processEvents();
    // One copy of the rows serves both the selection run and the printed text, so the two agree.
    const QStringList rows = window_.listRows();
    for (int row = 0; row < rows.size(); ++row)
        window_.selectListRow(row);
    const int pages = print(BreakLongRows(rows),
                            ProgramListingClosing(window_.caption(), window_.appNameText(), window_.descriptionText()),
                            QStringLiteral("The program can't be printed."));
    window_.finishPrintMessage(pages);
}

// The question, then the print dialog; true when printing goes ahead, with
// the print message window shown.
bool PrintCommands::start(const QString& question)
{
    // The message window comes last, so a refusal or a cancelled dialog leaves no window to close.
    if (MsgBox(question, MsgButtons::YesNo, MsgIcon::None, Title) != MsgResult::Yes)
        return false;
    if (!printer_.choose())
        return false;
    window_.showPrintMessage();
    return true;
}

// The pages printed, each failure reported on its own.
int PrintCommands::print(const QString& text, const QString& closing, const QString& failure)
{
    int printed = 0;
    for (const QString& page : PaginateListing(text, closing)) {
        // A fresh string for each page keeps one page's error out of the next report.
        QString error;
        if (printer_.printPage(page, error))
            ++printed;
        else
            MsgBox(error + QStringLiteral(": ") + failure);
        // Runs after failed pages too. Other handlers may run here, so the windows can change
        // between two pages.
        QCoreApplication::processEvents();
    }
    return printed;
}
