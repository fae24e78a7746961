// Reopening a statement: the key tests of the row choose its loaders.
#include "program/model/DispatchTests.h"

#include "core/text/WordSearch.h"
#include "program/model/EditorMessages.h"
#include "program/model/MarkedText.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

#include <cstdlib>

using W = QLatin1String;

namespace {

bool isEndRow(QStringView T)
{
    return T.startsWith(W("#End of")) || T.startsWith(W("#/End of"));
}

bool storeWithinNine(QStringView T)
{
    const qsizetype store = WordSearch::Find(T, W("store"));
    return store >= 0 && store < 9;
}

// A row the data-recording loaders take: a data row, or an older one-row
// statement ("store" without "samples").
bool isRecordDataRow(const QString& T)
{
    return !isEndRow(T) && (storeWithinNine(T) || (WordSearch::Holds(T, W("store")) && !WordSearch::Holds(T, W("samples"))));
}

bool holds(const DispatchTest& test, const MarkedText& T, bool loaderCalled, qint16 modifyMode)
{
    if (test.skipsEndRows && isEndRow(T.text()))
        return false;
    switch (test.rule) {
    case DispatchRule::Words:
        return test.words.holdsFor(T);
    case DispatchRule::StoreWithinNine:
        return storeWithinNine(T.text());
    case DispatchRule::JumpExpression:
        return test.words.holdsFor(T)
            && (T.has(W("#Jump to Label")) || T.has(W("#Jump to label"))
                || T.has(W("#Call subroutine")) || (T.has(W("#Call Subroutine")) && T.has(W("if"))));
    case DispatchRule::JumpInput:
        // Only when no loader of this dispatch holds modify mode (in view-code
        // mode an earlier loader's DONE has already given it back).
        return test.words.holdsFor(T) && (!loaderCalled || modifyMode == 0);
    case DispatchRule::UpwardSearch: {
        const qsizetype slash = T.text().indexOf(u'/');
        return test.words.holdsFor(T) && (slash < 0 || slash >= 5);
    }
    }
    return false;
}

QString statementTitleAbove(const ProgramList& list, int row)
{
    for (int i = 0; i <= 500 && row - i > 0; ++i) {
        const QString above = list.text(row - i);
        if (above.isEmpty() || above.startsWith(u'#'))
            return above;
    }
    return QString();
}

}  // namespace

DispatchResult ProgramModel::SelectLoad(const QString& Temp)
{
    ProgramState& s = state_;
    DispatchResult result;
    const qint16 modifyBefore = s.ModifyMode;
    bool loaderCalled = false;
    bool opened = false;
    bool silent = false;
    bool ended = false;

    const auto call = [&](LoaderId id, int test) {
        if (!loaderCalled && s.ViewCodeMode != -1) {
            s.ModifiedRow = s.SelectedRow;
            s.ModifiedRowText = list_.text(s.SelectedRow);
            recordModifiedStatement();
        }
        loaderCalled = true;
        s.ModifyMode = -1;
        const Loader* loader = kinds_.loader(id);
        result.loaders.append({id, test, loader != nullptr});
        if (loader) {
            opened = true;
            (*loader)(*this, Temp, s.SelectedRow);
        }
    };

    if (!WordSearch::Holds(Temp, W("~/"))) {
        const QString T = Rows::FixedWording(Temp);
        const MarkedText marked(T);
        // The title of the statement the row belongs to, where the rebuild
        // ends a statement: the first row above that is empty or begins with
        // "#", within 500 rows, row 0 never looked at. The typed text of a
        // two-letter source row is the user's: only that title decides.
        const QString title = statementTitleAbove(list_, s.SelectedRow);
        const bool sourceRow = WordSearch::Holds(title, W("#VXL Source Code."));
        for (const DispatchTest& test : DispatchTests()) {
            if (sourceRow && test.rule != DispatchRule::UpwardSearch)
                continue;
            if (!sourceRow && test.skipsRecordDataRows && isRecordDataRow(T))
                continue;
            if (!holds(test, marked, loaderCalled, s.ModifyMode))
                continue;
            if (test.rule != DispatchRule::UpwardSearch) {
                call(test.loader, test.number);
                if (test.endsDispatch) {
                    ended = true;
                    break;
                }
                continue;
            }
            // Continuation rows of equations and two-letter source: the
            // statement's title above the row decides.
            s.ModifyMode = -1;
            bool found = false;
            if (WordSearch::Holds(title, W("#VXL Source Code."))) {
                call(LoaderId::LoadProg2Let, test.number);
                if (s.ModifyMode == -1)
                    list_.setListIndex(s.SelectedRow - 1);
                found = true;
            } else if (WordSearch::Holds(title, W("#Mathe"))) {
                call(LoaderId::LoadProgMath, test.number);
                found = true;
            }
            if (!found && !loaderCalled)
                silent = true;
        }
    }

    if (!(ended && opened)) {
        if (!opened && s.ViewCodeMode == 0 && !silent) {
            message(EditorText::CannotBeModified);
            result.refused = true;
        }
        if (opened && !ended && s.ModifyMode == -1)
            list_.setListIndex(std::abs(s.SelectedRow - s.LastListMouseY / 190));
    }
    if (!opened)
        s.ModifyMode = modifyBefore;
    if (s.ViewCodeMode == -1) {
        s.ModifiedRow = -1;
        s.ModifiedFirstRow = -1;
    }
    s.ViewCodeMode = 0;
    return result;
}
