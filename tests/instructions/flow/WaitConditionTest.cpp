// The wait-for-condition statement: the rows and code of each form, the
// rebuild of the rows the dialog writes, and the checks of typed values.
#include "FlowConditionRebuild.h"

#include "instructions/flow/WaitCondition.h"

using namespace WaitCondition;

namespace {

// Pairs the rows of a wait statement with the code expected from them, and one table of such pairs
// drives two tests. The first reads the rows into a Wait and writes rows and code back from it;
// the second sends the same rows through the rebuild and looks at the record. The expected numbers
// rest on the fixture's axis scales, so changing those scales changes the table. Further tests
// cover the rounding of speeds, incomplete forms and the checks on typed values.
struct Form {
    QStringList rows;
    const char* code;
};

// Four axes, CntlrScale X 1000, Y 500, Z 4000, inch units.
const Form Forms[] = {
    {{"#Hold execution until reverse motion to axis Y position passes 3 in."}, "%MRY=1500\r\n"},
    {{"#Hold execution until forward motion to axis X position passes 10 in."}, "%MFX=10000\r\n"},
    {{"#Hold execution until absolute position of axis Z passes @P in."}, "%APZ=P*4000\r\n"},
    {{"#Hold execution until relative distance, -2.5 in, of axis X has reached."}, "%ADX=-2500\r\n"},
    {{"#Hold execution until distance, @D in, of axis Z from last distance trippoint has reached."},
     "%ARZ=D*4000\r\n"},
    {{"#Hold execution until relative vector distance, 2 in has reached."}, "%AV 1000\r\n"},
    {{"#At speed.", "   ~ Hold execution until vector speed reaches 2.5 in/s."}, "%VS 1250\r\n\\AS S\r\n"},
    {{"#At speed.", "   ~ Hold execution until speed of axis Z reaches @SPD in/s."}, "%SP ,,SPD*4000\r\n\\AS Z\r\n"},
    {{"#At speed.", "   ~ Hold execution until speed of axis Y reaches -1.5 in/s."}, "%SP ,-750\r\n\\AS Y\r\n"},
    {{"#At time - reference time is 20 ms.", "   ~ Wait 500 ms after reference time."}, "%AT 20\r\n\\AT 500\r\n"},
    {{"#At time - reference time is 0 ms."}, "%AT 0\r\n"},
    {{"#Wait until motion of S sequence is completed."}, "%AM S\r\n"},
    {{"#Wait until motion of XS sequence is completed."}, "%AM XS\r\n"},
    {{"#Wait until motion of XY axes is completed."}, "%AM XY\r\n"},
    {{"#Wait until motion of Z axis is completed and the encoder reaches or passes the specified position."},
     "%MC Z\r\n"},
    {{"#Wait until motion of XY axes is completed and the encoder reaches or passes the specified position."},
     "%MC XY\r\n"},
    {{"#Wait until input port #50 goes HIGH."}, "%AI 50\r\n"},
    {{"#Wait until input port #5 goes LOW."}, "%AI -5\r\n"},
};

}  // namespace

TEST_F(FlowConditionRebuild, EveryFormReadsBackToItsRowsAndCode)
{
    // The direct calls get their vector scale set up by hand first. With these axes the scale
    // works out at 500: a vector distance of 2 in becomes 1000 counts and 2.5 in/s becomes 1250.
    Waits().ScratchVectorScale = VectorScaleOf(AxisSetup());
    for (const Form& form : Forms) {
        // value(1) gives an empty string for a form of one row, where indexing would run past the
        // end of the list.
        const Wait wait = ReadRows(form.rows.first(), form.rows.value(1));
        EXPECT_EQ(RowsOf(wait), form.rows) << form.rows.first().toStdString();
        EXPECT_EQ(CodeText(wait, AxisSetup()), form.code) << form.rows.first().toStdString();
    }
}

TEST_F(FlowConditionRebuild, EveryFormRebuildsToItsRowsAndCode)
{
    for (const Form& form : Forms) {
        // The label after the form shows that a one-row wait does not take the following row as
        // its second.
        rebuild(form.rows + QStringList{"#Label A"});
        ASSERT_GE(state->StatementCount, 1) << form.rows.first().toStdString();
        EXPECT_EQ(record(0).InstType, 308);
        // The rows are joined without a separator, so the second row keeps its leading blanks
        // inside the statement text.
        EXPECT_EQ(record(0).StmtText, form.rows.join(QString())) << form.rows.first().toStdString();
        EXPECT_EQ(record(0).CmdText, form.code) << form.rows.first().toStdString();
        EXPECT_EQ(record(0).NumLines, form.rows.size()) << form.rows.first().toStdString();
        EXPECT_EQ(recordOfRow(1), 0);
        EXPECT_EQ(recordOfRow(int(form.rows.size()) + 1), 1) << "the label is a statement of its own";
    }
}

TEST_F(FlowConditionRebuild, SpeedsAreCutDownToWholeCounts)
{
    struct Case {
        float scale;
        const char* speed;
        const char* code;
    };
    // Cutting goes down, not towards zero: 1.5 * 1001 = 1501.5 gives 1501, and -1501.5 gives
    // -1502. The last case guards against binary error: the double nearest to 1.005 lies just
    // below it, so its plain product with 1000 would be cut to 1004 instead of 1005.
    const Case cases[] = {
        {1001, "1.5", "%SP 1501\r\n\\AS X\r\n"},
        {1001, "-1.5", "%SP -1502\r\n\\AS X\r\n"},
        {1000, "1.005", "%SP 1005\r\n\\AS X\r\n"},
    };
    for (const Case& c : cases) {
        // The scale has to be in place before the rebuild, because the counts are worked out there
        // and stored in the code.
        AxisSetup().CntlrScale[0] = c.scale;
        rebuild({"#At speed.", QStringLiteral("   ~ Hold execution until speed of axis X reaches %1 in/s.")
                                   .arg(QLatin1String(c.speed))});
        EXPECT_EQ(record(0).CmdText, c.code) << c.speed;
    }
}

TEST_F(FlowConditionRebuild, WaitsWithoutTheirWholeFormKeepTheirRows)
{
    // Five rows make four statements. The slashed pair counts as one; "#At speed." stands alone
    // because a new title follows instead of its second row; the wait for motion names no axis.
    // These keep their rows and get empty code, while a reference time of 0 without a second row
    // is a complete form and gives %AT 0.
    rebuild({"#/At time - reference time is 0 ms.", "   ~/ Wait 500 ms after reference time.",
             "#At speed.", "#Wait until motion of  axis is completed.", "#At time - reference time is 0 ms."});
    ASSERT_EQ(state->StatementCount, 4);
    EXPECT_EQ(record(0).StmtText, "#/At time - reference time is 0 ms.   ~/ Wait 500 ms after reference time.");
    EXPECT_EQ(record(0).NumLines, 2);
    EXPECT_EQ(record(0).CmdText, "");
    EXPECT_EQ(recordOfRow(2), 0);
    EXPECT_EQ(record(1).StmtText, "#At speed.");
    EXPECT_EQ(record(1).NumLines, 1);
    EXPECT_EQ(record(1).CmdText, "");
    EXPECT_EQ(record(2).StmtText, "#Wait until motion of  axis is completed.");
    EXPECT_EQ(record(2).CmdText, "");
    // The first statement covers rows 1 and 2, so row 4 belongs to record 2.
    EXPECT_EQ(recordOfRow(4), 2);
    EXPECT_EQ(record(3).CmdText, "%AT 0\r\n");
}

TEST(WaitCondition, TypedValuesAndTimes)
{
    struct Case {
        const char* text;
        bool value;
        bool time;
    };
    // A value is a signed decimal number or @ followed by a name that starts with a letter. A time
    // is stricter: whole digits without sign, point or leading zero, no @ name, and at most
    // 2000000000, which itself still passes.
    const Case cases[] = {
        {"3", true, true},          {"-2.5", true, false},  {".5", true, false},   {"1.", true, false},
        {"@D", true, false},        {"@X1", true, false},   {"", false, false},    {"@", false, false},
        {"1 0", false, false},      {"@1X", false, false},  {"1.2.3", false, false}, {"2000000000", true, true},
        {"2000000001", true, false}, {"007", true, false},  {"0", true, true},     {"@T", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValueText(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(IsTimeText(QString::fromLatin1(c.text)), c.time) << c.text;
    }
}
