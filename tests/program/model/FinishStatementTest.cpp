// The editor's side of a DONE, for every way a dialog finishes a statement.
#include "ModelFixture.h"
#include "program/model/RowGrammar.h"

#include <optional>

namespace {

// Table-driven test of ProgramModel::FinishStatement. For each table entry the loop resets the
// state, lets start() set the list and mode flags, builds a DoneStatement from the entry, and
// compares the outcome, rows, messages, emitted code and statement count. One fixture serves the
// whole table, so whatever an entry leaves in the state, the messages or the signal connection has
// to be undone before the next.
const QString TangentTitle = QStringLiteral("#Tangent Motion.");
const QString Detail = QStringLiteral("   ~ Radius 1 in, speed 1 in/s, TNScale 1, TNOffset 0.");
// Differs from Detail in the radius alone, so a modify that leaves the old row in place shows up
// in the row comparison.
const QString Changed = QStringLiteral("   ~ Radius 2 in, speed 1 in/s, TNScale 1, TNOffset 0.");
const QString Extra = QStringLiteral("   ~ Radius 3 in, speed 1 in/s, TNScale 1, TNOffset 0.");
const QString Wait = QStringLiteral("#Wait 10 ms.");
const QString Code = QStringLiteral("%\\VM XYZ\r\nBGS\r\n");
const QString TangentForm = QStringLiteral("frmProgMotTN");
const QString Stale = QStringLiteral(
    "The statement being modified has been changed in the program list meanwhile! The change is not applied.");
const QString Full = QStringLiteral("The program cannot hold more than 1001 statements! The statement is not added.");

// Each value selects a set of flags in start(). The expected results stand in the table, not here.
enum class Mode { New, Modify, StaleModify, Insert, ViewCode, FullTable };

struct Case {
    const char* name;
    Mode mode;
    QStringList rows;         // what the DONE hands over
    DoneOptions options;
    // Becomes record.NumLines and is independent of rows.size(): one entry hands over two rows
    // with a count of 1 and still expects both rows in the list.
    qint16 numLines;
    QStringList before;       // the list the DONE starts from
    QStringList after;        // the list it leaves
    DoneOutcome outcome;
    QStringList messages;
    // Tells whether statementCodeShown was emitted at all. The text it carries is not compared.
    bool codeShown;
    int statements;           // StatementCount afterwards
};

class FinishStatementTest : public ModelTest {
protected:
    // The list is set and turned into records by seleEdit() first, and the mode flags follow, so
    // the rebuild runs on a fresh state and cannot meet or clear the flags under test.
    void start(const Case& c)
    {
        list.setRows(c.before);
        model.seleEdit();
        ProgramState& s = *state;
        switch (c.mode) {
        case Mode::New: break;
        case Mode::Modify:
        case Mode::StaleModify:
            s.ModifyMode = -1;
            // Row 2 of {MH, TangentTitle, Detail, EOM} is the detail row, so the modify starts
            // from a continuation and must still replace the statement as a whole.
            s.SelectedRow = 2;
            s.ModifiedRow = 2;
            // A modify holds as long as the remembered text equals the row. The stale text matches
            // no row of the list, which forces the refusal.
            s.ModifiedRowText = c.mode == Mode::Modify ? c.before.at(2) : QStringLiteral("   ~ another row");
            break;
        case Mode::Insert:
            s.InsertMode = -1;
            s.InsertPointSet = -1;
            // Row 1 of {MH, Wait, EOM} is the wait. The new title and detail take rows 1 and 2 and
            // push it to row 3.
            s.InsertRow = 1;
            break;
        case Mode::ViewCode:
            // ModifyMode is set as well, yet the expected list keeps Detail although the DONE
            // hands over Changed: viewing code must win over modifying.
            s.ViewCodeMode = -1;
            s.ModifyMode = -1;
            s.SelectedRow = 2;
            break;
        // The count alone is raised and no cells are filled, which is enough to get the refusal.
        case Mode::FullTable: s.StatementCount = kStatementLimit; break;
        }
        s.LastMultiLineForm = TangentForm;
    }
};

TEST_F(FinishStatementTest, EveryWayOfFinishingAStatement)
{
    const QStringList program{MH, TangentTitle, Detail, EOM};
    // The last number follows the statements in the list: insert gives 2 because the wait is
    // already there, while modify stays at 1. With RowsPlaced the starting list already holds the
    // rows, and they must not appear twice.
    const Case cases[] = {
        {"new", Mode::New, {TangentTitle, Detail}, DoneOption::None, 2, {MH, EOM}, program, DoneOutcome::Close, {}, true, 1},
        {"new, rebuilt after placement", Mode::New, {TangentTitle, Detail}, DoneOption::RebuildAfterPlacement, 2, {MH, EOM},
         program, DoneOutcome::Close, {}, true, 1},
        {"multi-row", Mode::New, {TangentTitle, Detail, Extra}, DoneOption::None, 3, {MH, EOM},
         {MH, TangentTitle, Detail, Extra, EOM}, DoneOutcome::Close, {}, true, 1},
        {"one row", Mode::New, {Wait}, DoneOption::None, 1, {MH, EOM}, {MH, Wait, EOM}, DoneOutcome::Close, {}, true,
         1},
        {"two rows counted as one line", Mode::New, {TangentTitle, Detail}, DoneOption::RebuildAfterPlacement, 1, {MH, EOM},
         program, DoneOutcome::Close, {}, true, 1},
        {"rows without code", Mode::New, {TangentTitle, Detail}, DoneOption::NoCode, 2, {MH, EOM}, program,
         DoneOutcome::Close, {}, false, 1},
        {"rows placed by the dialog", Mode::New, {TangentTitle, Detail},
         DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement, 2, program, program, DoneOutcome::Close, {},
         true, 1},
        {"modify", Mode::Modify, {TangentTitle, Changed}, DoneOption::None, 2, program, {MH, TangentTitle, Changed, EOM},
         DoneOutcome::Close, {}, true, 1},
        {"stale modify", Mode::StaleModify, {TangentTitle, Changed}, DoneOption::None, 2, program, program,
         DoneOutcome::Close, {Stale}, false, 1},
        {"stale modify, kept open", Mode::StaleModify, {TangentTitle, Changed}, DoneOption::StayOpenWhenRefused, 2, program,
         program, DoneOutcome::StayOpen, {Stale}, false, 1},
        {"insert", Mode::Insert, {TangentTitle, Extra}, DoneOption::None, 2, {MH, Wait, EOM}, {MH, TangentTitle, Extra, Wait, EOM},
         DoneOutcome::Close, {}, true, 2},
        {"view code", Mode::ViewCode, {TangentTitle, Changed}, DoneOption::None, 2, program, program, DoneOutcome::Close, {},
         true, 1},
        {"full table", Mode::FullTable, {TangentTitle, Detail}, DoneOption::None, 2, {MH, EOM}, {MH, EOM},
         DoneOutcome::StayOpen, {Full}, false, kStatementLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *state = ProgramState();
        messages.clear();
        start(c);
        // An optional keeps "not emitted" apart from "emitted with empty code".
        std::optional<QString> shown;
        const QMetaObject::Connection watch =
            QObject::connect(&model, &ProgramModel::statementCodeShown, [&](const QString& code) { shown = code; });

        DoneStatement done;
        done.record.InstType = 208;
        done.record.NumLines = c.numLines;
        done.record.StmtText = c.rows.join(QString());
        done.record.CmdText = Code;
        done.rows = c.rows;
        done.formName = TangentForm;
        EXPECT_EQ(model.FinishStatement(done, c.options), c.outcome);
        // The lambda refers to shown, which dies at the end of this pass. A connection left alive
        // would write to a dead variable in the next one.
        QObject::disconnect(watch);

        EXPECT_EQ(rows(), c.after);
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(shown.has_value(), c.codeShown);
        EXPECT_EQ(state->StatementCount, c.statements);
        // Entries that were refused, or that only view code, place nothing, so the cleared flags
        // and the row mapping are checked for the others.
        if (c.outcome == DoneOutcome::Close && c.messages.isEmpty() && c.mode != Mode::ViewCode) {
            EXPECT_EQ(state->ModifyMode, 0);
            EXPECT_EQ(state->InsertMode, 0);
            EXPECT_EQ(state->InsertPointSet, 0);
            const int title = int(rows().indexOf(c.rows.first()));
            // indexOf() gives -1 for a missing title. Stopping here keeps that from being
            // converted to a huge index below.
            ASSERT_GE(title, 0);
            const qint16 cell = state->LineToStatement.at(std::size_t(title));
            // StmtText holds the rows joined together, so just its start is compared: for
            // "#Tangent Motion." that is the first 16 characters.
            EXPECT_EQ(state->ProgStatements.at(std::size_t(cell)).StmtText.left(c.rows.first().size()),
                      c.rows.first());
            // Continuation rows must lead to the same record as their title. With three rows
            // starting at 1, rows 1, 2 and 3 share one cell.
            for (int row = title; row < title + c.rows.size(); ++row)
                EXPECT_EQ(state->LineToStatement.at(std::size_t(row)), cell) << row;
        }
    }
}

}  // namespace
