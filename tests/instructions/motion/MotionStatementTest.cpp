// The wording of the one-row motion statements and of electronic gearing:
// the rows written, the values read back, and the code made of a row.
#include "instructions/motion/AbortMotion.h"
#include "instructions/motion/BeginStopMotion.h"
#include "instructions/motion/DisableGearing.h"
#include "instructions/motion/ElectronicGearing.h"
#include "instructions/motion/IncrementalPosition.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using namespace BeginStopMotion;

namespace {

// The array runs in X, Y, Z, W order, so {false, false, true, true} ticks Z and W, and {} ticks
// nothing. The `all` flag keeps its default here; all() sets it.
Choice axes(std::array<bool, 4> ticked, bool coordinated = false, bool noTrippoint = false)
{
    Choice choice;
    choice.axes = ticked;
    choice.coordinated = coordinated;
    choice.noTrippoint = noTrippoint;
    return choice;
}

// Ticks no axis: "#Begin all motion." names no letters, so reading it back must give the flag
// alone with the axes as Choice leaves them.
Choice all()
{
    Choice choice;
    choice.all = true;
    return choice;
}

}  // namespace

// Takes each choice through the full circle: choice to row, row to code, and row back to choice.
// The code is made from the row text alone, so whatever the code needs must be found in the
// wording of the row.
TEST(BeginStopMotion, RowsAndTheirCode)
{
    struct Case {
        bool stop;
        Choice choice;
        const char* row;
        const char* code;
    };
    // Begin and stop treat the coordinated sequence differently. With XY ticked, begin drops the
    // letters and gives "%BGS", while stop appends the S, giving "%ST XYS", and waits on S alone
    // with "AM S". noTrippoint removes the "; AM" part, and stopping all motion has no such part
    // even without that flag. The joining "and" before "no trippoint" disappears once the
    // coordinated sequence is named.
    const Case cases[] = {
        {false, axes({false, false, true, true}), "#Begin motion - ZW.", "%BG ZW\r\n"},
        {false, axes({}, true), "#Begin motion -  and coordinated sequence.", "%BGS\r\n"},
        {false, axes({true, true, false, false}, true), "#Begin motion - XY and coordinated sequence.", "%BGS\r\n"},
        {false, all(), "#Begin all motion.", "%BG \r\n"},
        {false, axes({}), "#Begin motion - .", "%BG \r\n"},
        {true, axes({true, true, false, false}), "#Stop motion - XY.", "%ST XY; AM XY\r\n"},
        {true, axes({true, true, false, false}, true), "#Stop motion - XY and coordinated sequence.",
         "%ST XYS; AM S\r\n"},
        {true, axes({true, true, false, false}, false, true), "#Stop motion - XY and no trippoint.", "%ST XY\r\n"},
        {true, axes({false, true, false, false}, true, true),
         "#Stop motion - Y and coordinated sequence no trippoint.", "%ST YS\r\n"},
        {true, all(), "#Stop all motion.", "%ST \r\n"},
    };
    for (const Case& c : cases) {
        const QString row = c.stop ? StopRow(c.choice) : BeginRow(c.choice);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(c.stop ? StopCode(row) : BeginCode(row), c.code) << c.row;
        // The axes must survive in the row even where the code ignores them: XY with the
        // coordinated sequence gives only "%BGS", yet both axes must come back ticked.
        const Choice back = c.stop ? ReadStopRow(row) : ReadBeginRow(row);
        EXPECT_EQ(back.axes, c.choice.axes) << c.row;
        EXPECT_EQ(back.coordinated, c.choice.coordinated) << c.row;
        EXPECT_EQ(back.all, c.choice.all) << c.row;
        EXPECT_EQ(back.noTrippoint, c.choice.noTrippoint) << c.row;
    }
}

// The "/" after "#" suppresses only the code. The readers still recover the choice, so a
// commented-out row keeps its settings.
TEST(BeginStopMotion, ACommentedOutRowReadsAsItsOpenFormAndHasNoCode)
{
    EXPECT_TRUE(ReadBeginRow("#/Begin all motion.").all);
    EXPECT_TRUE(ReadStopRow("#/Stop all motion.").all);
    EXPECT_EQ(ReadBeginRow("#/Begin motion - ZW.").axes, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(BeginCode("#/Begin motion - ZW."), "");
    EXPECT_EQ(StopCode("#/Stop all motion."), "");
}

// The choice lives only in the wording of the row, which Code and KeepsProgram both interpret. A
// commented-out row gives no code, yet KeepsProgram still answers from its text.
TEST(AbortMotion, RowsAndTheirCode)
{
    EXPECT_EQ(AbortMotion::Row(false), "#Abort Motion And Program.");
    EXPECT_EQ(AbortMotion::Row(true), "#Abort Motion Without Aborting Program.");
    EXPECT_EQ(AbortMotion::Code("#Abort Motion And Program."), "%AB\r\n");
    EXPECT_EQ(AbortMotion::Code("#Abort Motion Without Aborting Program."), "%AB 1\r\n");
    EXPECT_EQ(AbortMotion::Code("#/Abort Motion And Program."), "");
    EXPECT_TRUE(AbortMotion::KeepsProgram("#/Abort Motion Without Aborting Program."));
}

TEST(DisableGearing, RowsAndTheirCode)
{
    struct Case {
        std::array<bool, 4> axes;
        const char* row;
        const char* code;
    };
    // Each ticked axis puts a 0 in its own position, and commas stand in for unticked axes before
    // the last ticked one. X and Z give "0,,0" and W alone gives ",,,0", with no trailing commas
    // after the last 0. With nothing ticked the brackets are empty and the command has no
    // arguments.
    const Case cases[] = {
        {{true, false, true, false}, "#Disable Electronic Gearing - XZ(0,,0).", "\\GR 0,,0\r\n"},
        {{false, true, false, true}, "#Disable Electronic Gearing - YW(,0,,0).", "\\GR ,0,,0\r\n"},
        {{false, false, false, true}, "#Disable Electronic Gearing - W(,,,0).", "\\GR ,,,0\r\n"},
        {{true, true, true, true}, "#Disable Electronic Gearing - XYZW(0,0,0,0).", "\\GR 0,0,0,0\r\n"},
        {{}, "#Disable Electronic Gearing - ().", "\\GR \r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisableGearing::Row(c.axes), c.row);
        EXPECT_EQ(DisableGearing::Code(c.row), c.code);
        EXPECT_EQ(DisableGearing::ReadRow(c.row), c.axes) << c.row;
    }
    EXPECT_EQ(DisableGearing::Code("#/Disable Electronic Gearing - XZ(0,,0)."), "");
}

TEST(IncrementalPosition, RowsCodeAndTheGroupsReadBack)
{
    using namespace IncrementalPosition;
    // One scale for each axis in X, Y, Z, W order. They differ so that a value multiplied by its
    // neighbour's scale shows up: 2.5 on Y must give 2.5 * 12 = 30.
    const std::array<float, 4> scales{1000, 12, 100, 1000};
    struct Case {
        Axes axes;
        const char* row;
        const char* code;
    };
    // The unit is only carried along in the row; the count is the distance times the axis scale,
    // as in -2 * 100 = -200 for Z. Text that is not a number, such as "abc", counts as 0, and so
    // does the variable "@P" here. An empty unit leaves the blank before the bracket in "X(@P )"
    // and must read back as empty.
    const Case cases[] = {
        {{Axis{true, "1.5", "in"}, Axis{}, Axis{true, "-2", "mm"}, Axis{}}, "#Incremental Position, X(1.5 in), Z(-2 mm).",
         "%IP 1500,,-200\r\n"},
        {{Axis{true, "abc", "in"}, Axis{true, "2.5", "ft"}, Axis{}, Axis{}},
         "#Incremental Position, X(abc in), Y(2.5 ft).", "%IP 0,30\r\n"},
        {{Axis{}, Axis{true, "0.25", "ft"}, Axis{}, Axis{}}, "#Incremental Position, Y(0.25 ft).", "%IP ,3\r\n"},
        {{Axis{true, "@P", ""}, Axis{}, Axis{}, Axis{}}, "#Incremental Position, X(@P ).", "%IP 0\r\n"},
        {{}, "#Incremental Position.", "%IP \r\n"},
    };
    for (const Case& c : cases) {
        // The 3 is the highest axis index, not the number of axes, so all four axes are covered.
        EXPECT_EQ(Row(c.axes, 3), c.row);
        EXPECT_EQ(RowCode(c.row, 3, scales), c.code) << c.row;
        const Axes back = ReadRow(c.row, 3);
        // Unticked axes are compared too: the reader must leave their distance and unit as a
        // default Axis has them.
        for (std::size_t axis = 0; axis < 4; ++axis) {
            EXPECT_EQ(back[axis].ticked, c.axes[axis].ticked) << c.row;
            EXPECT_EQ(back[axis].distance, c.axes[axis].distance) << c.row;
            EXPECT_EQ(back[axis].unit, c.axes[axis].unit) << c.row;
        }
    }
}

TEST(IncrementalPosition, AShorterControllerReadsAtMostItsAxesGroups)
{
    using namespace IncrementalPosition;
    const QString row = "#Incremental Position, X(1 in), Y(2 in), W(4 in).";
    // A highest index of 1 admits X and Y only. W stands in the row but must stay unticked, and
    // its 4 in must add nothing to the code below.
    const Axes back = ReadRow(row, 1);
    EXPECT_TRUE(back[0].ticked);
    EXPECT_TRUE(back[1].ticked);
    EXPECT_FALSE(back[3].ticked);
    EXPECT_EQ(RowCode(row, 1, {10, 10, 10, 10}), "%IP 10,20\r\n");
    EXPECT_EQ(RowCode("#/Incremental Position, X(1 in).", 3, {10, 10, 10, 10}), "");
}

TEST(ElectronicGearing, RatioFieldsCarryOneSign)
{
    using namespace ElectronicGearing;
    struct Case {
        const char* typed;
        bool reversed;
        bool valid;
        const char* field;
    };
    // `reversed` flips the sign already typed instead of adding a second one: "-3" becomes "3",
    // "2" becomes "-2" and "-@R1" becomes "@R1". Numbers are also tidied, so "1E2" is written as
    // "100". Rejected are empty text, "@" without a name, a name starting with a digit, a doubled
    // sign, a second decimal point and text with a further command after ";".
    const Case cases[] = {
        {"1.25", false, true, "1.25"},   {"-3", true, true, "3"},       {"2", true, true, "-2"},
        {"-2", false, true, "-2"},       {"1E2", false, true, "100"},   {".5", false, true, "0.5"},
        {"@R1", true, true, "-@R1"},     {"-@R1", true, true, "@R1"},   {"2;XQ", false, false, ""},
        {"", false, false, ""},          {"@", false, false, ""},       {"@1A", false, false, ""},
        {"--2", false, false, ""},       {"1.2.3", false, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRatio(c.typed), c.valid) << c.typed;
        // RatioField is called only for text that IsRatio accepts; the empty field of a rejected
        // case is a placeholder and is not compared.
        if (c.valid) {
            EXPECT_EQ(RatioField({true, c.reversed, c.typed}), c.field) << c.typed;
        }
    }
}

TEST(ElectronicGearing, DetailRowsTheirCodeAndTheValuesReadBack)
{
    using namespace ElectronicGearing;
    struct Case {
        Gearing gearing;
        const char* row;
        const char* code;
    };
    // The sign shown before a slave letter follows the resulting ratio, not the reversed flag: W
    // reversed with "-3" is listed as plain W with 3, while Y reversed with "2" is listed as -Y
    // with -2. The source sets the prefix of the master in the code: D for the auxiliary encoder,
    // C for the commanded position, none for the main encoder. "respectively" is added only for
    // several slaves, and the "@" of a variable is dropped in the code.
    const Case cases[] = {
        {{Source::AuxiliaryEncoder, "W", {Slave{}, Slave{true, false, "1.25"}, Slave{}, Slave{true, true, "-3"}}},
         "   ~ Master axis AUX W, slave axes YW with gear ratio ,1.25,,3 respectively.", "%GA DW\r\n\\GR ,1.25,,3\r\n"},
        {{Source::MainEncoder, "X", {Slave{}, Slave{true, true, "2"}, Slave{}, Slave{}}},
         "   ~ Master axis X, slave axis -Y with gear ratio ,-2.", "%GA X\r\n\\GR ,-2\r\n"},
        {{Source::CommandedPosition, "X", {Slave{}, Slave{}, Slave{true, false, "2"}, Slave{}}},
         "   ~ Master axis X, slave axis Z with gear ratio ,,2, Commanded Position.", "%GA CX\r\n\\GR ,,2\r\n"},
        {{Source::CommandedPosition, "Y", {Slave{true, false, "@RA"}, Slave{}, Slave{true, false, "3"}, Slave{}}},
         "   ~ Master axis Y, slave axes XZ with gear ratio @RA,,3, Commanded Position respectively.",
         "%GA CY\r\n\\GR RA,,3\r\n"},
        {{Source::MainEncoder, "X", {Slave{}, Slave{}, Slave{true, false, "@R1"}, Slave{}}},
         "   ~ Master axis X, slave axis Z with gear ratio ,,@R1.", "%GA X\r\n\\GR ,,R1\r\n"},
        {{Source::MainEncoder, "X", {Slave{}, Slave{true, true, "@R1"}, Slave{}, Slave{}}},
         "   ~ Master axis X, slave axis -Y with gear ratio ,-@R1.", "%GA X\r\n\\GR ,-R1\r\n"},
        {{Source::MainEncoder, "X", {Slave{}, Slave{}, Slave{}, Slave{true, false, "4"}}},
         "   ~ Master axis X, slave axis W with gear ratio ,,,4.", "%GA X\r\n\\GR ,,,4\r\n"},
    };
    for (const Case& c : cases) {
        const QString row = DetailRow(c.gearing);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(Code(TitleRow, row), c.code) << c.row;
        const Gearing back = ReadDetailRow(row);
        EXPECT_EQ(back.source, c.gearing.source) << c.row;
        EXPECT_EQ(back.master, c.gearing.master) << c.row;
        // The slaves are compared by writing the row again, because the row holds only the
        // combined sign. A slave typed as reversed "-3" is stored as 3, so the original pair of
        // flag and text cannot be recovered.
        EXPECT_EQ(DetailRow(back), row);
    }
}

TEST(ElectronicGearing, TheMasterIsTheLetterAfterMasterAxis)
{
    using namespace ElectronicGearing;
    // A ratio name before a "," must not pass for the master.
    const QString row = "   ~ Master axis Z, slave axes XY with gear ratio @W,@Y respectively.";
    EXPECT_EQ(Code(TitleRow, row), "%GA Z\r\n\\GR W,Y\r\n");
    EXPECT_EQ(ReadDetailRow(row).master, "Z");
    // Without any slave there is nothing to gear, so not even the master command is written.
    EXPECT_EQ(Code(TitleRow, "   ~ Master axis X, slave axis  with gear ratio ."), "");
    // Here both the title and the detail row carry the comment mark, and the whole statement gives
    // no code.
    EXPECT_EQ(Code("#/Electronic Gearing.", "   ~/ Master axis X, slave axis Y with gear ratio ,2."), "");
}
