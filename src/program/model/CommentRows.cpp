// Comment rows and commenting statements out and back in.
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

using W = QLatin1String;

namespace {

// The rows after a statement's title that belong to it for Comment Out.
bool endsStatement(const QString& row)
{
    return row.isEmpty() || row.indexOf(u'#') == 0 || row.indexOf(u'#') == 1 || row.startsWith(W("#/"));
}

// A row written by the dialogs ("   ~" and its text) is commented out as
// "   ~/" and its text. Any other row (raw code, text before the "~") keeps its
// whole text behind "   ~/~", so that commenting it back in gives it back as it
// was; a dialog row whose text itself begins with "~" takes that form too, so
// the two forms never meet.
const QLatin1String DialogRow("   ~");
const QLatin1String KeptRow("   ~/~");

QString commentedOut(const QString& row)
{
    if (row.startsWith(DialogRow) && !row.startsWith(W("   ~~")))
        return Rows::Indent + W("~/") + row.mid(DialogRow.size());
    return KeptRow + row;
}

QString commentedIn(const QString& row)
{
    if (row.startsWith(KeptRow))
        return row.mid(KeptRow.size());
    const qsizetype tilde = row.indexOf(u'~');
    return Rows::Indent + u'~' + (tilde < 0 ? row : row.mid(tilde + 2));
}

}  // namespace

QString ProgramModel::commentRow(const QString& text)
{
    return W("#/ ") + text + u'.';
}

void ProgramModel::Comments(const QString& Temp)
{
    ProgramState& s = state_;
    const int row = s.SelectedRow;
    if (s.CommentOutMode == -1 && Temp.startsWith(u'#') && !Temp.startsWith(W("#/"))) {
        list_.replace(row, W("#/") + list_.text(row).mid(1));
        for (int r = row + 1; r < list_.count() && !endsStatement(list_.text(r)); ++r)
            list_.replace(r, commentedOut(list_.text(r)));
        s.CommentOutMode = 0;
        seleEdit();
    } else if (s.UncommentMode == -1 && Temp.startsWith(W("#/"))) {
        if (list_.text(row).startsWith(W("#/ "))) {
            list_.remove(row);
        } else {
            list_.replace(row, u'#' + list_.text(row).mid(2));
            for (int r = row + 1; r < list_.count() && !endsStatement(list_.text(r)); ++r)
                list_.replace(r, commentedIn(list_.text(r)));
        }
        s.UncommentMode = 0;
        seleEdit();
    }
}
