/*
 * Reads a statement's rows from the program list, stores its record in the statement table and
 * keeps the row map that leads from a list row to its record. StatementCount is both the number of
 * records and the next free cell, so records are appended in the order of the calls.
 * StoreStatement joins the two halves, storing first and mapping only when that succeeded, and
 * StoreOneRow builds on it for one-row statements.
 */
#include "program/model/UpdaterSupport.h"

#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

#include <algorithm>

StatementRows ReadStatementRows(const ProgramList& list, int titleRow)
{
    StatementRows rows;
    rows.first = titleRow;
    rows.last = titleRow;
    const QStringList& texts = list.rows();
    while (rows.last + 1 < texts.size() && Rows::isContinuation(texts.at(rows.last + 1)))
        ++rows.last;
    rows.NumLines = qint16(rows.last - rows.first + 1);
    rows.texts.reserve(rows.NumLines);
    for (int row = rows.first; row <= rows.last; ++row)
        rows.texts.append(list.text(row));
    return rows;
}

QString StatementRows::StmtText() const
{
    // One buffer of the right size; a one-row statement shares the row's text.
    if (texts.size() == 1)
        return texts.first();
    qsizetype length = 0;
    for (const QString& text : texts)
        length += text.size();
    // The buffer starts uninitialized; its length is the exact sum of the row lengths, so the
    // copies below fill it completely.
    QString joined(length, Qt::Uninitialized);
    QChar* out = joined.data();
    for (const QString& text : texts)
        out = std::copy(text.begin(), text.end(), out);
    return joined;
}

bool StoreRecord(ProgramState& state, const ProgStatement& record)
{
    if (state.StatementCount < 0 || state.StatementCount >= kStatementLimit)
        return false;
    state.ProgStatements[state.StatementCount] = record;
    ++state.StatementCount;
    return true;
}

void MapRows(ProgramState& state, int first, int last, qint16 value)
{
    // Rows outside the map are passed over: a range from -2 to 1 maps rows 0 and 1.
    for (int row = qMax(0, first); row <= last && row < kRowLimit; ++row)
        state.LineToStatement[row] = value;
}

void InsertMappedRow(ProgramState& state, int row, qint16 cell)
{
    std::vector<qint16>& map = state.LineToStatement;
    if (row < 0 || row >= int(map.size()))
        return;
    map.insert(map.begin() + row, cell);
    // Dropping the last entry keeps the map at its fixed length after the insertion.
    map.pop_back();
}

void RemoveMappedRow(ProgramState& state, int row)
{
    std::vector<qint16>& map = state.LineToStatement;
    if (row < 0 || row >= int(map.size()))
        return;
    map.erase(map.begin() + row);
    map.push_back(0);
}

bool StoreStatement(ProgramState& state, const ProgStatement& record, int first, int last)
{
    // Taken before StoreRecord advances the count: with StatementCount 4 the record goes to cell
    // 4, the count becomes 5 and the rows map to 4.
    const qint16 cell = state.StatementCount;
    if (!StoreRecord(state, record))
        return false;
    MapRows(state, first, last, cell);
    return true;
}

void StoreOneRow(ProgramModel& model, qint16 LinNum, qint16 kind, qint16 layer, const QString& code)
{
    ProgramState& s = model.state();
    ProgStatement record;
    record.InstType = kind;
    record.NumLines = 1;
    record.Layer = layer;
    record.StmtText = model.list().text(LinNum);
    record.CmdText = code;
    // Set before storing, so the walk has its row even when the table is full.
    s.CurLinNum = LinNum;
    StoreStatement(s, record, LinNum, LinNum);
}
