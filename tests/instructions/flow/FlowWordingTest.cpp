// Rows and code of the flow statements as DONE writes them, and the readings
// of stored rows by the loaders.
#include "instructions/flow/InputInterrupt.h"
#include "instructions/flow/LabelJump.h"
#include "instructions/flow/RepeatLoop.h"
#include "instructions/flow/Routines.h"
#include "instructions/flow/ThreadTiming.h"

#include <gtest/gtest.h>

using namespace LabelJump;

TEST(LabelJumpWording, DoneRowsAndCode)
{
    struct Case {
        Jump jump;
        const char* row;
        const char* code;
    };
    // The input is a zero-based index, while rows and code show it one higher: index 5 is written
    // as input #6.
    const auto input = [](bool call, const char* name, int index, InputState state) {
        Jump j;
        j.call = call;
        j.layout = Layout::Input;
        j.name = name;
        j.input = index;
        j.state = state;
        return j;
    };
    // Leaves layout at its default, which the expected rows show to be the expression layout.
    const auto expression = [](bool call, const char* name, const char* condition) {
        Jump j;
        j.call = call;
        j.name = name;
        j.condition = condition;
        return j;
    };
    // The two layouts differ in capitals, "label" and "Subroutine" for inputs against "Label" and
    // "subroutine" for expressions, and the rows must keep that. An input index outside 0 to 7,
    // such as -1 or 8, means no input: the row and the code then both become unconditional. An
    // empty expression does the same.
    const Case cases[] = {
        {input(false, "HOME", 5, InputState::Low), "#Jump to label #HOME, when input #6 goes LOW.",
         "%JP #HOME,@IN[6]=0\r\n"},
        {input(true, "INIT", 3, InputState::High), "#Call Subroutine #INIT, when input #4 goes HIGH.",
         "%JS #INIT,@IN[4]=1\r\n"},
        {input(true, "INIT", -1, InputState::High), "#Call Subroutine #INIT.", "%JS #INIT\r\n"},
        {input(false, "HOME", 8, InputState::High), "#Jump to label #HOME.", "%JP #HOME\r\n"},
        {expression(false, "HOME", "A<>B"), "#Jump to Label #HOME, if A<>B is true.", "%JP #HOME,A<>B\r\n"},
        {expression(true, "INIT", ""), "#Call subroutine #INIT.", "%JS #INIT\r\n"},
        {expression(true, "S1", "@IN[1]=1"), "#Call subroutine #S1, if @IN[1]=1 is true.", "%JS #S1,@IN[1]=1\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JumpRow(c.jump), c.row);
        EXPECT_EQ(JumpCode(c.jump), c.code) << c.row;
    }
    EXPECT_EQ(LabelRow("HOME"), "#Label #HOME.");
    EXPECT_EQ(LabelRow("START", true), "#Label #START configuration.");
    // An empty name is not refused at this point; the code is then a bare label mark.
    EXPECT_EQ(LabelCode(""), "%#\r\n");
}

TEST(LabelJumpWording, StoredRowsRebuild)
{
    struct Case {
        const char* row;
        bool input;
        const char* code;
    };
    // Stored rows may say "High" or "Low" where DONE now writes capitals, and both must give the
    // same code. The condition "this is it" contains "is" itself, so the reader has to strip the
    // closing words " is true." and not cut at the first match. A row without a name still gives a
    // command, with nothing after the "#".
    const Case cases[] = {
        {"#Call Subroutine #INIT, when input #4 goes High.", true, "%JS #INIT,@IN[4]=1\r\n"},
        {"#Jump to label #A, when input #1 goes Low.", true, "%JP #A,@IN[1]=0\r\n"},
        {"#Jump to label #A.", true, "%JP #A\r\n"},
        {"#Call Subroutine .", true, "%JS #\r\n"},
        {"#Jump to Label #LP, if dist>5 is true.", false, "%JP #LP,dist>5\r\n"},
        {"#Jump to Label #LP, if this is it is true.", false, "%JP #LP,this is it\r\n"},
        {"#Call subroutine #GO.", false, "%JS #GO\r\n"},
        {"#/Jump to Label #LP, if dist>5 is true.", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.input ? RebuildInputCode(c.row) : RebuildExpressionCode(c.row), c.code) << c.row;

    // The word "configuration" overrides the layer passed in, turning 0 into -1, and it does not
    // become part of the name. The commented-out label below keeps the layer it was given.
    const ProgStatement config = RebuildLabel("#Label #START configuration.", 0);
    EXPECT_EQ(config.Layer, -1);
    EXPECT_EQ(config.CmdText, "%#START\r\n");
    const ProgStatement commented = RebuildLabel("#/Label #HOME.", 1);
    EXPECT_EQ(commented.Layer, 1);
    EXPECT_EQ(commented.CmdText, "");
    EXPECT_EQ(commented.InstType, 305);
}

TEST(LabelJumpWording, LoadersReadTheirLayout)
{
    const Jump cond = ReadExpressionRow("#Call subroutine #S1, if A=1 is true.");
    EXPECT_TRUE(cond.call);
    EXPECT_EQ(cond.name, "S1");
    EXPECT_EQ(cond.condition, "A=1");
    // Here "label" is in lower case, as the input layout writes it, and the expression reader
    // takes it all the same, with an empty condition.
    const Jump plain = ReadExpressionRow("#Jump to label #HOME.");
    EXPECT_FALSE(plain.call);
    EXPECT_EQ(plain.name, "HOME");
    EXPECT_EQ(plain.condition, "");

    const Jump input = ReadInputRow("#Call Subroutine #INIT, when input #4 goes High.");
    EXPECT_TRUE(input.call);
    EXPECT_EQ(input.name, "INIT");
    // Back to the zero-based index: input #4 is stored as 3, so writing the row again adds the one
    // back.
    EXPECT_EQ(input.input, 3);
    EXPECT_EQ(input.state, InputState::High);
    // Inputs run from 1 to 8, so a 9 in the row reads as no input.
    EXPECT_EQ(ReadInputRow("#Jump to label #A, when input #9 goes LOW.").input, -1);
    // An unknown word for the level gives None and does not fall back to High or Low.
    EXPECT_EQ(ReadInputRow("#Jump to label #A, when input #2 goes up.").state, InputState::None);
}

TEST(LabelJumpWording, TargetNamesInListOrder)
{
    // Names come in list order, unsorted. The configuration label counts as a jump target without
    // its extra word, a jump to B does not list B a second time, and a label row without a name
    // adds nothing.
    const TargetNames names = ReadTargetNames({"---------- Main Program ----------", "#Label #B.", "#Label #A.",
                                               "#Label #START configuration.", "#Jump to label #B.",
                                               "#Subroutine [S1].", "#Subroutine interrupt [ININT].", "#Label."});
    EXPECT_EQ(names.labels, QStringList({"B", "A", "START"}));
    EXPECT_EQ(names.subroutines, QStringList({"S1", "ININT"}));
}

TEST(LabelJumpWording, ConditionRefusesRowMarks)
{
    // Comparison signs are allowed, and so is an empty condition, which stands for an
    // unconditional jump. The tilde is refused because statement texts use it to mark where their
    // rows join.
    EXPECT_TRUE(ConditionAllowed("A<>B"));
    EXPECT_TRUE(ConditionAllowed(""));
    for (const char* bad : {"A~B", "A\\B", "A\tB", "A\nB"})
        EXPECT_FALSE(ConditionAllowed(bad)) << bad;
}

TEST(RoutineWording, SubroutinesAndTheirDigits)
{
    // Option 0 takes the typed name, even an empty one. Options 4 and 5 below have fixed names, so
    // the "X" passed to them is ignored.
    EXPECT_EQ(Routines::SubroutineRow(0, ""), "#Subroutine [].");
    EXPECT_EQ(Routines::SubroutineCode(0, ""), "%#\r\n");
    EXPECT_EQ(Routines::SubroutineRow(4, "X"), "#Subroutine limit switch [LIMSWI].");
    EXPECT_EQ(Routines::SubroutineCode(5, "X"), "%#COMINT\r\n");
    struct Case {
        const char* row;
        const char* code;
        int digit;
    };
    // The digit is what the open-routine stack stores, and it is one above the dialog option:
    // POSERR has digit 4 here and option 3 below. Digit 0 means that no routine is opened, either
    // because the row is commented out or because it has no bracketed name.
    const Case cases[] = {
        {"#Subroutine [S1].", "%#S1\r\n", 1},
        {"#Subroutine interrupt [ININT].", "%#ININT\r\n", 2},
        {"#Subroutine in_position [MCTIME].", "%#MCTIME\r\n", 3},
        {"#Subroutine position error [POSERR].", "%#POSERR\r\n", 4},
        {"#Subroutine limit switch [LIMSWI].", "%#LIMSWI\r\n", 5},
        {"#Subroutine communication interrupt [COMINT].", "%#COMINT\r\n", 6},
        {"#/Subroutine [S1].", "", 0},
        {"#Subroutine.", "", 0},
    };
    for (const Case& c : cases) {
        const Routines::RebuiltSubroutine r = Routines::RebuildSubroutine(c.row);
        EXPECT_EQ(r.code, c.code) << c.row;
        EXPECT_EQ(r.digit, c.digit) << c.row;
    }
    const Routines::SubroutineValues loaded = Routines::ReadSubroutineRow("#Subroutine position error [POSERR].");
    EXPECT_EQ(loaded.option, 3);
    // Spaces just inside the brackets are trimmed from the name.
    EXPECT_EQ(Routines::ReadSubroutineRow("#Subroutine [ S1 ].").name, "S1");
}

TEST(RoutineWording, EndOptionsForEachRoutine)
{
    struct Case {
        int digit;
        int selected;
        std::vector<int> enabled;
    };
    // The digit of the open routine decides which ends may be picked. With nothing open, digit 0,
    // the choice is the same as for a plain subroutine. Routines 3, 4 and 5 share the same pair of
    // ends, so they differ in the row's wording and not in the choice.
    const Case cases[] = {
        {0, 0, {0}}, {1, 0, {0}}, {2, 4, {2, 4}}, {3, 5, {1, 5}}, {4, 5, {1, 5}}, {5, 5, {1, 5}}, {6, 3, {3}},
    };
    for (const Case& c : cases) {
        const Routines::EndChoice choice = Routines::EndChoiceFor(c.digit);
        EXPECT_EQ(choice.selected, c.selected) << c.digit;
        std::vector<int> enabled;
        for (int i = 0; i < Routines::EndOptions; ++i)
            if (choice.enabled[i])
                enabled.push_back(i);
        EXPECT_EQ(enabled, c.enabled) << c.digit;
    }
    // The first argument is the end option and the second the routine digit, which supplies the
    // name in the row. With digit 0 the wording falls back to In_Position.
    EXPECT_EQ(Routines::EndRow(1, 3), "#End of In_Position Subroutine.");
    EXPECT_EQ(Routines::EndRow(1, 4), "#End of Position Error Subroutine.");
    EXPECT_EQ(Routines::EndRow(1, 0), "#End of In_Position Subroutine.");
    EXPECT_EQ(Routines::EndRow(5, 5), "#End of Limit Switch Subroutine and Restores Trippoint.");
    EXPECT_EQ(Routines::EndCode(2), "%RI 0\r\n");
    EXPECT_EQ(Routines::EndCode(5), "%RE 1\r\n");
    // The four communication-interrupt ends act like a two-bit number, the trippoint first and the
    // interrupt second: 3 gives 1,1 and 2 gives 1,0.
    EXPECT_EQ(Routines::ComintEndRow(3), "#End of Interrupt Subroutine restoring trippoint and interrupt.");
    EXPECT_EQ(Routines::ComintEndCode(3), "%EN1,1\r\n");
}

TEST(RoutineWording, StoredEndsRebuildAndReopen)
{
    struct Case {
        const char* row;
        const char* code;
        int option;
        int comint;
        int digit;
    };
    // Making code and reopening the dialog are separate readings. Code is also made for short
    // forms such as "#End of MCTIME." and for different capitals, whereas the dialog reader wants
    // its known wordings and otherwise returns -1 for both options and digit 0. The option
    // comintOption stays at -1 unless the end belongs to the communication interrupt.
    const Case cases[] = {
        {"#End of Subroutine.", "%EN\r\n", 0, -1, 1},
        {"#End Of subroutine.", "%EN\r\n", -1, -1, 0},
        {"#End of COMINT.", "%EN\r\n", -1, -1, 0},
        {"#End of MCTIME.", "%RE\r\n", -1, -1, 0},
        {"#End of ININT.", "%RI\r\n", -1, -1, 0},
        {"#End of In_Position Subroutine.", "%RE\r\n", 1, -1, 3},
        {"#End of Position Error Subroutine.", "%RE\r\n", 1, -1, 4},
        {"#End of Limit Switch Subroutine.", "%RE\r\n", 1, -1, 5},
        {"#End of Position Error Subroutine and Restores Trippoint.", "%RE 1\r\n", -1, -1, 0},
        {"#End of Interrupt Subroutine and Clear Interrupt Trippoint.", "%RI\r\n", 2, -1, 2},
        {"#End of Interrupt Subroutine and Restores Trippoint.", "%RI 1\r\n", 4, -1, 2},
        {"#End of Interrupt Subroutine without restoring trippoint and interrupt.", "%EN0,0\r\n", 3, 0, 6},
        {"#End of Interrupt Subroutine and restore interrupt without restoring trippoint.", "%EN0,1\r\n", 3, 1, 6},
        {"#End of Interrupt Subroutine and restore trippoint without restoring interrupt.", "%EN1,0\r\n", 3, 2, 6},
        {"#End of Interrupt Subroutine restoring trippoint and interrupt.", "%EN1,1\r\n", 3, 3, 6},
        {"#/End of Subroutine.", "", -1, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Routines::RebuildEndCode(c.row), c.code) << c.row;
        const Routines::EndValues v = Routines::ReadEndRow(c.row);
        EXPECT_EQ(v.option, c.option) << c.row;
        EXPECT_EQ(v.comintOption, c.comint) << c.row;
        EXPECT_EQ(v.digit, c.digit) << c.row;
    }
}

TEST(RepeatWording, RowsCodeAndCount)
{
    RepeatLoop::Loop counted;
    counted.count = "3";
    EXPECT_EQ(RepeatLoop::HeadRow(6, counted), "#Repeat(6) 3 times.");
    // Index 1 is written as input #2, and level 1 as HIGH.
    RepeatLoop::Loop input;
    input.whenInput = true;
    input.input = 1;
    input.level = 1;
    EXPECT_EQ(RepeatLoop::HeadRow(6, input), "#Repeat(6) when input #2 is HIGH.");
    EXPECT_EQ(RepeatLoop::EndRow(6), "#End Repeat(6).");
    EXPECT_EQ(RepeatLoop::HeadCode(6), "%\\RPTIDX6=0\r\n#REPEAT6\r\n");
    // The end row has no condition of its own, so the head row is passed in. The index starts at 0
    // and is raised before the test: after the passes it is 1, 2 and 3, the first two jump back,
    // and 3<3 fails, which makes three passes.
    EXPECT_EQ(RepeatLoop::EndCode(6, "#Repeat(6) 3 times."), "%RPTIDX6=RPTIDX6+1\r\nJP #REPEAT6,RPTIDX6<3\r\n");
    // With an input as the condition, the loop goes on for as long as the input is at the named
    // level.
    EXPECT_EQ(RepeatLoop::EndCode(6, "#Repeat(6) when input #2 is HIGH."),
              "%RPTIDX6=RPTIDX6+1\r\nJP #REPEAT6,@IN[2]=1\r\n");
    EXPECT_EQ(RepeatLoop::EndCode(2, "#Repeat(2) when input #8 is LOW."),
              "%RPTIDX2=RPTIDX2+1\r\nJP #REPEAT2,@IN[8]=0\r\n");

    struct Case {
        const char* typed;
        bool taken;
        const char* count;
    };
    // Surrounding spaces and leading zeros are dropped, and 0 is a valid count. Signs, fractions
    // and trailing letters are refused, as is the ten-digit number, which is more than a 32-bit
    // integer can hold.
    const Case cases[] = {{"05", true, "5"}, {"0", true, "0"}, {" 12 ", true, "12"}, {"-1", false, ""},
                          {"1.5", false, ""}, {"", false, ""}, {"3x", false, ""}, {"9999999999", false, ""}};
    for (const Case& c : cases) {
        QString count;
        EXPECT_EQ(RepeatLoop::CanonicalCount(c.typed, count), c.taken) << c.typed;
        // The count is compared for accepted input alone, so callers should not rely on its
        // content after a refusal.
        if (c.taken) {
            EXPECT_EQ(count, c.count) << c.typed;
        }
    }
    const RepeatLoop::Loop read = RepeatLoop::ReadHead("#Repeat(2) when input #3 is LOW.");
    EXPECT_TRUE(read.whenInput);
    EXPECT_EQ(read.input, 2);
    EXPECT_EQ(read.level, 0);
    EXPECT_EQ(RepeatLoop::ReadHead("#Repeat(0) 5 times.").count, "5");
}

TEST(InputInterruptWording, ListsRowsAndCode)
{
    using namespace InputInterrupt;
    // The second argument is the number of inputs already in the list, and the third is the
    // zero-based index to add: 3 appends input 4. From the second input on, " + " goes in between.
    QString list = WithInput(QString(), 0, 3);
    list = WithInput(list, 1, 5);
    EXPECT_EQ(list, "IN# 4 + IN# 6");
    EXPECT_EQ(Row(list, false), "#Input interrupt - IN# 4 + IN# 6.");
    EXPECT_EQ(Row("IN# 3", true), "#Input interrupt - IN# 3 Configuration. ");
    // One input is written directly as its number, but several go into a mask after two empty
    // parameters. Inputs 2, 3 and 8 further down give 2 + 4 + 128 = 134.
    EXPECT_EQ(Code(list), "%II ,,40\r\n");
    EXPECT_EQ(Code("IN# 7"), "%II 7\r\n");
    EXPECT_EQ(Code(Disabled), "%II 0\r\n");
    EXPECT_EQ(Code("IN# 2 + IN# 3 + IN# 8"), "%II ,,134\r\n");
    // Zero-based again: 3 asks for input 4, which is in the list, and 4 asks for input 5, which is
    // not.
    EXPECT_TRUE(HoldsInput(list, 3));
    EXPECT_FALSE(HoldsInput(list, 4));
    // Removing the last input leaves the space that stood before the "+", and Code() must cope
    // with it, as the next check shows.
    EXPECT_EQ(WithoutLastInput("IN# 1 + IN# 3", 2), "IN# 1 ");
    EXPECT_EQ(Code(WithoutLastInput("IN# 1 + IN# 3", 2)), "%II 1\r\n");
    EXPECT_EQ(WithoutLastInput("IN# 1 + IN# 3 + IN# 5", 3), "IN# 1 + IN# 3 ");
    EXPECT_EQ(WithoutLastInput("IN# 1", 1), "");
    EXPECT_EQ(Entry(0), "  # 1");

    const ProgStatement config = Rebuild("#Input interrupt - IN# 3 Configuration. ", 0);
    // The wording of the row wins over the layer 0 passed in.
    EXPECT_EQ(config.Layer, -1);
    EXPECT_EQ(config.CmdText, "%II 3\r\n");
}

TEST(ThreadTimingWording, RowsCodeAndReadings)
{
    using namespace ThreadTiming;
    EXPECT_EQ(WaitRow("250"), "#Wait 250 ms.");
    EXPECT_EQ(WaitCode("250"), "%WT 250\r\n");
    // Reading a stored row keeps the digits as they stand, leading zero included; dropping zeros
    // is left to CanonicalWaitTime(), which handles typed input.
    EXPECT_EQ(ReadWaitTime("#Wait 0250 ms."), "0250");
    EXPECT_EQ(ExecuteRow("INIT", "3"), "#Execute INIT, thread 3.");
    EXPECT_EQ(ExecuteCode("INIT", "3"), "%XQ #INIT,3\r\n");
    EXPECT_EQ(ReadExecuteRow("#Execute Drive, thread 2.").name, "Drive");
    EXPECT_EQ(ReadExecuteRow("#Execute Drive, thread 2.").thread, "2");
    EXPECT_EQ(HaltRow(0), "#Halt program thread 0.");
    EXPECT_EQ(HaltCode(0), "%HX0\r\n");
    // Index 4 means all threads, and the command then carries no thread number. Reading the row
    // back must return the same 4.
    EXPECT_EQ(HaltRow(4), "#Halt program thread ALL.");
    EXPECT_EQ(HaltCode(4), "%HX\r\n");
    EXPECT_EQ(ReadHaltIndex("#Halt program thread ALL."), 4);
    EXPECT_EQ(ReadHaltIndex("#Halt program thread 2."), 2);
    EXPECT_EQ(RebuildHaltCode("#Halt program thread 2."), "%HX2\r\n");
    EXPECT_EQ(ZeroStackRow(0), "#Return subroutine stack to original condition.");
    EXPECT_EQ(ZeroStackCode(1), "%ZS1\r\n");
    EXPECT_EQ(ReadZeroStackOption("#Eliminate one return on subroutine stack."), 1);

    struct Case {
        const char* typed;
        bool taken;
        const char* time;
    };
    // The limit of 2000000000 is inclusive. Digits alone are accepted, so a fraction, a sign, an
    // exponent or an empty field is refused.
    const Case cases[] = {{"250", true, "250"},         {"0", true, "0"},          {"0250", true, "250"},
                          {"2000000000", true, "2000000000"}, {"2000000001", false, ""}, {"1.5", false, ""},
                          {"-1", false, ""},            {"", false, ""},           {"1e3", false, ""}};
    for (const Case& c : cases) {
        QString time;
        EXPECT_EQ(CanonicalWaitTime(c.typed, time), c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(time, c.time) << c.typed;
        }
    }
    // Rebuild() is told the kind by its caller; the mark after "#" still suppresses the code.
    const ProgStatement automatic = Rebuild(AutoKind, "#/Automatically execute program in EEPROM after recycling power.", -1);
    EXPECT_EQ(automatic.CmdText, "");
    // Same rule as in the reader: rebuilding does not rewrite a stored time.
    EXPECT_EQ(Rebuild(WaitKind, "#Wait 0250 ms.", 0).CmdText, "%WT 0250\r\n");
}
