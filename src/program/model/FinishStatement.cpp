// The editor's side of every DONE, in one place for all instruction dialogs.
#include "program/model/ProgramModel.h"

DoneOutcome ProgramModel::FinishStatement(const DoneStatement& done, DoneOptions options)
{
    ProgramState& s = state_;
    s.LastMultiLineForm.clear();
    if (!StatementRoomLeft())
        return DoneOutcome::StayOpen;
    const bool viewCode = s.ViewCodeMode == -1;
    const bool modifyOrInsert = s.ModifyMode == -1 || s.InsertMode == -1;
    const bool placeRows = !viewCode && !(options & DoneOption::RowsPlaced);
    const DoneOutcome refused = options & DoneOption::StayOpenWhenRefused ? DoneOutcome::StayOpen : DoneOutcome::Close;

    ProgStatement record = done.record;
    record.Layer = options & DoneOption::ConfigurationSection ? qint16(-1) : s.CurLayer;
    const bool oneRow = done.rows.size() == 1;
    if (placeRows && !oneRow)
        for (qsizetype i = 1; i < done.rows.size(); ++i)
            if (!AddMultLinToLis(done.rows.first(), done.rows.at(i), done.formName))
                return refused;

    // The row placement may have rebuilt the table: the cell is the one after it.
    s.ProgStatements[std::size_t(s.StatementCount)] = record;
    if (!(options & DoneOption::NoCode)) {
        // viewOneModCode empties what it is given.
        QString code = record.CmdText;
        qint16 lines = modifyOrInsert ? 1 : record.NumLines;
        viewOneModCode(code, lines, record.Layer);
    }
    if (viewCode) {
        seleEdit();
        return DoneOutcome::Close;
    }
    if (placeRows && oneRow)
        return PlaceNewStatement() ? DoneOutcome::Close : refused;
    if (modifyOrInsert) {
        seleEdit();
        s.ModifyMode = 0;
        s.InsertMode = 0;
        s.InsertPointSet = 0;
    } else if (options & DoneOption::RebuildAfterPlacement) {
        seleEdit();
    } else {
        countMultiLineStatement();
    }
    return DoneOutcome::Close;
}
