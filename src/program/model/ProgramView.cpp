// The program view: the program text made from the records alone, the section
// rows the list needs, and the list's current row put back.
#include "core/text/WordSearch.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

#include <algorithm>

using W = QLatin1String;

namespace {

// The rows a statement shows: `NumLines` decides their number, surplus
// separators stay inside the last row.
QList<QStringView> statementRows(const ProgStatement& statement, bool& quoteForm)
{
    QStringView S = statement.StmtText;
    quoteForm = S.startsWith(W("#'"));
    const auto separator = [quoteForm](QStringView text, qsizetype from) {
        return quoteForm ? WordSearch::Find(text, W("#'"), from) : WordSearch::Find(text, u'~', from);
    };
    qsizetype cut = separator(S, quoteForm ? 1 : 0);
    if (cut < 0)
        return {S};
    QList<QStringView> rows;
    rows.reserve(qMax<int>(2, statement.NumLines));
    rows << S.left(cut);
    S = S.mid(cut);
    for (int row = 2; row < statement.NumLines; ++row) {
        cut = separator(S, 1);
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

    // The three section texts as pieces of the statements' texts, joined once.
    static const QString indent = Rows::Indent;
    static const QString doubleIndent = Rows::DoubleIndent;
    static const QString lineEnd = QStringLiteral("\r\n");
    static const QString configHeader = Rows::ConfigHeader;
    static const QString mainHeader = Rows::MainHeader;
    static const QString mainEnd = Rows::MainEnd;
    static const QString subHeader = Rows::SubHeader;
    std::vector<QStringView> config, main, sub;
    // A row and its line end; most rows stand in the main section.
    const auto addLine = [](std::vector<QStringView>& text, QStringView row) {
        text.push_back(row);
        text.push_back(lineEnd);
    };
    main.reserve(std::size_t(3 * list_.count()));

    const int statements = qMin<int>(s.StatementCount, kStatementCells);
    for (int i = 0; i < statements; ++i) {
        const ProgStatement& statement = s.ProgStatements.at(i);
        const QString& S = statement.StmtText;
        bool quoteForm = false;
        const QList<QStringView> rows = statementRows(statement, quoteForm);
        if (rows.size() == 1) {
            if (statement.Layer >= 1) {
                const bool plain = statement.InstType == 300 || statement.InstType == 307 || S.startsWith(W("#// "));
                if (!plain)
                    sub.push_back(indent);
                addLine(sub, S);
                if (WordSearch::Holds(S, W("#End of Subroutine")))
                    sub.push_back(lineEnd);
            } else if (statement.Layer == -1) {
                if (WordSearch::Holds(S, W("#Automatically execute")))
                    config.insert(config.begin(), {S, lineEnd});
                else
                    addLine(config, S);
            } else {
                addLine(main, S);
            }
            continue;
        }
        std::vector<QStringView>& text = statement.Layer == -1 ? config : statement.Layer >= 1 ? sub : main;
        for (int r = 0; r < rows.size(); ++r) {
            if (statement.Layer >= 1) {
                if (r == 0)
                    text.push_back(indent);
                else if (!quoteForm)
                    text.push_back(doubleIndent);
                else if (r < rows.size() - 1)
                    text.push_back(indent);
            } else if (r > 0 && !quoteForm) {
                text.push_back(indent);
            }
            addLine(text, rows.at(r));
        }
    }

    std::vector<QStringView> program;
    if (!config.empty()) {
        program.insert(program.end(), {configHeader, lineEnd});
        program.insert(program.end(), config.begin(), config.end());
        program.push_back(lineEnd);
    }
    program.insert(program.end(), {mainHeader, lineEnd});
    program.insert(program.end(), main.begin(), main.end());
    program.push_back(mainEnd);
    if (!sub.empty()) {
        program.insert(program.end(), {lineEnd, lineEnd, subHeader, lineEnd});
        program.insert(program.end(), sub.begin(), sub.end());
        s.SubSectionUsed = 99;
    }
    qsizetype size = 0;
    for (QStringView piece : program)
        size += piece.size();
    // The old text's buffer is reused when no one else holds it; one that is
    // still shared with whoever showed it is let go first, as resizing it
    // would copy it.
    if (!progEditText_.isDetached())
        progEditText_ = QString();
    progEditText_.resize(size);
    QChar* out = progEditText_.data();
    for (QStringView piece : program)
        out = std::copy(piece.begin(), piece.end(), out);

    // Header rows that an otherwise empty section needs.
    const QString row0 = list_.text(0);
    list_.setListIndex(list_.count() > 0 ? 0 : -1);
    if (!config.empty() && main.empty() && sub.empty()) {
        // A configuration statement standing under the main header (the one
        // kind of statement that may) leaves the sections as they are.
        if (!WordSearch::Holds(row0, W("--- Configuration --")) && !WordSearch::Holds(row0, W("--- Main Program --"))
            && s.ModifyMode != -1) {
            list_.insert(0, Rows::ConfigHeader);
            list_.append(QString());
            list_.append(Rows::MainHeader);
            ++s.ConfigHeaderCount;
        }
    } else if (config.empty() && !sub.empty()) {
        if (!WordSearch::Holds(row0, W("---"))) {
            list_.insert(0, Rows::MainHeader);
            list_.append(Rows::MainEnd);
            list_.append(Rows::SubHeader);
        }
    } else if (config.empty() && sub.empty()) {
        if (!WordSearch::Holds(row0, W("---")) && s.ModifyMode != -1) {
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
    if (!list_.text(list_.count() - 1).contains(Rows::MainEnd) && sub.empty())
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
