#pragma once
// The program window's File commands without the window: New, Open, Save,
// Save As and "DO&NE", the program file reader and writer behind them, and the
// source generation of the code view. frmProg owns one ProgramFiles next to
// its ProgramModel and gives it the window and the file dialog through
// ProgramWindowPort and ProgramFileChooser.
//
// Every command first hides the single-statement code box. A save that cannot
// be written is reported and changes nothing else: the program stays as it
// was (unsaved if it was), the caption and ProgFilePath keep pointing at the
// last file written, and the command that waited for the save does not run.
#include "core/state/AppState.h"
#include "program/files/ProgramFilesState.h"
#include "program/files/ProgramWindowPort.h"
#include "program/model/ProgramModel.h"

#include <QString>

class ProgramFiles {
public:
    ProgramFiles(ProgramModel& model, ProgramWindowPort& window, ProgramFileChooser& chooser,
                 ProgramFilesState& files = ProgFiles(), AppState& app = App());

    // File > "&New", and the list editing after the last statement was deleted:
    // asks "Save current program?" (Yes, No, Cancel) while the program has
    // unsaved changes and no delete is running; Yes saves through Save As and
    // clears the program once both files are written.
    void btnNew_Click();
    // "DO&NE": New, then the window closes whatever the answer was.
    void btnCancel_Click();

    // File > "&Open" and the toolbar's Open: ProgOpen32, then the rebuild of
    // every record from the list rows (also when the dialog was cancelled).
    void btnOpen_Click();
    // Asks "Save current program?" (Yes, No) while the program has unsaved
    // changes, then shows the Open dialog and reads the chosen file. False
    // when the save it asked for was cancelled or failed: nothing was opened
    // and nothing changed.
    bool ProgOpen32();
    // Reads the program file `fname` into the program, after clearing the
    // program. A refused or unreadable file leaves it cleared, titled
    // "Program - Untitled", and returns false.
    bool Openfile(const QString& fname);

    // File > "&Save" and the toolbar's Save: Save As while the program is
    // untitled, else saveProgram. True when both files were written.
    bool btnSave_Click();
    // Writes both files at ProgFilePath.
    bool saveProgram();
    // File > "Save &As": the save dialog, then btnOK_Click1 with the chosen name.
    bool btnSaveAs_Click();
    // Writes both files under the name `fname` (the pair's names are made from
    // it; a derived file that exists already is replaced only after the user
    // confirms) and makes that program file the program's file. `fname` ends
    // holding the code file's path.
    bool btnOK_Click1(QString& fname);

    // The whole program's source into progEdit, and the code view shown.
    void viewCode();

private:
    bool save(qint16 pending);
    bool saveAs(qint16 pending);
    void showOpenDialog();
    void clearProgram();
    void clearForOpen();
    bool confirmReplace(const QString& chosen, const QString& programPath, const QString& codePath);
    bool writeFiles(const QString& programPath, const QString& codePath, bool& switched);
    void finishSave(bool switched);
    bool refuse(const QString& text);
    void setCaption(const QString& caption);
    bool untitled() const;

    ProgramModel& model_;
    ProgramState& state_;
    ProgramWindowPort& window_;
    ProgramFileChooser& chooser_;
    ProgramFilesState& files_;
    AppState& app_;
};
