#pragma once
// What the transfer commands need of the program window (frmProg). The
// window's side is TransferLink; tests put a recording double in its place.
// Every call does nothing once the window has been closed.
#include <QString>
#include <QStringList>

class TransferWindow {
public:
    virtual ~TransferWindow() = default;

    // False once the window has been closed.
    virtual bool windowOpen() const = 0;

    // The rows of the program list (mylist).
    virtual QStringList listRows() const = 0;
    // Makes the list's first row the selected and current row.
    virtual void selectFirstRow() = 0;
    // True when the text box progEdit holds no text.
    virtual bool textViewEmpty() const = 0;
    // frmProg.viewCode: the whole source into progEdit, the code view shown.
    virtual void viewCode() = 0;
    // Presses " VIEW CODE" (btnCode) when it is enabled.
    virtual void pressViewCode() = 0;
    // View > "&Program" (frmProg.btnVwProgram_Click).
    virtual void showProgramView() = 0;

    // The progress box txtProgress, shown in front of the list with this text
    // (font "MS Sans Serif", not bold) and painted at once; or hidden.
    virtual void showProgressText(const QString& text) = 0;
    virtual void hideProgressText() = 0;
    // The progress bar ProgressBar1: shown with the range 0 to maximum, set,
    // or set to 0 and hidden.
    virtual void showProgressBar(int maximum) = 0;
    virtual void setProgressBar(int value) = 0;
    virtual void hideProgressBar() = 0;

    // Whether the window takes user input (mouse and keys).
    virtual void setInputEnabled(bool enabled) = 0;
    // While a command waits on the controller with the event loop running:
    // the tool's input held back from every window but the program window,
    // whose closing (or HALT) ends the wait; false lets it go again.
    virtual void holdInputForWait(bool hold) = 0;
    // EXECUTE (btnExe).
    virtual bool executeEnabled() const = 0;
    virtual void setExecuteEnabled(bool enabled) = 0;

    // The trace list progCode emptied, filled with these rows, shown over the
    // code text and painted.
    virtual void showTraceList(const QStringList& rows) = 0;
    // Selects the trace list's row (0 for the first); -1 clears the selection.
    virtual void selectTraceRow(int row) = 0;

    // The caption of Option > Program Status > progStatus(thread).
    virtual void setThreadStatus(int thread, const QString& caption) = 0;
};
