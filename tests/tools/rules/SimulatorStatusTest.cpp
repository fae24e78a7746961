// The simulated controller's status queries and its output port.
#include "sim/CommandTable.h"
#include "sim/StatusCommands.h"

#include <gtest/gtest.h>

// Runs one command line at a time through a CommandTable built over a prepared ControllerState and
// compares the whole reply with the expected text. A query that is answered ends in a line end and
// a colon prompt, while a refused command gives a bare question mark. The parameterized test
// builds its own state and table for each row, so an output written in one row can't reach
// another. The last test leaves the numbers at their defaults and changes just the version.
struct StatusExchange {
    const char* name;
    const char* command;
    const char* reply;
};

class SimulatorStatusTest : public ::testing::TestWithParam<StatusExchange> {};

TEST_P(SimulatorStatusTest, AnswersInTheControllersForm)
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    state.model = vxlsim::Model::Static;
    // Numbers that are not set here read as 0, so TP reports 0 for Z and W.
    state.numbers["_TPX"] = 1000;
    state.numbers["_TPY"] = -250;
    // A fraction brings four decimals: RP gives 12.5000 for Z, but plain 0 for the axes beside it.
    state.numbers["_RPZ"] = 12.5;
    state.numbers["_TI0"] = 252;
    state.numbers["_TSX"] = 192;
    state.numbers["_OP0"] = 3;
    vxlsim::CommandTable table(state);
    EXPECT_EQ(table.execute(GetParam().command), GetParam().reply);
}

// A number that isn't negative has a blank where the minus sign would stand. A write answers with
// the prompt alone, so "OP 200;OP ?" gives ":" followed directly by " 200". MG prints 192 as
// 192.0000, unlike TSX.
INSTANTIATE_TEST_SUITE_P(
    Commands, SimulatorStatusTest,
    ::testing::Values(StatusExchange{"Positions", "TP", " 1000,-250, 0, 0\r\n:"},
                      StatusExchange{"PositionOfOneAxis", "TPY", "-250\r\n:"},
                      StatusExchange{"CommandedPositions", "RP", " 0, 0, 12.5000, 0\r\n:"},
                      StatusExchange{"Inputs", "TI", " 252\r\n:"},
                      StatusExchange{"InputBankZero", "TI 0", " 252\r\n:"},
                      StatusExchange{"OtherInputBank", "TI 1", "?"},
                      StatusExchange{"StatusOfX", "TSX", " 192\r\n:"},
                      StatusExchange{"StatusOfEveryAxis", "TS", " 192, 0, 0, 0\r\n:"},
                      StatusExchange{"NotAnAxis", "TSQ", "?"},
                      StatusExchange{"OutputQuery", "OP ?", " 3\r\n:"},
                      StatusExchange{"OutputWrite", "OP 200;OP ?", ": 200\r\n:"},
                      StatusExchange{"OutputTooLarge", "OP 256", "?"},
                      StatusExchange{"OutputNotANumber", "OP A", "?"},
                      StatusExchange{"OperandOfAProgram", "MG _TSX", " 192.0000\r\n:"}),
    [](const ::testing::TestParamInfo<StatusExchange>& info) { return std::string(info.param.name); });

TEST(SimulatorStatusDefaultsTest, AFreshControllerHasItsInputsOffAndTheAxesOfItsVersion)
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    // The axis count follows from this text: with 1520 there are two axes, so TP lists two values
    // and TPZ is refused.
    state.version = "VXL1520 Rev 2.2";
    vxlsim::CommandTable table(state);
    EXPECT_EQ(table.execute("TI"), " 255\r\n:");
    EXPECT_EQ(table.execute("OP ?"), " 0\r\n:");
    EXPECT_EQ(table.execute("TP"), " 0, 0\r\n:");
    EXPECT_EQ(table.execute("TPZ"), "?");
    EXPECT_EQ(vxlsim::AxisCountOf(state), 2);
}
