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
        for (int r = row + 1; r < list_.count() && !endsStatement(list_.text(r)); ++r) {
            const QString text = list_.text(r);
            const qsizetype tilde = text.indexOf(u'~');
            list_.replace(r, Rows::Indent + W("~/") + (tilde < 0 ? text : text.mid(tilde + 1)));
        }
        s.CommentOutMode = 0;
        seleEdit();
    } else if (s.UncommentMode == -1 && Temp.startsWith(W("#/"))) {
        if (list_.text(row).startsWith(W("#/ "))) {
            list_.remove(row);
        } else {
            list_.replace(row, u'#' + list_.text(row).mid(2));
            for (int r = row + 1; r < list_.count() && !endsStatement(list_.text(r)); ++r) {
                const QString text = list_.text(r);
                const qsizetype tilde = text.indexOf(u'~');
                list_.replace(r, Rows::Indent + u'~' + (tilde < 0 ? text : text.mid(tilde + 2)));
            }
        }
        s.UncommentMode = 0;
        seleEdit();
    }
}
