#pragma once
// What every updater does with the rows and the table, in one place: read a
// statement's rows, store its record in the cell StatementCount and map its
// rows. The table's last statement cell is 1000; a record beyond it is not
// stored.
#include "program/model/ProgStatement.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramState.h"

struct StatementRows {
    int first = 0;       // the title row
    int last = 0;        // its last continuation row (the title row for a one-row statement)
    qint16 NumLines = 0;
    QStringList texts;   // the rows one by one, the title row first

    // The rows joined without separator, made when asked for: an updater
    // that writes its own statement text never pays for the join.
    QString StmtText() const;
};

// The title row `titleRow` and every continuation row that follows it.
StatementRows ReadStatementRows(const ProgramList& list, int titleRow);

// For an updater whose walk goes on at CurLinNum: the row after the statement.
inline void ContinueAfter(ProgramState& state, const StatementRows& rows)
{
    state.CurLinNum = qint16(rows.last + 1);
}

// Stores `record` in the cell StatementCount and advances StatementCount;
// false, storing nothing, when the table is full.
bool StoreRecord(ProgramState& state, const ProgStatement& record);

// Maps the rows `first` to `last` to `value` in LineToStatement.
void MapRows(ProgramState& state, int first, int last, qint16 value);

// The row map as a row goes into the list at `row`, mapped to `cell` (-1 for a
// row of no statement), or out of it: the rows after it keep their records.
void InsertMappedRow(ProgramState& state, int row, qint16 cell);
void RemoveMappedRow(ProgramState& state, int row);

// StoreRecord, then the rows mapped to the stored cell.
bool StoreStatement(ProgramState& state, const ProgStatement& record, int first, int last);

class ProgramModel;

// The record of the one-row statement at row LinNum: the row as its text,
// one line, `layer` and `code`; the walk goes on after the row.
void StoreOneRow(ProgramModel& model, qint16 LinNum, qint16 kind, qint16 layer, const QString& code);

// A title row that the editor has commented out gives its statement no code.
inline bool isCommentedOut(const QString& titleRow)
{
    return titleRow.startsWith(u"#/");
}
