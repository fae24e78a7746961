// The operator-input statement: the rows of each question, the code the
// rebuild makes of them, the name rule and the unit label.
#include "FlowConditionRebuild.h"

#include "instructions/flow/OperatorInput.h"

using namespace OperatorInput;

// Feeds listing rows through the rebuild and compares the record that comes out, then calls the
// row, name and unit functions directly. A Question becomes a row through ListRow and comes back
// through ReadRow, so the wording of the row is what carries its port, axis and quantity. The
// updater has to be registered before the first rebuild; the later tests need no fixture.
TEST_F(FlowConditionRebuild, QuestionsRebuildToTheirCode)
{
    kinds.registerUpdater(UpdaterId::UpdateProgFlowIN, &UpdateProgFlowIN);
    struct Case {
        QStringList rows;
        const char* code;
    };
    // A motion question makes two code lines, the input into a register and then its scaling: axis
    // Y displacement gives DISPY, then PRY=DISPY*SFY. A variable question reads straight into its
    // name and has no second line. {P2} belongs to the single question, so one statement can mix
    // ports.
    const Case cases[] = {
        {{"   ~ Prompt {SPEED} for variable (V1) input.",
          "   ~ Prompt {DIST} for axis Y incremental displacement input."},
         "%\\IN \"SPEED->\",V1\r\n\\IN \"DIST->\",DISPY\r\nPRY=DISPY*SFY\r\n"},
        {{"   ~ Prompt {SPEED} for variable (V1) input.",
          "   ~ Prompt {DIST} for axis Y incremental displacement input to Aux Port."},
         "%\\IN \"SPEED->\",V1\r\n\\IN {P2} \"DIST->\",DISPY\r\nPRY=DISPY*SFY\r\n"},
        {{"   ~ Prompt {GO} for axis Z absolute position input to Aux Port."},
         "%\\IN {P2} \"GO->\",ABSPZ\r\nPAZ=ABSPZ*SFZ\r\n"},
        {{"   ~ Prompt {A} for vector acceleration input."}, "%\\IN \"A->\",VACC\r\nVA=VACC*SFV\r\n"},
        {{"   ~ Prompt {FEED} for axis X speed input.", "   ~ Prompt {B} for axis W deceleration input."},
         "%\\IN \"FEED->\",SPDX\r\nSPX=SPDX*SFX\r\n\\IN \"B->\",DECW\r\nDCW=DECW*SFW\r\n"},
    };
    for (const Case& c : cases) {
        // The blank row and the label end the statement; the count of 2 is the input statement and
        // the label, with no record for the blank row.
        rebuild(QStringList{"#User Interface."} + c.rows + QStringList{"", "#Label A"});
        ASSERT_EQ(state->StatementCount, 2) << c.code;
        EXPECT_EQ(record(0).InstType, 309);
        EXPECT_EQ(record(0).StmtText, "#User Interface." + c.rows.join(QString()));
        EXPECT_EQ(record(0).CmdText, c.code);
        EXPECT_EQ(record(0).NumLines, c.rows.size() + 1);
        // Rows count from 1 here: the title is row 1, so two questions end on row 3.
        EXPECT_EQ(recordOfRow(int(c.rows.size()) + 1), 0);
    }
    // The slash after the row mark switches the statement off: both rows stay in its text and line
    // count, but no code comes out.
    rebuild({"#/User Interface.", "   ~/ Prompt {A} for variable (B) input."});
    EXPECT_EQ(record(0).StmtText, "#/User Interface.   ~/ Prompt {A} for variable (B) input.");
    EXPECT_EQ(record(0).CmdText, "");
    EXPECT_EQ(record(0).NumLines, 2);
    EXPECT_EQ(recordOfRow(2), 0);
}

TEST(OperatorInput, RowsOfEachTarget)
{
    Question variable;
    variable.prompt = "SPEED";
    variable.variable = true;
    variable.name = "V1";
    EXPECT_EQ(ListRow(variable), "   ~ Prompt {SPEED} for variable (V1) input.");
    Question position;
    position.prompt = "GO";
    position.axis = 2;
    position.quantity = 4;
    position.auxiliary = true;
    EXPECT_EQ(ListRow(position), "   ~ Prompt {GO} for axis Z absolute position input to Aux Port.");
    for (const Question& q : {variable, position}) {
        const Question read = ReadRow(ListRow(q));
        EXPECT_EQ(read.prompt, q.prompt);
        EXPECT_EQ(read.variable, q.variable);
        EXPECT_EQ(read.name, q.name);
        // A variable question reads back with axis -1, whatever axis the written one held.
        EXPECT_EQ(read.axis, q.variable ? -1 : q.axis);
        EXPECT_EQ(read.quantity, q.quantity);
        EXPECT_EQ(read.auxiliary, q.auxiliary);
    }
    EXPECT_EQ(ReadRow("   ~ Prompt {A} for vector speed input.").quantity, 5);
}

TEST(OperatorInput, TypedNames)
{
    struct Case {
        const char* typed;
        const char* kept;
        QStringList warnings;
    };
    // The limit of 7 applies before the bracket, so ABCDEF[12] passes with ten characters. A
    // leading digit empties the whole name, while a character that is not allowed cuts off the
    // rest without a warning: A-B leaves A.
    const Case cases[] = {
        {"1ABC", "", {"First character must be a letter (A-Z/a-z) !!!"}},
        {"ABCDEFGH", "ABCDEFG", {"Maximum 7 characters for variable name !!!"}},
        {"ABCDEF[12]", "ABCDEF[12]", {}},
        {"abc[i]", "ABC[I]", {}},
        {"A[", "A[", {}},
        {"A-B", "A", {}},
        {"A{B", "A", {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const NameCheck check = CheckedName(QString::fromLatin1(c.typed));
        EXPECT_EQ(check.name, c.kept) << c.typed;
        EXPECT_EQ(check.warnings, c.warnings) << c.typed;
    }
}

TEST(OperatorInput, UnitLabels)
{
    struct Case {
        int code;
        const char* user;
        int quantity;
        std::optional<QString> label;
    };
    // Quantity picks the suffix: 0 adds /s, 1 adds /s/s, and 3 and 4 add nothing. Code -1 takes
    // the user's own unit text, and a code without a label gives nullopt rather than an empty
    // string.
    const Case cases[] = {
        {2, "", 0, QStringLiteral("(mm/s)")}, {4, "", 4, QStringLiteral("(CT)")},
        {0, "", 1, QStringLiteral("(in/s/s)")}, {-1, "RV", 1, QStringLiteral("(RV/s/s)")},
        {1, "", 3, QStringLiteral("(ft)")},   {7, "", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitLabel(c.code, QString::fromLatin1(c.user), c.quantity), c.label) << c.code;
}
