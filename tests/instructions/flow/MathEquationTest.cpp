// The equation statement: its rows rebuilt, the bracket check, and the names
// the declaration rows leave for the builder's lists.
#include "FlowConditionRebuild.h"

#include "instructions/flow/MathEquation.h"

using namespace MathEquation;

TEST(MathEquation, BracketBalance)
{
    struct Case {
        const char* equation;
        std::optional<QString> message;
    };
    // The message gives the surplus of one bracket over the other: "[[A]" has two opening and one
    // closing, so one is extra. No value means that the brackets balance, which holds for the
    // empty equation too.
    const Case cases[] = {
        {"[[A]", QStringLiteral("1 extra '[' bracket(s) !!!")},
        {"A]]", QStringLiteral("2 extra ']' bracket(s) !!!")},
        {"@SIN[A]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BracketMessage(QString::fromLatin1(c.equation)), c.message) << c.equation;
}

TEST(MathEquation, RowsReadBackToTheirEquation)
{
    struct Case {
        const char* row;
        const char* equation;
    };
    // A single full stop at the very end closes the row and is dropped, while the decimal point
    // stays. "V=2.5." therefore reads as "V=2.5", and "D=1.5" without a closing stop is left
    // whole.
    const Case cases[] = {
        {"   ~C=C*2.", "C=C*2"},
        {"   ~D=1.5", "D=1.5"},
        {"   ~V=2.5.", "V=2.5"},
        {"   ~_TPX=A.", "_TPX=A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadEquation(QString::fromLatin1(c.row)), c.equation) << c.row;
    EXPECT_EQ(EquationRow("a=b+1"), "   ~A=B+1.");
}

TEST(MathEquation, DeclaredNamesLeaveOutEveryDeallocatedOne)
{
    struct Case {
        QStringList rows;
        QStringList variables;
        QStringList arrays;
    };
    // Deallocation counts wherever it stands, before or after the declaration, and several such
    // rows add up. Arrays are declared with a size but deallocated by bare name, so P removes
    // P[10] and Q keeps its [5]. Deallocating all arrays also removes R, declared further down,
    // and leaves the variables alone. A name declared twice, like Y, is listed once.
    const Case cases[] = {
        {{"   ~ Declare variable(s) - A,B,C.", "   ~ Deallocate variable(s) - B."}, {"A", "C"}, {}},
        {{"   ~ Deallocate variable(s) - B.", "   ~ Declare variable(s) - A,B,C."}, {"A", "C"}, {}},
        {{"   ~ Declare variable(s) - A,B,C.", "   ~ Deallocate variable(s) - A,C.",
          "   ~ Deallocate variable(s) - B."},
         {},
         {}},
        {{"   ~ Declare array(s) - P[10],Q[5].", "   ~ Deallocate array(s)- P."}, {}, {"Q[5]"}},
        {{" ~ Declare variable(s) - X,Y. ", "   ~ Declare variable(s) - Y,Z.", "   ~ Deallocate all arrays.",
          "   ~ Declare array(s) - R[2]."},
         {"X", "Y", "Z"},
         {}},
        {{"   ~ Declare variable(s) - A.", "   ~ Deallocate all variables."}, {}, {}},
    };
    for (const Case& c : cases) {
        const Declared declared = DeclaredNames(c.rows);
        EXPECT_EQ(declared.variables, c.variables) << c.rows.join('|').toStdString();
        EXPECT_EQ(declared.arrays, c.arrays) << c.rows.join('|').toStdString();
    }
}

TEST_F(FlowConditionRebuild, EquationRowsGiveOneCodeLineEach)
{
    rebuild({"#Mathematical Equation.", "   ~C=C*2.", "   ~D=1.5", "#Mathematical Equation.", "   ~A=B+1.",
             "   ~V=2.5."});
    ASSERT_EQ(state->StatementCount, 2);
    EXPECT_EQ(record(0).InstType, 500);
    // The rows are joined with "~", losing their indent and, between rows, their closing stop. The
    // last row keeps its stop in the text, as "V=2.5." does below, but not in the code.
    EXPECT_EQ(record(0).StmtText, "#Mathematical Equation.~C=C*2~D=1.5");
    EXPECT_EQ(record(0).CmdText, "%\\C=C*2\r\n\\D=1.5\r\n");
    // The title row is counted along with its two equations.
    EXPECT_EQ(record(0).NumLines, 3);
    EXPECT_EQ(record(1).StmtText, "#Mathematical Equation.~A=B+1~V=2.5.");
    EXPECT_EQ(record(1).CmdText, "%\\A=B+1\r\n\\V=2.5\r\n");
    // All rows of a statement, title included, lead to the same record, and the next title on row
    // 4 starts a new one.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(recordOfRow(row), 0) << row;
    EXPECT_EQ(recordOfRow(4), 1);
}

TEST_F(FlowConditionRebuild, EquationEndsAtTheNextTitleAndCommentedOutGivesNoCode)
{
    rebuild({"#/Mathematical Equation.", "   ~/C=C*2.", "   ~/D=1.5", "#Mathematical Equation.", "   ~A=1.",
             "#At time - reference time is 0 ms."});
    ASSERT_EQ(state->StatementCount, 3);
    // A commented-out block keeps its rows unchanged in the text, with indent and stops. It still
    // covers three rows, so the live equation after it begins at the right place.
    EXPECT_EQ(record(0).StmtText, "#/Mathematical Equation.   ~/C=C*2.   ~/D=1.5");
    EXPECT_EQ(record(0).CmdText, "");
    EXPECT_EQ(record(0).NumLines, 3);
    EXPECT_EQ(recordOfRow(3), 0);
    EXPECT_EQ(record(1).CmdText, "%\\A=1\r\n");
    EXPECT_EQ(record(1).NumLines, 2);
    // A different title ends the equation as well, and its row becomes a statement of its own.
    EXPECT_EQ(record(2).CmdText, "%AT 0\r\n");
}
