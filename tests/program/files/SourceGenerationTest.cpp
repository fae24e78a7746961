// The source made from the records, section by section, without line markers.
#include "FilesFixture.h"
#include "program/files/SourceGeneration.h"

namespace {

// Turns statement records into controller source and compares the whole text, line ends included.
// The parameterized cases go through source(), which fills a fresh ProgramState and calls
// GenerateSource directly. The first test takes the longer way through the view-code command and
// reads the result from the window. A record's first number picks its section: -1 for
// configuration, 0 for the main program and 1 for subroutines.
QString source(const std::vector<ProgStatement>& records)
{
    ProgramState state;
    for (std::size_t i = 0; i < records.size(); ++i)
        state.ProgStatements[i] = records[i];
    // The count has to match the records copied above. It is a qint16, so a case must stay below
    // 32768 records.
    state.StatementCount = qint16(records.size());
    return GenerateSource(state);
}

}  // namespace

TEST_F(FilesTest, ViewCodePutsConfigurationMainAndSubroutinesInOrder)
{
    // The records are mixed on purpose: a configuration record follows a subroutine, and main
    // records come last. Records of one section keep their order, except that the #AUTO record
    // moves to the front.
    program({{-1, 100, 1, QStringLiteral("#Set Error Limit (100) Configuration."), QStringLiteral("%ER 100\r\n")},
             {0, 206, 2, QStringLiteral("#Single Axis Move.   ~ jog, Axis X 10 speed."),
              QStringLiteral("%\\JG 10\r\n")},
             {1, 307, 1, QStringLiteral("#Subroutine [S]."), QStringLiteral("%#S\r\n")},
             {-1, 314, 1, QStringLiteral("#Automatically execute program in EEPROM after recycling power."),
              QStringLiteral("%#AUTO\r\n")},
             {1, 300, 1, QStringLiteral("#End of Subroutine."), QStringLiteral("%EN\r\n")},
             {0, 1001, 1, QStringLiteral("#/ note."), QString()},
             {0, 210, 1, QStringLiteral("#Begin all motion."), QStringLiteral("%BG \r\n")}});
    state->ProgSaved = -1;
    commands.viewCode();

    // The first EN is added to close the main program, while the second is the code of the
    // subroutine's own last record. The note has no code and leaves no empty line. "%\JG 10" loses
    // both markers, and the blank after BG is kept.
    EXPECT_EQ(window.progEdit, QStringLiteral("#AUTO\r\nER 100\r\nJG 10\r\nBG \r\nEN\r\n\r\n#S\r\nEN\r\n"));
    EXPECT_FALSE(window.listShown);
}

// One input and its expected text. The name becomes part of the test's name, so it must be unique
// in the list and hold only letters, digits or underscores.
struct SourceCase {
    const char* name;
    std::vector<ProgStatement> records;
    const char* source;
};

class SourceGenerationTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceGenerationTest, Gives)
{
    EXPECT_EQ(source(GetParam().records), QString::fromLatin1(GetParam().source));
}

// An empty program still gives EN. A backslash starts a further row and is dropped, so "%LM
// XY\r\n\LI 1,2\r\n" becomes two plain lines, and a row count of 4 adds no lines for the missing
// two. "%\SP 1" gives no empty line for its title row. A first character that is a blank instead
// of % is kept. A subroutine section is set off by an empty line and gets no EN of its own, as the
// second data record shows.
INSTANTIATE_TEST_SUITE_P(
    Records, SourceGenerationTest,
    ::testing::Values(
        SourceCase{"EmptyProgram", {}, "EN\r\n"},
        SourceCase{"ConfigurationOnly", {{-1, 2, 1, QStringLiteral("#Write parameters."), QStringLiteral("%BN\r\n")}},
                   "BN\r\nEN\r\n"},
        SourceCase{"TitleRowAndFurtherRows",
                   {{0, 207, 3, QStringLiteral("#Linear."), QStringLiteral("%LM XY\r\n\\LI 1,2\r\n\\LE\r\n")}},
                   "LM XY\r\nLI 1,2\r\nLE\r\nEN\r\n"},
        SourceCase{"TitleRowWithoutCode",
                   {{0, 501, 3, QStringLiteral("#VXL Source Code."), QStringLiteral("%\\SP 1\r\n\\MG \"A\"\r\n")}},
                   "SP 1\r\nMG \"A\"\r\nEN\r\n"},
        SourceCase{"CodeBeginningWithABlank",
                   {{0, 211, 2, QStringLiteral("#Motion Parameters."), QStringLiteral(" SP 5\r\n\\AC 9\r\n")}},
                   " SP 5\r\nAC 9\r\nEN\r\n"},
        SourceCase{"DataRecordInEverySection",
                   {{-1, 8, 2, QStringLiteral("#Record Data."), QStringLiteral("%RA A[]\r\n\\RD _TPX\r\nRC 1\r\n")},
                    {1, 8, 2, QStringLiteral("#Record Data."), QStringLiteral("%RA B[]\r\n\\RD _TPY\r\nRC 2\r\n")}},
                   "RA A[]\r\nRD _TPX\r\nRC 1\r\nEN\r\n\r\nRA B[]\r\nRD _TPY\r\nRC 2\r\n"},
        SourceCase{"FewerMarkersThanRows",
                   {{0, 207, 4, QStringLiteral("#Linear."), QStringLiteral("%LM XY\r\n\\LI 1,2\r\n")}},
                   "LM XY\r\nLI 1,2\r\nEN\r\n"},
        SourceCase{"AutoStartAfterOtherConfiguration",
                   {{-1, 2, 1, QStringLiteral("#Write parameters."), QStringLiteral("%BN\r\n")},
                    {-1, 100, 1, QStringLiteral("#Set Error Limit."), QStringLiteral("%ER 1\r\n")},
                    {-1, 314, 1, QStringLiteral("#Automatically execute."), QStringLiteral("%#AUTO\r\n")},
                    {0, 210, 1, QStringLiteral("#Begin all motion."), QStringLiteral("%BG \r\n")}},
                   "#AUTO\r\nBN\r\nER 1\r\nBG \r\nEN\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });
