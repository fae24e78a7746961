// The configuration family's updaters inside the editor's rebuild of the list.
#include "ConfigFixture.h"

#include "instructions/config/DriveEnable.h"

namespace {

// Puts complete lists of rows through rebuild and compares the records, declared names and drive
// polarity that result. A case pairs its rows with the fields expected in one record, which is
// looked up by the row of its title. Axis scales have to be in place before the rebuild, because
// positions and accelerations are turned into counts while it runs. Declared names and polarity
// live outside the records, so some tests preset them or rebuild twice to see what a rebuild
// changes.
struct RebuildCase {
    const char* name;
    QStringList rows;
    int row;          // the statement's title row
    qint16 kind;
    qint16 layer;
    qint16 numLines;
    QString code;
};

}  // namespace

TEST_F(ConfigRebuildTest, EachKindRebuildsItsRecordAndCode)
{
    setAxes(3, 1000, 1000);
    // Y gets a scale different from its neighbours so that a mixed-up axis shows in the counts:
    // position 3 on Y must give 3 * 2000 = 6000, and 1.5 must give 3000.
    AxisSetup().CntlrScale[1] = 2000;
    // Layer is -1 for the configuration section and 0 for the main program, and the line count
    // takes in the title and its detail rows. A row starting with "#/" still yields kind, layer
    // and line count, but its code is empty. Numeric accelerations are scaled, 2.5 on Z becoming
    // 2500, while names are copied. The two encoder types are added into one number, 3 + 12 = 15.
    // Disabling a drive gives SH at low polarity and MO at high, and a drive row without axis
    // letters gives no code.
    const QList<RebuildCase> cases = {
        {"variables with the format of their title",
         InConfiguration({"#Configure Variable and Array, Format 10.0.", "   ~ Declare variable(s) - N."}), 1, 12, -1,
         2, "%VF 10\r\n\\N=0\r\n"},
        {"variables and arrays of the main program",
         InMain({"#Variable and Array.", "~ Declare variable(s) - A,B.   ", "~ Deallocate array(s)- X,Y.   "}), 1,
         12, 0, 3, "%\\A=0\r\nB=0\r\n\\DA X[0],Y[0]\r\n"},
        {"a hexadecimal variable format",
         InConfiguration({"#Configure Variable and Array, Format -5.4.", "   ~ Declare array(s) - X[10]."}), 1, 12,
         -1, 2, "%VF -5.4\r\n\\DM X[10]\r\n"},
        {"deallocating all", InConfiguration({"#Configure Variable and Array.", "   ~ Deallocate all variables."}),
         1, 12, -1, 2, "%\\DA *\r\n"},
        {"reset", InConfiguration({"#Reset Controller."}), 1, 9, -1, 1, "%RS\r\n"},
        {"reset commented out", InConfiguration({"#/Reset Controller."}), 1, 9, -1, 1, ""},
        {"accelerations: a file's value with a sign is a name",
         InConfiguration({"#Set Axes X,Y,Z, Acceleration (A;MO,0,2.5), Deceleration (10,ACC1,0)."}), 1, 16, -1, 1,
         "%AC A;MO,0,2500\r\nDC 10000,ACC1,0\r\n"},
        {"accelerations commented out keep their record",
         InConfiguration({"#/Set Axes X, Acceleration (0), Deceleration (0)."}), 1, 16, -1, 1, ""},
        {"two-row motor statement",
         InConfiguration({"#Configure Motor Type (1,1,2).", "   ~ Motor OFF - Y."}), 1, 5, -1, 2,
         "%MT 1,1,2\r\n\\MO Y\r\n"},
        {"one-row motor statement keeps every code", InConfiguration({"#Configure motor type (1,-2,2,2)."}), 1, 5,
         -1, 1, "%MT 1,-2,2,2\r\n"},
        {"drive of the main program", InMain({"#Enable Drive (High Output) - XZ."}), 1, 13, 0, 1, "%SH XZ\r\n"},
        {"drive disabled at LOW polarity", InConfiguration({"#Disable Drive - Y Configuration. "}), 1, 13, -1, 1,
         "%SH Y\r\n"},
        {"drive disabled at HIGH polarity", InMain({"#Disable Drive XYZW."}), 1, 13, 0, 1, "%MO XYZW\r\n"},
        {"drive without axis letters", InConfiguration({"#Enable Drive (Low Output) -  Configuration. "}), 1, 13,
         -1, 1, ""},
        {"position format", InConfiguration({"#Configure Position Format (-6.2)."}), 1, 7, -1, 1, "%PF -6.2\r\n"},
        {"EEPROM write in the program", InMain({"#Write Program."}), 1, 2, 0, 1, "%BP\r\n"},
        {"EEPROM write in the configuration", InConfiguration({"#Write Variables Configuration. "}), 1, 2, -1, 1,
         "%BV\r\n"},
        {"define position: both encoders at the same whole count",
         InConfiguration({"#Define position.", "   ~ Axis X, define position ( 12345.678, 12345.678 ) Configuration.",
                          "   ~ Axis Y, define position aux encoder ( 3 ) Configuration."}),
         1, 14, -1, 3, "%\\DPX=12345678\r\nDEX=12345678\r\n\\DEY=6000\r\n"},
        {"define position commented out takes the section of its first row",
         InConfiguration({"#/Define position.", "   ~ Axis X, define position ( 1, 1 ) Configuration."}), 1, 14, -1,
         2, ""},
        {"encoder with a define-position part",
         InMain({"#Configure Encoder.", "   ~ Axis Y encoder type ( main, aux ) = ( 2, 0 ), define position ( 1.5, 4 )."}),
         1, 4, 0, 2, "%\\CEY=2\r\nDPY=3000\r\nDEY=8000\r\n"},
        {"encoder with a define-position part of eight digits",
         InMain({"#Configure Encoder.",
                 "   ~ Axis X encoder type ( main, aux ) = ( 0, 0 ), define position ( -12345.678, 12345.678 )."}),
         1, 4, 0, 2, "%\\CEX=0\r\nDPX=-12345678\r\nDEX=12345678\r\n"},
        {"encoder types add up", InConfiguration({"#Configure Encoder.",
                                                  "   ~ Axis Z encoder type ( main, aux ) = ( 3, 12 ).Configuration."}),
         1, 4, -1, 2, "%\\CEZ=15\r\n"},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(c.rows);
        // The record is fetched by row index, not by the statement's place in the list. Row 0
        // holds the section header here, so the titles sit in row 1.
        const ProgStatement& record = recordAt(c.row);
        EXPECT_EQ(record.InstType, c.kind);
        EXPECT_EQ(record.Layer, c.layer);
        EXPECT_EQ(record.NumLines, c.numLines);
        EXPECT_EQ(record.CmdText, c.code);
    }
}

TEST_F(ConfigRebuildTest, StatementsAfterMultiRowOnesAreRebuiltToo)
{
    // Two statements with detail rows stand before the last one. With the header in row 0 the
    // titles fall in rows 1, 3 and 5, so a rebuild that stepped over the wrong number of detail
    // rows would miss the later records.
    rebuild(InConfiguration({"#Define position.", "   ~ Axis X, define position ( 1, 2 ) Configuration.",
                             "#Configure Variable and Array, Format 10.4.", "   ~ Declare variable(s) - A.",
                             "#Reset Controller."}));
    // Five rows make three statements, since detail rows belong to the record of their title.
    EXPECT_EQ(state->StatementCount, 3);
    EXPECT_EQ(recordAt(3).InstType, 12);
    EXPECT_EQ(recordAt(5).CmdText, "%RS\r\n");
}

TEST_F(ConfigRebuildTest, TheRebuildRegistersDeclaredNamesOnceAndReleasesNone)
{
    // Each entry in the registry carries its own leading comma. Z is registered beforehand, so
    // declaring A and Z may add only A.
    state->DeclaredVars = QStringLiteral(",Z");
    rebuild(InConfiguration({"#Configure Variable and Array, Format 10.4.", "   ~ Declare variable(s) - A,Z.",
                             "   ~ Declare array(s) - X[10]."}
                            ) + QStringList{"#Variable and Array.", "~ Deallocate variable(s) - Z.   "});
    // Z is still present although a later row deallocates it: the rebuild writes the code for a
    // deallocation but leaves the registry alone. New names are appended, which puts A after Z.
    EXPECT_EQ(state->DeclaredVars, ",Z,A");
    EXPECT_EQ(state->DeclaredArrays, ",X[10]");
}

TEST_F(ConfigRebuildTest, ACommentedVariableStatementRegistersNothing)
{
    rebuild(InConfiguration({"#/Configure Variable and Array, Format 10.4.", "   ~ Declare variable(s) - A."}));
    EXPECT_EQ(recordAt(1).CmdText, "");
    // Names from a commented-out statement must stay out of the registry, just as its code stays
    // empty.
    EXPECT_EQ(state->DeclaredVars, "");
}

TEST_F(ConfigRebuildTest, DriveRowsSetThePolarityOfTheProgram)
{
    // "(Low Output)" stands for polarity 1. The setting is shared by the program and outlasts the
    // rebuild that made it.
    rebuild(InConfiguration({"#Enable Drive (Low Output) - X Configuration. "}));
    EXPECT_EQ(DriveEnable().DriveEnablePolarity, 1);
    // A disable row names no output level; the missing dash before the letters marks high
    // polarity. Coming after the low row, this check passes only if the rebuild really changes 1
    // back to 0.
    rebuild(InConfiguration({"#Disable Drive X Configuration. "}));
    EXPECT_EQ(DriveEnable().DriveEnablePolarity, 0);
}

TEST_F(ConfigRebuildTest, ADefinePositionTitleInRowZeroGivesItsRowsNoCode)
{
    rebuild({"#Define position.", "   ~ Axis X, define position ( 1, 2 ) Configuration.", QString(), MainHeader,
             MainEnd});
    // The title is still recognised by its kind, but the code stops at the "%" prefix. The same
    // title in row 1 would go on with a "\DP" line for the axis.
    EXPECT_EQ(recordAt(0).InstType, 14);
    EXPECT_EQ(recordAt(0).CmdText, "%");
}
