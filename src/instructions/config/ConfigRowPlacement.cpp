#include "instructions/config/ConfigRowPlacement.h"

#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

using W = QLatin1String;

namespace {

// A row the placement may clear away: empty or one of the section rows.
bool isSectionRow(const QString& text)
{
    return text.isEmpty() || text == Rows::ConfigHeader || text == Rows::MainHeader || text == Rows::MainEnd
        || text == Rows::SubHeader;
}

// A list of configuration statements alone gets its section rows at once,
// so that the rebuild that follows finds the statement in its section (a
// title in row 0 would give its rows no code).
void completeSections(ProgramList& list)
{
    if (list.text(0).contains(W("--- Configuration --")) || list.findContaining(W("Main Program")) >= 0)
        return;
    list.insert(0, Rows::ConfigHeader);
    list.append(QString());
    list.append(Rows::MainHeader);
}

}  // namespace

bool PlaceConfigurationRow(ProgramModel& model, const QString& title, const QString& row, int listingRows)
{
    ProgramState& s = model.state();
    ProgramList& list = model.list();
    const bool first = listingRows == 2;

    if (s.InsertMode == -1) {
        if (s.InsertPointSet != -1)
            return true;
        const bool withTitle = first || list.count() == 0;
        if (!model.RowRoomLeft(withTitle ? 2 : 1))
            return false;
        if (withTitle)
            list.insert(s.InsertRow, title);
        list.insert(s.InsertRow + 1, row);
        ++s.InsertRow;
        return true;
    }
    if (s.ModifyMode == -1) {
        if (!model.modifyTargetHolds())
            return false;
        list.replace(s.SelectedRow, row);
        list.clearSelection();
        list.setSelected(s.SelectedRow, true);
        s.ModifiedRow = -1;
        return true;
    }
    // Append: the section rows, the title and the row at the most.
    if (!model.RowRoomLeft(5))
        return false;
    if (list.count() == 0) {
        list.append(title);
        list.append(row);
        completeSections(list);
        list.setSelected(list.count() - 2, true);
        return true;
    }
    int blank = -1;
    for (int r = 1; r < list.count(); ++r) {
        if (list.text(r).isEmpty()) {
            blank = r;
            break;
        }
    }
    if (blank < 0)
        blank = list.count();
    if (list.count() == blank + 2) {
        list.remove(list.count() - 1);
        list.remove(list.count() - 1);
        list.remove(0);
        if (list.count() > 0 && isSectionRow(list.text(list.count() - 1)))
            list.remove(list.count() - 1);
        if (list.count() < 2 || first)
            list.append(title);
        list.append(row);
        completeSections(list);
        return true;
    }
    int main = list.findContaining(W("Main Program"));
    if (main < 0)
        main = list.count();
    if (main == 0) {
        list.insert(0, Rows::ConfigHeader);
        int at = 1;
        if (first)
            list.insert(at++, title);
        list.insert(at, row);
        list.insert(qMin(3, list.count()), QString());
        return true;
    }
    if (first || list.count() < 2) {
        list.insert(main - 1, title);
        list.insert(main, row);
        return true;
    }
    list.insert(main < list.count() ? main - 1 : list.count(), row);
    return true;
}
