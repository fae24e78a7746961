#pragma once
// The program in memory and the editor's state around it: the statement table,
// the row map, the import code tables, the section bookkeeping and every editor
// flag. One object for the whole run, reached through Prog(); the routines of
// the model take it by reference so that each test can use a fresh one.
#include "program/model/ProgStatement.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Cells 0 to 1001; cell 1001 is the import commands' scratch copy, so a program
// holds at most 1001 statements.
inline constexpr int kStatementCells = 1002;
inline constexpr int kStatementLimit = 1001;
// Program-list rows 0 to 10000, and as many entries in each import code table.
inline constexpr int kRowLimit = 10001;
// Cells of the stack of open "#Repeat" rows that the rebuild keeps.
inline constexpr int kRepeatRowCells = 100;

struct ProgramState {
    ProgramState();

    // Statement table and row map.
    std::vector<ProgStatement> ProgStatements;
    qint16 StatementCount = 0;
    std::vector<qint16> LineToStatement;
    qint16 CurLinNum = 0;
    qint16 CurLayer = 0;

    // Open subroutines and repeat loops.
    QString SubStack;             // one digit per open routine, innermost last
    // The open-routine stack: a routine's digit (1 to 6) goes on top; a pop
    // takes the innermost one off and leaves an empty stack empty.
    void pushRoutine(int digit);
    void popRoutine();
    int innermostRoutine() const; // 0 when no routine is open
    qint16 HighestRepeatNo = 0;
    qint16 NextRepeatNo = 0;
    qint16 RepeatOpen = 0;
    QString RepeatAnswer;         // "6" while a multi-row statement goes into the open loop
    qint16 SubroutineCreated = 0; // -1 once the program holds a subroutine
    qint16 ComintHandover = 0;    // -1 while the communication interrupt hands over to the subroutine dialog
    qint16 JumpCondModify = 0;    // -1 while a reopened jump's condition is being rebuilt

    // Imported code: entry i belongs to the i-th import row of its kind.
    std::vector<ProgStatement> ModCodeTable;
    std::vector<ProgStatement> PrgCodeTable;
    qint16 ModCodeCount = 0;
    qint16 PrgCodeCount = 0;
    qint16 ModCodeIndex = 0;
    qint16 PrgCodeIndex = 0;
    qint16 ImportKind = 0;        // 0 module import or toolbar code loading, -1 program import

    // Section bookkeeping of the program view and the window.
    qint16 ConfigHeaderCount = 0;
    qint16 SubSectionUsed = 0;    // 99 when the subroutine section has statements
    double ParamVectorScale = 0;

    // Editor modes: -1 set, 0 clear.
    qint16 ModifyMode = 0;
    qint16 InsertMode = 0;
    qint16 InsertPointSet = 0;
    qint16 SelectedRow = 1;
    qint16 InsertRow = 1;
    qint16 ViewCodeMode = 0;
    qint16 ViewLineCodeMode = 0;
    qint16 LoadingLine = 0;
    QString LastMultiLineForm;
    qint16 InsertAtRepeat = 0;
    qint16 ImportFromInsert = 0;
    qint16 FullFeatureMode = 0;
    QString LookupCode;           // command the catalogue is to show

    // One-command flags of the list editing commands.
    qint16 CopyMode = 0;
    qint16 CutMode = 0;
    qint16 PasteMode = 0;
    qint16 DeleteMode = 0;
    qint16 CommentOutMode = 0;
    qint16 UncommentMode = 0;
    qint16 NameBoxActive = 0;
    int LastListMouseY = 0;       // twips, last mouse-down in the program list

    // List-building state that LoadToList keeps between its calls.
    bool ListConfigOpen = false;
    bool ListRawRow = false;

    // The program's header fields and its saved state (-1 saved, 0 changed).
    QString ProgAppName;
    QString ProgDescription;
    qint16 ProgSaved = -1;

    // Kept by the families' updaters during a rebuild; the list editing resets
    // them before it changes rows.
    QString DeclaredVars;         // declared variable names, each preceded by ","
    QString DeclaredArrays;       // declared array names, each preceded by ","
    qint16 OpenRepeatDepth = 0;   // depth of the open "#Repeat" rows met so far
    std::array<QString, kRepeatRowCells> RepeatRowStack; // their rows, cells 0 to OpenRepeatDepth - 1
    qint16 SelRowCount = 0;       // rows selected when the list's edit handler started
    qint16 MathCaller = 0;        // which window opened the equation builder (4: the palette)
    qint16 TraceThread = 0;       // the thread the trace follows, 0 to 3

    // The row a modify was opened on and its text then; a modify's DONE only
    // replaces that row while it still holds that text. -1: none recorded.
    qint16 ModifiedRow = -1;
    QString ModifiedRowText;
    // The rows of the whole statement that row belongs to, from its title
    // row ModifiedFirstRow on, as they were when it was opened.
    qint16 ModifiedFirstRow = -1;
    QStringList ModifiedRows;
};

ProgramState& Prog();
