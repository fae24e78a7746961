#pragma once
// What the print commands need of the program window (frmProg). The window's
// side is PrintLink; tests put a recording double in its place.
#include <QString>
#include <QStringList>

class PrintWindow {
public:
    virtual ~PrintWindow() = default;

    // The window's caption: "Program - " and the program file, or "Program - Untitled".
    virtual QString caption() const = 0;
    // The header boxes "Application &Name:" and "&Description:" (lines ended CR LF).
    virtual QString appNameText() const = 0;
    virtual QString descriptionText() const = 0;

    // frmProg.viewCode, then " VIEW CODE" enabled and " VIEW PROG" disabled.
    virtual void showCode() = 0;
    // frmProg.viewProg, then " VIEW CODE" enabled and " VIEW PROG" disabled.
    virtual void showProgram() = 0;
    // The rows of the program list, and the choice of its row as current.
    virtual QStringList listRows() const = 0;
    virtual void selectListRow(int row) = 0;

    // The print message window: shown with the focus and painted; then the
    // pages sent, shown for 2 s before it closes.
    virtual void showPrintMessage() = 0;
    virtual void finishPrintMessage(int pages) = 0;
};
