#pragma once
// File > "Print Code" and File > "Print Program" of the program window
// without the window: the question, the print dialog once per command, the
// print message window, and the listing page by page, every page a print job
// of its own. A page that fails is reported and the next page is printed; the
// count of pages printed counts only the pages the printer took.
#include "program/model/ProgramState.h"
#include "program/print/PagePrinter.h"
#include "program/print/PrintWindow.h"

class PrintCommands {
public:
    PrintCommands(PrintWindow& window, PagePrinter& printer, ProgramState& state = Prog());

    // "Print Code": the generated source, ending with the code file's trailer.
    void btnPntCode_Click();
    // "Print Program": the program list with its long rows broken, ending with
    // the program's file, application name and description.
    void btnPntProg_Click();

private:
    bool start(const QString& question);
    int print(const QString& text, const QString& closing, const QString& failure);

    PrintWindow& window_;
    PagePrinter& printer_;
    ProgramState& state_;
};
