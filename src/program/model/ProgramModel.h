#pragma once
// The program editor's work that needs no window: placing a new statement's
// rows, reopening a row's statement, rebuilding every record from the rows, and
// the program text view. The program window (frmProg) owns one ProgramModel
// and delegates its procedures of the same names to it; what must be shown
// (message boxes, the text boxes, the command catalogue) goes through
// MessageBox.h or the signals below.
#include "program/model/KindIds.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramState.h"
#include "program/model/RebuildKeys.h"
#include "program/model/StatementDone.h"

#include <QList>
#include <QObject>
#include <QString>

// One loader whose test held, in the order of the tests.
struct LoaderCall {
    LoaderId loader;
    int test;     // number of the dispatch test that chose it
    bool opened;  // false while no family has registered the loader
};

struct DispatchResult {
    QList<LoaderCall> loaders;
    bool refused = false;  // "The selected program statement cannot be modified!" was shown
};

class ProgramModel : public QObject {
    Q_OBJECT
public:
    ProgramModel(ProgramState& state, ProgramList& list, const KindRegistry& kinds = Kinds(),
                 QObject* parent = nullptr);

    ProgramState& state() { return state_; }
    ProgramList& list() { return list_; }
    const KindRegistry& kinds() const { return kinds_; }

    // --- Adding statements -------------------------------------------------
    // Checked by a DONE before it fills the cell StatementCount: false (with a
    // message) when the table is full and the DONE would add a statement.
    bool StatementRoomLeft();
    // Checked before rows go into the list: false (with a message) when
    // `rowsToAdd` more rows would pass the list's last row.
    bool RowRoomLeft(int rowsToAdd);
    // Step 4 of a one-row DONE: the rebuild in view-code mode, otherwise
    // addtocfg for the configuration section and Addtolist for the others.
    // False when the placement was refused (with its message).
    bool PlaceNewStatement();
    // The end of a multi-row DONE that counts its statement instead of
    // rebuilding: after a Yes to the repeat question at the statement's first
    // row the table was rebuilt meanwhile, so the DONE rebuilds again instead.
    void countMultiLineStatement();

    // The whole of a DONE once the dialog has its statement: the table-full
    // check; in view-code mode the code shown and the list left alone;
    // otherwise the rows placed (appended, inserted, or in modify mode in
    // place of the rows opened, each still holding the text it was opened
    // on), the record stored, its code shown, the rebuild or count that
    // follows, the modes cleared. StayOpen when the dialog is to stay open.
    DoneOutcome FinishStatement(const DoneStatement& done, DoneOptions options = DoneOption::None);

    // Shows a statement's code; empties `buffe` and sets `Numlines` to 0.
    void viewOneModCode(QString& buffe, qint16& Numlines, float Layer);
    // Each gives false when it refused the rows (with its message) and left
    // the list as it was.
    bool Addtolist();
    bool addtocfg();
    bool AddMultLinToLis(const QString& title, const QString& cmdLine, const QString& formName);
    // In modify mode, before a dialog writes over the opened row: false (with
    // a message) when that row no longer holds the text it was opened on.
    bool modifyTargetHolds();
    // Puts the lines of raw code `cmdLine` into the list as rows from `linenum` on.
    void addImportMod(const QString& cmdLine, int linenum);

    // --- Reopening a statement ---------------------------------------------
    DispatchResult SelectLoad(const QString& Temp);
    // In modify mode: all rows of the statement that was opened, from its
    // title or from a detail row, replaced by `rows`, which may be more or
    // fewer. False, with a message and the list as it was, when any of its
    // rows no longer holds the text it was opened on, or when the list has
    // no room.
    bool ReplaceStatementRows(const QStringList& rows);

    // --- Rebuild -----------------------------------------------------------
    void seleEdit();

    // --- Views -------------------------------------------------------------
    void viewProg();
    void LoadToList();

    // --- Comments ----------------------------------------------------------
    // The comment row for a comment text.
    static QString commentRow(const QString& text);
    // Comments the statement at SelectedRow out (CommentOutMode) or back in
    // (UncommentMode), then rebuilds.
    void Comments(const QString& Temp);

    // What the window's text boxes show.
    const QString& progEditText() const { return progEditText_; }
    bool progEditCaretAtEnd() const { return progEditCaretAtEnd_; }
    const QString& progEdit1Text() const { return progEdit1Text_; }

    // During a rebuild: the section value of a row for a record that has no
    // rule of its own (-1 configuration, 0 main program, 1 subroutines).
    qint16 sectionLayer(int row) const;

signals:
    // viewProg has switched to the program view; progEditText() holds the text.
    void programViewShown();
    // viewOneModCode has put a statement's code into the "Program Code:" box.
    void statementCodeShown(const QString& code);
    // viewOneModCode asks for the two-letter source window at this command.
    void catalogueLookup(const QString& code);
    // The rebuild empties the trace list progCode.
    void progCodeCleared();

private:
    void message(const QString& text);
    bool askRepeatQuestion(int loop);
    void recordModifiedStatement();
    struct LastRow {
        bool atEndOfMain = false;
        bool closedSub = false;
        QString text;
    };
    LastRow examineLastRow() const;
    void runUpdater(UpdaterId id, qint16 kind, WalkRule walk, int row, int& next, bool& full);
    void placeholderRecord(qint16 kind, WalkRule walk, int row);
    void upwardSearch(const QString& Temp, DispatchResult& result, bool& opened);
    int buildRows(int statements, QStringList& rows, bool& configOpen, bool& rawRow);

    ProgramState& state_;
    ProgramList& list_;
    const KindRegistry& kinds_;
    QString progEditText_;
    bool progEditCaretAtEnd_ = false;
    QString progEdit1Text_;
    // Section bounds of the rebuild in progress.
    bool rebuildHasConfig_ = false;
    int rebuildConfigEnd_ = 0;
    int rebuildMainEnd_ = 0;
};
