#pragma once
// Joins the program window to its print commands: the window side of
// PrintWindow over frmProg and the print message window, and File > "Print
// Program" and "Print Code" registered under their names
// (program/editor/ProgActions.h). Each command looks for the open program
// window when it runs.
#include "program/print/PrintWindow.h"
#include "program/print/QtPagePrinter.h"

#include <QPointer>

class frmProg;
class printMsg;

class PrintLink : public PrintWindow {
public:
    explicit PrintLink(frmProg& window);
    ~PrintLink() override;

    QString caption() const override;
    QString appNameText() const override;
    QString descriptionText() const override;
    void showCode() override;
    void showProgram() override;
    QStringList listRows() const override;
    void selectListRow(int row) override;
    void showPrintMessage() override;
    void finishPrintMessage(int pages) override;

private:
    void viewButtonsAfterPrint();

    QPointer<frmProg> window_;
    QPointer<printMsg> message_;
};

// Registers the two print commands of the program window. `dialog` shows
// where to print; by default the standard print dialog over the program
// window. Run by the composition root, beside RegisterProgramEditor.
void RegisterProgramPrinting(QtPagePrinter::Dialog dialog = {});
