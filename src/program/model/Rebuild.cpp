// The rebuild: every record regenerated from the list rows, section by section.
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "program/model/EditorMessages.h"
#include "program/model/MarkedText.h"
#include "program/model/ProgramModel.h"
#include "program/model/RebuildKeys.h"
#include "program/model/RowGrammar.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

namespace {

// An end phrase counts only together with one of the routine words: "#End of ININT" holds, while
// an "#End of" row that names none of them is left to the later tests.
bool endRuleHolds(const MarkedText& T)
{
    if (T.has(W("#End of Interrupt Subroutine")))
        return true;
    const bool end = T.has(W("#End of")) || T.has(W("#End Of subroutine."));
    static const QLatin1String routines[] = {W("Subroutine"), W("subroutine"), W("ININT"), W("MCTIME"),
                                             W("POSERR"), W("LIMSWI"), W("COMINT")};
    for (QLatin1String routine : routines)
        if (end && T.has(routine))
            return true;
    return false;
}

// The updater a substring test calls for T, or nothing when the test fails.
std::optional<UpdaterId> testUpdater(const RebuildTest& test, const MarkedText& T)
{
    switch (test.rule) {
    case RebuildRule::Words:
        if (test.words.holdsFor(T))
            return test.updater;
        return std::nullopt;
    case RebuildRule::EndRule:
        if (endRuleHolds(T))
            return test.updater;
        return std::nullopt;
    case RebuildRule::RecordData:
        if (!test.words.holdsFor(T))
            return std::nullopt;
        // The length of the whole row decides: 29 characters still give the first updater, 30 give
        // the second. A test with this rule has to carry a second updater, because it is
        // dereferenced here.
        return T.text().size() < 30 ? test.updater : *test.second;
    case RebuildRule::JumpRule: {
        if (!test.words.holdsFor(T))
            return std::nullopt;
        // An "if" in the row outweighs the other words. "#Jump to label 2 when" gives the first
        // updater and "#Jump to label 2 if" the second. "#Call subroutine" with a small s gives
        // the first only when the row also holds "when".
        const bool inputLayout = !T.has(W("if"))
            && (T.has(W("#Jump to label")) || T.has(W("#Jump to Label"))
                || T.has(W("#Call Subroutine")) || T.has(W("when")));
        return inputLayout ? test.updater : *test.second;
    }
    }
    return std::nullopt;
}

}  // namespace

// With a configuration closed by blank row 4 and a main program closed by blank row 11, rows 0 to
// 3 give -1, rows 5 to 11 give 0 and rows from 12 on give 1. Row 4 gives 1 too, but a blank row
// starts no statement.
qint16 ProgramModel::sectionLayer(int row) const
{
    if (rebuildHasConfig_ && row < rebuildConfigEnd_)
        return -1;
    const bool main = rebuildHasConfig_ ? (rebuildConfigEnd_ < row && row <= rebuildMainEnd_)
                                        : row <= rebuildMainEnd_;
    return main ? 0 : 1;
}

void ProgramModel::placeholderRecord(qint16 kind, WalkRule walk, int row)
{
    const StatementRows rows = ReadStatementRows(list_, row);
    ProgStatement record;
    record.Layer = sectionLayer(row);
    record.InstType = kind;
    record.NumLines = rows.NumLines;
    record.StmtText = rows.StmtText();
    StoreStatement(state_, record, rows.first, rows.last);
    // Leaves CurLinNum as the walk rule expects it, so that both rules resume behind the
    // statement. If its last row is 8, AtCurLinNum needs 9 here and AfterCurLinNum needs 8; both
    // continue at row 9.
    state_.CurLinNum = qint16(walk == WalkRule::AtCurLinNum ? rows.last + 1 : rows.last);
}

void ProgramModel::runUpdater(UpdaterId id, qint16 kind, WalkRule walk, int row, int& next, bool& full)
{
    // Cells 0 to 1000 are in use by now. Returning early leaves `next` at the following row, so
    // the walk still runs to its end and the message appears once, after it.
    if (state_.StatementCount >= kStatementLimit) {
        full = true;
        return;
    }
    if (const Updater* updater = kinds_.updater(id))
        (*updater)(*this, qint16(row));
    else
        placeholderRecord(kind, walk, row);
    // The walk never goes back: at the latest it continues with the next row.
    int resume = row + 1;
    if (walk == WalkRule::AtCurLinNum)
        resume = state_.CurLinNum;
    else if (walk == WalkRule::AfterCurLinNum)
        resume = state_.CurLinNum + 1;
    next = qMax(resume, row + 1);
}

void ProgramModel::seleEdit()
{
    ProgramState& s = state_;
    s.StatementCount = 0;
    s.HighestRepeatNo = 0;
    s.ModCodeCount = 0;
    s.PrgCodeCount = 0;
    kinds_.startRebuild(s);
    emit progCodeCleared();

    const int L = list_.count();
    const int subHeader = list_.findContaining(W("--- Subroutine(s) ----"));
    // A subroutine header on the very last row counts as none. In a list of 12 rows the walk ends
    // at row 11 when the header stands at row 10 or higher up, otherwise at row 10.
    const int last = (subHeader >= 0 && subHeader <= L - 2) ? L - 1 : L - 2;

    const auto firstBlank = [this, last](int from) {
        for (int r = from; r <= last; ++r)
            if (list_.text(r).isEmpty())
                return r;
        // Lies behind the last row visited, so a section without a closing blank row reaches to
        // the end of the walk.
        return last + 1;
    };
    rebuildHasConfig_ = list_.text(0).contains(W("---- Configuration ----"));
    if (rebuildHasConfig_) {
        rebuildConfigEnd_ = firstBlank(0);
        rebuildMainEnd_ = firstBlank(rebuildConfigEnd_ + 1);
    } else {
        rebuildConfigEnd_ = 0;
        rebuildMainEnd_ = firstBlank(1);
    }

    bool full = false;
    int lastVisited = -1;
    QString lastText;
    for (int r = 0; r <= last;) {
        QString T = list_.text(r);
        lastVisited = r;
        // CurLayer does not tell the configuration from the subroutines: both give 1 here, whereas
        // a record's layer keeps them apart as -1 and 1.
        s.CurLayer = sectionLayer(r) == 0 ? 0 : 1;
        int next = r + 1;
        if (T.startsWith(u'#') && !T.startsWith(W("#/ "))) {
            // "#/Begin" is looked up as "#Begin".
            if (T.startsWith(W("#/")))
                T = u'#' + Basic::Trim(T.mid(2));
            const QString fixed = Rows::FixedWording(T);
            // "#Begin motion" gives the key "#Begin", as the cut after seven characters leaves a
            // blank that is trimmed. The key is a view into `fixed`, which has to stay alive and
            // unchanged while the key is used.
            const QStringView key = Basic::Trim(QStringView(fixed).left(7));
            bool done = false;
            for (const ExactKey& exact : RebuildExactKeys()) {
                if (key == exact.key) {
                    runUpdater(exact.updater, exact.kind, exact.walk, r, next, full);
                    done = true;
                    break;
                }
            }
            // One title row gives one record: the first test that holds.
            const MarkedText marked(fixed);
            const std::vector<RebuildTest>& tests = RebuildTests();
            for (auto test = tests.begin(); !done && test != tests.end(); ++test) {
                if (const std::optional<UpdaterId> updater = testUpdater(*test, marked)) {
                    runUpdater(*updater, test->kind, test->walk, r, next, full);
                    done = true;
                }
            }
        } else if (T.startsWith(W("#/ "))) {
            runUpdater(UpdaterId::UpdateProgcomm, 1001, WalkRule::AfterCurLinNum, r, next, full);
        }
        lastText = T;
        r = next;
    }
    list_.setListIndex(lastVisited);
    if (full)
        message(EditorText::TableFullInRebuild);

    viewProg();
    // lastText is the last row the walk stopped at, which need not be the last row of the list,
    // since rows passed over by an updater's walk rule are not seen here.
    if (WordSearch::Holds(lastText, W("#End of")))
        --s.CurLayer;
    if (WordSearch::Holds(lastText, W("#Automatically")))
        --s.CurLayer;
    s.HighestRepeatNo = 0;
    // Has to follow viewProg, which sets the list index itself and would overwrite this one.
    if (s.InsertPointSet == -1)
        list_.setListIndex(s.InsertRow - 1);
}
