// The list rows made from the records after a program file was read or the
// program window reopened: every statement placed into its section, the
// section rows made as they are needed, the import code tables refilled in
// list order and older wordings converted.
#include "core/text/Strings.h"
#include "program/model/EditorMessages.h"
#include "program/model/ListConversions.h"
#include "program/model/MarkedText.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "core/text/WordSearch.h"

using namespace Basic;
using W = QLatin1String;

namespace {

// Whether `text` holds the (never empty) `find`.
bool has(const QString& text, const char* find)
{
    return WordSearch::Holds(text, QLatin1String(find));
}

// Keeps the codes of one kind of import in list order: those of the main
// program first, then those of the other sections, each in table order.
struct ImportOrder {
    // The table is a reference to the program's own, so codes are overwritten in place and only
    // CmdText changes.
    std::vector<ProgStatement>& table;
    int placed = 0;
    int fromMain = 0;
    bool otherMet = false;

    void add(const QString& code, qint16 layer)
    {
        // The table never grows here: once all its entries are filled, further codes are dropped.
        if (placed >= int(table.size()))
            return;
        // A main program code that comes after one of another section moves the others up one
        // place and takes the gap. With codes A (main), B (other) and C (main), the table goes
        // from A, B to A, C, B. The loop runs downwards so that no code is overwritten before it
        // is copied.
        if (layer == 0 && otherMet) {
            for (int i = placed; i > fromMain; --i)
                table[i].CmdText = table[i - 1].CmdText;
            table[fromMain].CmdText = code;
        } else {
            table[placed].CmdText = code;
            if (layer != 0)
                otherMet = true;
        }
        if (layer == 0)
            ++fromMain;
        ++placed;
    }
};

// Turns statements into rows, one call of add() per statement in rising order from 0. The section
// flags and import positions carry over from one call to the next, so a second pass needs a new
// builder. The rows and the two flags belong to the caller and change as the builder works.
class ListBuilder {
public:
    ListBuilder(ProgramState& state, QStringList& rows, bool& configOpen, bool& rawRow)
        : state_(state), rows_(rows), configOpen_(configOpen), rawRow_(rawRow),
          modules_{state.ModCodeTable}, programs_{state.PrgCodeTable}
    {
    }

    void add(int i);

private:
    // Index of the first row that holds `needle`, or -1. It is looked up anew for each placement
    // because every insertion above a header moves it.
    int find(QLatin1String needle) const
    {
        for (int r = 0; r < rows_.size(); ++r)
            if (rows_.at(r).contains(needle))
                return r;
        return -1;
    }
    QString row(int r) const { return r >= 0 && r < rows_.size() ? rows_.at(r) : QString(); }
    // A place outside the list drops the text instead of moving it to the nearest end.
    void insert(int r, const QString& text)
    {
        if (r >= 0 && r <= rows_.size())
            rows_.insert(r, text);
    }
    void append(const QString& text) { rows_.append(text); }
    QString titleOf(const QString& S, int p, const QString& word, bool upper, int& e) const;
    void placeTitle(const QString& title, const QString& S, qint16 L);
    void placeRow(const QString& text, qint16 L);

    ProgramState& state_;
    QStringList& rows_;
    bool& configOpen_;
    bool& rawRow_;
    ImportOrder modules_;
    ImportOrder programs_;
    // Each section header is made at most once per builder; these flags record which ones are
    // there.
    bool mainPlaced_ = false;
    bool subsPlaced_ = false;
    bool configPlaced_ = false;
    // True from an "#End of" row until the next subroutine heading. Main program statements met in
    // that time go in front of the main end row instead of to the end of the list.
    bool afterEnd_ = false;
};

// Cuts the title out of S and leaves in `e` the place just after it, which add() compares with the
// length of S to see whether further rows follow. `upper` tells that the first word has no small
// letters, as in source lines.
QString ListBuilder::titleOf(const QString& S, int p, const QString& word, bool upper, int& e) const
{
    const int start = qMax(1, p);
    const int d = InStr(start, S, QStringLiteral("."));
    const int t = InStr(start, S, QStringLiteral("~"));
    // With a "~", `e` becomes the later of the "~" and the place after the first ".". A "." at 10
    // and a "~" at 15 give 15; a "~" at 7 and a "." at 10 give 11, which shows that the title had
    // no "." of its own before its rows.
    e = d + 1;
    if (t > 0 && d + 1 < t)
        e = t;
    QString title;
    if (S.startsWith(W("#/ ")) && t == 0) {
        // A comment is its own text; a "." inside it does not end it.
        title = Trim(S);
    } else if (!upper && t > 0 && e > t) {
        title = Trim(Mid(S, p, t - p)) + u'.';
    } else if (!upper && d == 0 && t == 0) {
        title = Trim(Mid(S, p)) + u'.';
    } else if (t == 0 && !S.startsWith(W("#/ "))) {
        const bool hash = p > 0;
        // Source text keeps only its first line as the title; PRINT and ordinary wording keep
        // everything from the "#" on.
        if (!hash || (upper && word != W("PRINT"))) {
            const int lineEnd = InStr(S, QStringLiteral("\r\n"));
            title = lineEnd > 0 ? Left(S, lineEnd - 1) : S;
        } else {
            title = Trim(Mid(S, p));
        }
    } else {
        title = Trim(Mid(S, p, e - p));
    }
    // A "." anywhere in the last three characters counts as the ending, so a title closing with
    // ".)" gets no second one.
    if (!Right(title, 3).contains(u'.'))
        title += u'.';
    return title;
}

void ListBuilder::placeTitle(const QString& title, const QString& S, qint16 L)
{
    if (L == -1) {
        // Configuration rows go above the main header. Place k - 1 is normally the blank row
        // before that header, so inserting there keeps the gap, and successive rows stay in order.
        const int k = find(W("----- Main Program --"));
        if (WordSearch::Holds(title, W("#Automatically execute")))
            insert(1, title);
        else if (k < 0)
            append(title);
        else
            insert(row(k).contains(W("              ")) ? k : k - 1, title);
    } else if (!afterEnd_) {
        // The blank row sets each subroutine apart from what precedes it.
        if (S.startsWith(W("#Subroutine")))
            append(QString());
        append(title);
    } else {
        // Inserting just before the main end row each time keeps late main statements in their
        // order; without such a row they go to the end.
        const int end = find(Rows::MainEnd);
        insert(end < 0 ? int(rows_.size()) : end, title);
    }
}

void ListBuilder::placeRow(const QString& text, qint16 L)
{
    if (L == -1) {
        const int k = find(W("----- Main Program --"));
        if (k < 0)
            append(text);
        else
            insert(row(k - 1).contains(W("              ")) ? k : k - 1, text);
    } else if (!afterEnd_) {
        append(text);
    } else {
        const int end = find(Rows::MainEnd);
        insert(end < 0 ? int(rows_.size()) : end, text);
    }
}

void ListBuilder::add(int i)
{
    const ProgStatement& statement = state_.ProgStatements.at(i);
    ListedStatement st;
    st.S = statement.StmtText;
    st.C = statement.CmdText;
    st.L = statement.Layer;
    const qint16 L = st.L;

    if (st.S == W("#VXL Source Code."))
        return;
    MarkedText marks(st.S);
    if (marks.has("#Import module -"))
        modules_.add(st.C, L);
    if (marks.has("#Import prg -"))
        programs_.add(st.C, L);
    // Set before the headers are handled below, so that the first configuration statement already
    // finds its section open.
    if (L == -1)
        configOpen_ = true;

    // An end row takes no title conversion and no further rows, hence the early return.
    if (marks.has("#End of")) {
        append(st.S.contains(u'.') ? st.S : st.S + u'.');
        append(QString());
        afterEnd_ = true;
        return;
    }
    if (marks.has("#Subroutine") && marks.has("]")) {
        afterEnd_ = false;
        // The first subroutine closes the main program. If neither a configuration nor a main
        // header exists yet, the main header is put on top first, so that the end row has a
        // beginning.
        if (!subsPlaced_) {
            if (!row(0).contains(W("---- Configuration ---")) && !configOpen_ && !mainPlaced_) {
                insert(0, Rows::MainHeader);
                mainPlaced_ = true;
            }
            append(Rows::MainEnd);
            append(QString());
            append(Rows::SubHeader);
            subsPlaced_ = true;
        }
    }

    if (configOpen_ && !configPlaced_) {
        if (row(0).contains(W("----- Main Program ----")))
            insert(0, QString());
        insert(0, Rows::ConfigHeader);
        // When the program's first statement is configuration, the main header is made at once,
        // giving configuration header, blank, main header. The configuration rows then find the
        // header they must stay above.
        if (!mainPlaced_ && state_.ProgStatements.at(0).Layer == -1) {
            insert(1, QString());
            insert(2, Rows::MainHeader);
            mainPlaced_ = true;
        }
        configPlaced_ = true;
    }
    // Reached when configuration is open but its header was made without a main header; the first
    // main statement then supplies it.
    if (!mainPlaced_ && configOpen_ && L == 0) {
        append(QString());
        append(Rows::MainHeader);
        configOpen_ = false;
        mainPlaced_ = true;
    }
    if (i == 0 && !mainPlaced_ && L == 0) {
        insert(0, Rows::MainHeader);
        mainPlaced_ = true;
    }

    // The title row.
    st.p = InStr(st.S, QStringLiteral("#"));
    const int wordStart = st.p + 1;
    const int blank = InStr(wordStart, st.S, QStringLiteral(" "));
    const QString word = blank > 0 ? Mid(st.S, wordStart, blank - wordStart) : Mid(st.S, wordStart);
    // Words such as "XY" are capitals but name axes, so they must not be taken for source text.
    const bool axisWord = !word.isEmpty() && QStringLiteral("XYZW").contains(word.front());
    const bool upper = !axisWord && UCase(word) == word;
    int e = 0;
    st.title = titleOf(st.S, st.p, word, upper, e);
    st.configOpen = configOpen_;
    // A rebuilt title stands for the whole text. Setting `e` to the full length makes the length
    // test below true, so no further rows are made from it, except for "#Math" and a single source
    // row.
    if (convertTitle(st))
        e = Len(st.S);
    configOpen_ = st.configOpen;

    const bool hash = st.S.contains(u'#');
    const bool tilde = st.S.contains(u'~');
    // An empty statement leaves the flag as the statement before it set it.
    if (!st.S.isEmpty())
        rawRow_ = (!hash && !tilde) || (upper && word != W("PRINT") && hash && !tilde);

    placeTitle(st.title, st.S, L);

    // The conversion may have changed S, so the marks are taken again before they are asked.
    marks.mark(st.S);
    const bool oneSourceRow = marks.has("#VXL Source Code.") && st.S.count(u'~') == 1;
    // The length test skips a "~" with hardly anything after it: with `e` at a "~" in place 20, a
    // text of 24 characters has only four left and gives no row. "#Math" is exempt.
    const bool oneRow = word == W("PRINT") || marks.has("#Jump") || rawRow_ || !st.S.contains(u'~')
        || (!marks.has("#Math") && Len(st.S) < e + 5);
    if (oneRow && !oneSourceRow)
        return;

    // The further rows, one per "~". S is the text that is left: the whole
    // text for the first row, then the text from the row's "~" to the end
    // without its trailing blanks, read in place so that a statement costs
    // what its rows cost.
    st.codeContinuesMove = has(st.C, "NO");
    qsizetype end = st.S.size();
    while (end > 0 && st.S.at(end - 1) == u' ')
        --end;
    // Shared by all rows of this statement, since each vector segment begins where the one before
    // it stopped in the code.
    SegmentState segments;
    QString S = st.S;
    for (int made = 0; made < kRowLimit; ++made) {
        const int first = InStr(S, QStringLiteral("~"));
        if (first == 0)
            break;
        const int second = InStr(first + 1, S, QStringLiteral("~"));
        const bool lastRow = second == 0;
        const QString text = QStringLiteral("   ") + Trim(lastRow ? Mid(S, first) : Mid(S, first, second - first));
        placeRow(convertRow(st, S, text, lastRow, segments), L);
        if (lastRow)
            break;
        // `second` counts from 1 within S, so the offset of S in the full text is added and 1
        // taken off. In "#Ab.~ x1 ~ y2" the second "~" is at place 10, so the rest begins at index
        // 9. The first S shares its data with st.S, which makes its offset 0.
        const qsizetype from = (S.constData() - st.S.constData()) + second - 1;
        // This is a view without a copy: st.S must stay alive and unchanged while the loop runs.
        S = QString::fromRawData(st.S.constData() + from, end - from);
    }
}

}  // namespace

// Returns how many leading statements fit. When statement i passes the limit, its rows are already
// in `rows`, so the caller must start over with i statements.
int ProgramModel::buildRows(int statements, QStringList& rows, bool& configOpen, bool& rawRow)
{
    ListBuilder builder(state_, rows, configOpen, rawRow);
    for (int i = 0; i < statements; ++i) {
        builder.add(i);
        if (rows.size() > kRowLimit)
            return i;
    }
    return statements;
}

// Works on copies of the rows and flags and stores them at the end, so the list is set once. The
// import tables, however, are written directly during each pass.
void ProgramModel::LoadToList()
{
    const int statements = qMin<int>(state_.StatementCount, kStatementLimit);
    const QStringList before = list_.rows();
    QStringList rows = before;
    bool configOpen = state_.ListConfigOpen;
    bool rawRow = state_.ListRawRow;
    const int fitting = buildRows(statements, rows, configOpen, rawRow);
    if (fitting < statements) {
        // Only whole statements go into the list: the rows of those that fit.
        rows = before;
        // The first pass changed both flags, so the second must start from the stored values
        // again. Its new builder also refills the import tables from their first entry.
        configOpen = state_.ListConfigOpen;
        rawRow = state_.ListRawRow;
        buildRows(fitting, rows, configOpen, rawRow);
        message(EditorText::ListFull);
    }
    state_.ListConfigOpen = configOpen;
    state_.ListRawRow = rawRow;
    list_.setRows(rows);
}
