#pragma once
// What the program file commands need of the program window (frmProg) and of
// its file dialog. The window implements ProgramWindowPort; the dialog is
// ProgramFileDialog (program/editor). Tests put simple doubles in their place.
#include <QString>

class ProgramWindowPort {
public:
    virtual ~ProgramWindowPort() = default;

    // The window's title bar.
    virtual void setCaption(const QString& caption) = 0;

    // The header boxes "Application &Name:" (appName) and "&Description:" (txtDesc).
    virtual QString appNameText() const = 0;
    virtual QString descriptionText() const = 0;
    virtual void setHeaderTexts(const QString& appName, const QString& description) = 0;

    // The text of progEdit (lines ended by CR LF or by a line feed alone; the
    // code file gets CR LF either way).
    virtual QString progEditText() const = 0;
    // True while the window shows the program list (" VIEW CODE" enabled).
    virtual bool programListShown() const = 0;
    // The code view with `source` in progEdit: " VIEW PROG" enabled,
    // " VIEW CODE" disabled, CodeViewShown -1, mylist and HScroll1 hidden.
    // (The program view comes back through ProgramModel::viewProg.)
    virtual void showSource(const QString& source) = 0;
    // progEdit and the trace list progCode emptied.
    virtual void clearTexts() = 0;
    // The single-statement code box progEdit1 hidden and the header labels set
    // back to "Application &Name:" and "&Description:".
    virtual void resetStatementBox() = 0;
    // New's clearing of the counters that the window's clipboard keeps of
    // copied import rows.
    virtual void resetCopiedImportCounters() = 0;
    // Closes the program window ("DO&NE").
    virtual void closeWindow() = 0;
};

class ProgramFileChooser {
public:
    virtual ~ProgramFileChooser() = default;

    // The save dialog: filter "Application Files(*.SRC)", empty file name;
    // asks before the chosen file is overwritten if it exists and takes only
    // existing folders. "" when cancelled.
    virtual QString saveFileName() = 0;
    // The Open dialog: filters "Application Files(*.SRC)" and "All files(*.*)",
    // empty file name, existing files only. "" when cancelled.
    virtual QString openFileName() = 0;
};
