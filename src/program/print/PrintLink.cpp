/*
 * Implements the print commands' window interface over the program window and registers both
 * commands as window actions. A link lives for one command only. Events are processed while a
 * command runs, so either window may be gone before it ends; the guarded pointers then read null,
 * and the queries return empty values.
 */
#include "program/print/PrintLink.h"

#include "core/shell/WindowRegistry.h"
#include "core/help/printMsg.h"
#include "program/editor/ProgActions.h"
#include "program/editor/frmProg.h"
#include "program/print/PrintCommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

PrintLink::PrintLink(frmProg& window) : window_(&window) {}

PrintLink::~PrintLink()
{
    // The guarded pointer is null if the message window is already gone, and deleting null does
    // nothing.
    delete message_;
}

QString PrintLink::caption() const
{
    return window_ ? window_->windowTitle() : QString();
}

QString PrintLink::appNameText() const
{
    return window_ ? window_->appName()->text() : QString();
}

QString PrintLink::descriptionText() const
{
    // The box separates lines with LF alone, while DescriptionLines and the page count look for
    // CR.
    return window_ ? window_->txtDesc()->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n"))
                   : QString();
}

// The buttons are found by object name; one that is not found is skipped. Callers switch the view
// first, so the states set here come last.
void PrintLink::viewButtonsAfterPrint()
{
    if (auto* code = window_->findChild<QPushButton*>(QStringLiteral("btnCode")))
        code->setEnabled(true);
    if (auto* prog = window_->findChild<QPushButton*>(QStringLiteral("btnProg")))
        prog->setEnabled(false);
}

void PrintLink::showCode()
{
    if (!window_)
        return;
    RunProgAction(ProgAction::ViewCode);
    viewButtonsAfterPrint();
}

void PrintLink::showProgram()
{
    if (!window_)
        return;
    window_->viewProg();
    viewButtonsAfterPrint();
}

QStringList PrintLink::listRows() const
{
    return window_ ? window_->list().rows() : QStringList();
}

void PrintLink::selectListRow(int row)
{
    if (window_)
        window_->list().setListIndex(row);
}

void PrintLink::showPrintMessage()
{
    message_ = new printMsg(window_);
    message_->showPrinting();
}

void PrintLink::finishPrintMessage(int pages)
{
    // Null when the message window was destroyed while the pages were being sent.
    if (message_)
        message_->finishPrinting(pages);
}

void RegisterProgramPrinting(QtPagePrinter::Dialog dialog)
{
    // Makes an action from a member function pointer. The action runs after this function has
    // returned, so the dialog and the pointer are captured by value.
    const auto run = [dialog](void (PrintCommands::*command)()) {
        return [dialog, command] {
            frmProg* window = frmProg::Loaded();
            if (!window)
                return;
            // PrintCommands keeps references to the link and the printer, so both are declared
            // before it and outlive it.
            PrintLink link(*window);
            QtPagePrinter printer(dialog ? dialog : QtPagePrinter::PrintDialog(window));
            PrintCommands commands(link, printer);
            (commands.*command)();
        };
    };
    RegisterWindowAction(QStringLiteral("frmProg"), ProgAction::PrintCode, run(&PrintCommands::btnPntCode_Click));
    RegisterWindowAction(QStringLiteral("frmProg"), ProgAction::PrintProgram, run(&PrintCommands::btnPntProg_Click));
}
