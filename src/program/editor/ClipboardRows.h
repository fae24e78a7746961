#pragma once
// The clipboard text of program rows: one blank and the row text per row, with
// nothing else between rows, so a paste finds the row boundaries again from
// the row grammar. An empty row writes nothing but is still counted.
#include <QList>
#include <QString>
#include <QtGlobal>

// One row as a Copy or Cut writes it: equation (500) and two-letter source
// (501) rows without a final "." get one; a row beginning "##//" is followed by "|".
QString ClipboardRow(const QString& row, qint16 kind);

// What a paste learns from the clipboard text before it inserts anything.
struct ClipText {
    int P = 0;                  // place of the first "~" (1-based), 0 when none
    QString prefix;             // the four characters from P on, blanks trimmed ("~ Li")
    bool moduleImport = false;  // holds "#Import module"
    bool programImport = false; // holds "#Import prg"
    bool moduleCode = false;    // neither, but looks like code another program put there
    bool commentMarks = false;  // begins with a "#//" row
};
ClipText ExamineClipText(const QString& text);

enum class SplitKind { Title, Continuation, Empty };

struct SplitRow {
    SplitKind kind;
    QString text;  // the row to insert
};

// The rows of a paste as a new sequence, at most `rowCount` of them (an empty
// row after an "#End of" row counts as one); fewer when the text runs out.
QList<SplitRow> SplitAsSequence(const QString& text, int rowCount, const ClipText& info);

// The rows of a paste into a group of the same kind `targetKind`.
QList<SplitRow> SplitIntoGroup(const QString& text, int rowCount, const ClipText& info, int targetKind);
