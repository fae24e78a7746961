// The program view: the program text made from the records alone, the section
// rows the list needs, and the list's current row put back.
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

using W = QLatin1String;

namespace {

const QLatin1String CrLf("\r\n");

// The rows a statement shows: `NumLines` decides their number, surplus
// separators stay inside the last row.
QStringList statementRows(const ProgStatement& statement, bool& quoteForm)
{
    QString S = statement.StmtText;
    quoteForm = S.startsWith(W("#'"));
    const QLatin1String separator = quoteForm ? W("#'") : W("~");
    qsizetype cut = quoteForm ? S.indexOf(separator, 1) : S.indexOf(separator);
    QStringList rows;
    if (statement.NumLines == 1 && cut < 0)
        return {S};
    if (cut < 0)
        return {S};
    rows << S.left(cut);
    S = S.mid(cut);
    for (int row = 2; row < statement.NumLines; ++row) {
        cut = S.indexOf(separator, 1);
        if (cut < 0)
            break;
        rows << S.left(cut);
        S = S.mid(cut);
    }
    rows << S;
    return rows;
}

}  // namespace

void ProgramModel::viewProg()
{
    ProgramState& s = state_;
    s.SubSectionUsed = 0;
    progEditText_.clear();

    QString config, main, sub;
    for (int i = 0; i < s.StatementCount && i < kStatementCells; ++i) {
        const ProgStatement& statement = s.ProgStatements.at(i);
        const QString& S = statement.StmtText;
        bool quoteForm = false;
        const QStringList rows = statementRows(statement, quoteForm);
        if (rows.size() == 1) {
            if (statement.Layer >= 1) {
                const bool plain = statement.InstType == 300 || statement.InstType == 307 || S.startsWith(W("#// "));
                sub += (plain ? QString() : QString(Rows::Indent)) + S + CrLf;
                if (S.contains(W("#End of Subroutine")))
                    sub += CrLf;
            } else if (statement.Layer == -1) {
                if (S.contains(W("#Automatically execute")))
                    config.prepend(S + CrLf);
                else
                    config += S + CrLf;
            } else {
                main += S + CrLf;
            }
            continue;
        }
        QString& text = statement.Layer == -1 ? config : statement.Layer >= 1 ? sub : main;
        for (int r = 0; r < rows.size(); ++r) {
            QString indent;
            if (statement.Layer >= 1) {
                if (r == 0)
                    indent = Rows::Indent;
                else if (!quoteForm)
                    indent = Rows::DoubleIndent;
                else if (r < rows.size() - 1)
                    indent = Rows::Indent;
            } else if (r > 0 && !quoteForm) {
                indent = Rows::Indent;
            }
            text += indent + rows.at(r) + CrLf;
        }
    }

    QString program;
    if (!config.isEmpty())
        program += Rows::ConfigHeader + CrLf + config + CrLf;
    program += Rows::MainHeader + CrLf + main + Rows::MainEnd;
    if (!sub.isEmpty()) {
        program += CrLf + CrLf + Rows::SubHeader + CrLf + sub;
        s.SubSectionUsed = 99;
    }
    progEditText_ = program;

    // Header rows that an otherwise empty section needs.
    const QString row0 = list_.text(0);
    list_.setListIndex(list_.count() > 0 ? 0 : -1);
    if (!config.isEmpty() && main.isEmpty() && sub.isEmpty()) {
        if (!row0.contains(W("--- Configuration --")) && s.ModifyMode != -1) {
            list_.insert(0, Rows::ConfigHeader);
            list_.append(QString());
            list_.append(Rows::MainHeader);
            ++s.ConfigHeaderCount;
        }
    } else if (config.isEmpty() && !sub.isEmpty()) {
        if (!row0.contains(W("---"))) {
            list_.insert(0, Rows::MainHeader);
            list_.append(Rows::MainEnd);
            list_.append(Rows::SubHeader);
        }
    } else if (config.isEmpty() && sub.isEmpty()) {
        if (!row0.contains(W("---")) && s.ModifyMode != -1) {
            list_.insert(0, Rows::MainHeader);
            list_.append(Rows::MainEnd);
        }
    }

    progEditCaretAtEnd_ = false;
    if (s.StatementCount > 0 && s.StatementCount <= kStatementCells) {
        const qint16 layer = s.ProgStatements.at(s.StatementCount - 1).Layer;
        progEditCaretAtEnd_ = layer != 0 && layer != -1;
    }

    list_.setListIndex(list_.count() - 1);
    if (!list_.text(list_.count() - 1).contains(Rows::MainEnd) && sub.isEmpty())
        list_.append(Rows::MainEnd);

    if (s.CopyMode == -1 || s.CutMode == -1) {
        if (s.CutMode == -1 && list_.listIndex() == list_.count() - 1)
            list_.setListIndex(s.SelectedRow);
    } else {
        list_.setListIndex(s.SelectedRow == 1 ? 0 : s.SelectedRow);
        if (s.PasteMode != -1)
            list_.setSelected(s.SelectedRow, true);
    }
    emit programViewShown();
}
