#include "catalogue/UpdateProg2Let.h"

#include "catalogue/SourceRows.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

void UpdateProg2Let(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const ProgramList& list = model.list();
    QStringList details;
    int row = LinNum + 1;
    for (; row < list.count(); ++row) {
        const QString text = list.text(row);
        if (text.isEmpty() || text.startsWith(u'#'))
            break;
        details.append(text);
    }
    // The walk goes on at the row that ended the statement, or past the list's
    // last row, which is a detail row and gives nothing.
    s.CurLinNum = qint16(qMin(row, qMax(list.count() - 1, LinNum + 1)));
    const ProgStatement record = TwoLetterSource::StatementRecord(list.text(LinNum), details, s.CurLayer);
    StoreStatement(s, record, LinNum, row - 1);
}
