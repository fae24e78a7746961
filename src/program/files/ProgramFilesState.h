#pragma once
// Where the program in memory was last saved or read, whether it was sent to
// the controller, and the save that another command waits for. One object for
// the whole run, reached through ProgFiles(). The header fields and ProgSaved
// are kept with the program (ProgramState), the window's caption in
// AppState::ProgCaption.
#include <QString>
#include <QtGlobal>

// Values of AfterSaveAction: the command that waits for the save it started
// (the text file editor's Open and close use 1 and 2).
enum AfterSave : qint16 {
    AfterSaveNone = 0,
    AfterSaveNew = 11,         // the program window's New: clear the program
    AfterSaveOpen = 12,        // the program window's Open: show the Open dialog
};

struct ProgramFilesState {
    // The program file last written by Save As or read by Open; Save writes there.
    QString ProgFilePath;
    // The path being written or read: the chosen name, then the program file,
    // then the code file.
    QString DialogPath;
    // True once the program was sent to the controller; false after New and Open.
    bool ProgDownloaded = false;
    qint16 AfterSaveAction = AfterSaveNone;
};

ProgramFilesState& ProgFiles();
