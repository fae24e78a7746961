// The palette's " User Setup Settings": the rows and code from the set-up
// table, their place in the configuration section, and the code kept through
// a rebuild and through Save and Open.
#include "ConfigDialogFixture.h"

#include "core/state/AppState.h"
#include "support/window/ProgramRoundTrip.h"
#include "support/window/UnseenConnectView.h"

namespace {

// Follows the set-up table into the program: the table is filled by hand or by a simulated
// connect, the palette entry turns it into a title with one row per axis, and the records carry
// the code. The row texts hold less than the code does, so a rebuild or a Save and Open has to
// carry the earlier code along. The entry needs App().Offline at 0 and a Yes to its question.
const QString ServoRow = QStringLiteral(
    "   ~ Servo axis X scaling=2000 , KP=4, KI=2, KD=64, compensating gain 2, velocity feedforward 0, acceleration "
    "feedforward 0, smoothness constant 0.");
const QString StepperRow = QStringLiteral("   ~ Stepper axis Y scaling=100, smoothness constant 3.");
// CEX=9 is the main encoder value 1 plus the auxiliary value 8 from setTable. The compensating
// gain appears in the servo row but has no line here.
const QString Code = QStringLiteral(
    "%MT -1,2\r\nSFX=2000\r\n\\KPX=4\r\nKIX=2\r\nKDX=64\r\nFVX=0\r\nFAX=0\r\nITX=1.\r\nCEX=9\r\nSFY=100\r\n\\KSY=3\r\n");

class UserSetupTest : public ConfigDialogTest {
protected:
    // Index 0 is axis X and index 1 is axis Y. Motor type -1 yields the servo row and 2 the
    // stepper row.
    void setTable()
    {
        AxisSetupTable& setup = AxisSetup();
        setup.AxisMotorType[0] = -1;
        setup.SetupScale[0] = 2000;
        setup.AxisKP[0] = 4;
        setup.AxisKI[0] = 2;
        setup.AxisKD[0] = 64;
        setup.AxisGN[0] = 2;
        setup.AxisFV[0] = 0;
        setup.AxisFA[0] = 0;
        setup.AxisSmooth[0] = 0;
        setup.AxisEncoder[0] = 1;
        setup.AxisAuxEncoder[0] = 8;
        setup.AxisMotorType[1] = 2;
        setup.SetupScale[1] = 100;
        setup.AxisKS[1] = 3;
    }
    void chooseUserSetup(MsgResult answer)
    {
        // The answer is queued first because the question comes up while the entry is being
        // chosen.
        messages.answer(answer);
        WindowTest::choosePalette(1, " User Setup Settings");
        settle();
    }
};

}  // namespace

TEST_F(UserSetupTest, TheRowsHoldWhatTheConnectUploaded)
{
    goOnline();
    sim().setVersion("VXL1520 Rev 2.2");
    // No compensating gain is among these values, so the expected servo row leaves that place
    // blank where ServoRow has 2.
    const std::pair<const char*, double> variables[] = {
        {"SFX", 2000}, {"MTX", -1}, {"KPX", 4}, {"KIX", 2}, {"KDX", 64}, {"FVX", 0}, {"FAX", 0},
        {"ITX", 1},    {"CEX", 9},  {"SFY", 100}, {"MTY", 2}, {"KSY", 3},
    };
    for (const auto& [name, value] : variables)
        sim().setVariable(name, value);
    App().FreshConnect = 99;
    UnseenConnectView view;
    ConnectSequence sequence{view};
    ASSERT_TRUE(sequence.Run());
    messages.clear();
    window = WindowTest::openProgram();
    ASSERT_NE(window, nullptr);
    App().Offline = 0;
    chooseUserSetup(MsgResult::Yes);
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Use Setup Settings.",
                                   "   ~ Servo axis X scaling=2000 , KP=4, KI=2, KD=64, compensating gain , velocity "
                                   "feedforward 0, acceleration feedforward 0, smoothness constant 0.",
                                   StepperRow, QString(), Row::MainHeader, Row::MainEnd}));
}

TEST_F(UserSetupTest, YesCopiesTheSetupIntoTheConfiguration)
{
    openProgram(2);
    App().Offline = 0;
    setTable();
    chooseUserSetup(MsgResult::Yes);
    EXPECT_EQ(messages.texts(), QStringList{"Are you sure to include setup setting in your program configuration ?"});
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Use Setup Settings.", ServoRow, StepperRow, QString(),
                                   Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(recordAt(1).InstType, 11);
    // The title and the two axis rows make three lines.
    EXPECT_EQ(recordAt(1).NumLines, 3);
    EXPECT_EQ(recordAt(1).Layer, -1);
    EXPECT_EQ(recordAt(1).CmdText, Code);
    // An axis row's record carries the code of the whole statement, not just its own part.
    EXPECT_EQ(recordAt(3).CmdText, Code);

    // The rebuild must keep the MT and CEX lines, which cannot be derived from the row texts.
    window->model().seleEdit();
    EXPECT_EQ(recordAt(1).CmdText, Code);

    const QStringList before = rows();
    ASSERT_TRUE(SaveAndOpenAgain(window->model()));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(recordAt(1).InstType, 11);
    EXPECT_EQ(recordAt(1).CmdText, Code);
}

TEST_F(UserSetupTest, NoOrOfflineChangesNothing)
{
    openProgram(2);
    App().Offline = 0;
    setTable();
    chooseUserSetup(MsgResult::No);
    // After No, not even the section header rows are added.
    EXPECT_TRUE(rows().isEmpty());
    messages.clear();
    App().Offline = -1;
    chooseUserSetup(MsgResult::Yes);
    // The offline message is the only one, so the question is not asked and the queued Yes has no
    // effect.
    EXPECT_EQ(messages.texts(), QStringList{"Controller Offline !!!"});
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(UserSetupTest, RowsWithoutTheirEarlierCodeGetNoMotorOrEncoderLines)
{
    openProgram(2);
    // These rows arrive as plain text with no earlier record behind them. The code is therefore
    // built from the texts alone and starts at SFX.
    setRows({Row::ConfigHeader, "#Use Setup Settings.", ServoRow, StepperRow, QString(), Row::MainHeader,
             Row::MainEnd});
    EXPECT_EQ(recordAt(1).CmdText,
              "%SFX=2000\r\n\\KPX=4\r\nKIX=2\r\nKDX=64\r\nFVX=0\r\nFAX=0\r\nITX=1.\r\nSFY=100\r\n\\KSY=3\r\n");
    EXPECT_EQ(recordAt(2).InstType, 11);
}
