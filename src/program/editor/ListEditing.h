#pragma once
// The list editing commands of the program window over the program list:
// Modify, Insert (the choice of an insertion point), Delete, Copy, Cut, Paste
// and Comment Out. Every command but Comment Out runs through the one edit
// handler mylist_DblClick: the command sets its mode flag, the handler scans
// for the first selected row and serves the mode, and the rebuild brings the
// statement table back in line with the rows. A double-click or Enter runs the
// handler with no mode flag, which reopens the row's statement (Modify).
#include "program/editor/ClipboardRows.h"
#include "program/editor/ImportClip.h"
#include "program/model/ProgramModel.h"

#include <functional>

class ListEditing {
public:
    // What the commands need of the window around the list.
    struct Hooks {
        std::function<void(bool on)> highlightInst;  // the palette's instruction list light yellow, or back
        std::function<void()> newProgram;            // a new program, as File > New starts it
    };

    ListEditing(ProgramModel& model, Hooks hooks);

    ClipState& clip() { return clip_; }
    const ClipState& clip() const { return clip_; }

    void MenuCopy_Click();
    void MenuCut_Click();
    void MenuPast_Click();
    void MenuDelete_Click();
    void MenuModify_Click();
    void MenuInsert_Click();
    // Comment Out: comments the statement at the caret row out, or, with
    // `uncomment` (the item carried its check mark), back in.
    void CommentOut(bool uncomment);

    // The edit handler of the list.
    void mylist_DblClick();

private:
    // The selection the handler works on.
    struct Selection {
        int R = -1;            // first selected row
        int run = 0;           // consecutive selected rows from R
        int titleCount = 0;    // title rows in the run
        int subCount = 0;      // "#Subroutine" rows in the run, when R is one
    };
    Selection scan(int start) const;
    qint16 kindOfRow(int row) const;
    qint16 layerOfRow(int row) const;
    const ProgStatement& statementOfRow(int row) const;
    void rebuild();

    bool insertionPoint(const Selection& sel);
    void copyRows(const Selection& sel);
    void cutRows(const Selection& sel);
    void pasteRows(const Selection& sel);
    void pasteSequence(int R, const QString& text, const ClipText& info);
    void pasteIntoGroup(int R, const QString& text, const ClipText& info);
    void deleteRows(const Selection& sel);
    void deleteTitle(const Selection& sel);
    void deleteOther(const Selection& sel);
    void deleteSubroutine(int R);

    ProgramModel& model_;
    ProgramState& s_;
    ProgramList& list_;
    Hooks hooks_;
    ClipState clip_;
};

// Row classes of the list editing (case-sensitive substring tests).
namespace EditRows {
bool isTitle(const QString& row);          // holds "#"
bool isProtected(const QString& row);      // motor-off, declare and user set-up servo rows
bool isConfigHeader(const QString& row);
bool isMainHeader(const QString& row);
bool isSubHeader(const QString& row);
}  // namespace EditRows
