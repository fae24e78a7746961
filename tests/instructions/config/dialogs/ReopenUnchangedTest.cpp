// Every dialog of the family, reopened on a statement's row and closed with
// DONE unchanged, gives back the statement's rows and code.
#include "ConfigDialogFixture.h"

namespace {

// Runs stored programs through one reopen-and-DONE loop, so a dialog that reads a row differently
// from how it writes it shows up as changed rows or code. Configuration and Main wrap a bare
// statement in its section's rows, and the test loads them, notes the rebuilt code, closes the
// dialog and compares. The cases share one window, so a mode left set by one would reach the next.
struct ReopenCase {
    const char* formName;
    QStringList rows;
    int opened;  // the row double-clicked
    int title;   // the statement's title row
};

// The header takes row 0, so the statement's title is row 1 in either section.
QStringList Configuration(const QStringList& statement)
{
    return QStringList{Row::ConfigHeader} + statement + QStringList{QString(), Row::MainHeader, Row::MainEnd};
}

QStringList Main(const QStringList& statement)
{
    return QStringList{Row::MainHeader} + statement + QStringList{Row::MainEnd};
}

}  // namespace

TEST_F(ConfigDialogTest, ReopenedAndDoneUnchangedEachStatementKeepsItsRows)
{
    // Texts are compared exactly, trailing spaces included. The first case opens row 3, its array
    // row, while its code is read from title row 1.
    const QList<ReopenCase> cases = {
        {"frmProgCfgVF",
         Configuration({"#Configure Variable and Array, Format 10.4.", "~ Declare variable(s) - A,B.   ",
                        "~ Declare array(s) - X[10].   "}),
         3, 1},
        {"frmProgCfgVF", Main({"#Variable and Array.", "~ Declare variable(s) - C.   "}), 2, 1},
        {"frmProgCfgPF", Configuration({"#Configure Position Format (10.4)."}), 1, 1},
        {"frmProgCfgROM", Configuration({"#Write Controller Parameters Configuration. "}), 1, 1},
        {"frmProgCfgADC", Configuration({"#Set Axes X,Y, Acceleration (A,0), Deceleration (10,5)."}), 1, 1},
        {"frmProgCfgMT", Configuration({"#Configure Motor Type (1,-2).", "   ~ Motor OFF - XY."}), 1, 1},
        {"frmProgCfgMT", Configuration({"#Configure motor type (2,-1)."}), 1, 1},
        {"frmProgCfgDv", Main({"#Disable Drive XY."}), 1, 1},
        {"frmProgCfgDv", Configuration({"#Enable Drive (Low Output) - Y Configuration. "}), 1, 1},
        {"frmProgCfgDP", Main({"#Define Position.", "   ~ Axis Y, define position aux encoder ( 2.5 )."}), 2, 1},
        {"frmProgCfgDP",
         Configuration({"#Define position.", "   ~ Axis X, define position main encoder ( -1 ) Configuration."}), 2,
         1},
        {"frmProgCfgENC",
         Configuration({"#Configure Encoder.", "   ~ Axis Y encoder type ( main, aux ) = ( 3, 8 ).Configuration."}),
         2, 1},
    };
    openProgram(2);
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.rows.value(c.opened).toStdString());
        setRows(c.rows);
        const QString code = recordAt(c.title).CmdText;
        // An empty code would let the later comparison pass without proving anything.
        ASSERT_FALSE(code.isEmpty());
        reopenAndDone(c.opened, c.formName);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(recordAt(c.title).CmdText, code);
        // DONE must end the modification it was opened for.
        EXPECT_EQ(Prog().ModifyMode, 0);
    }
}
