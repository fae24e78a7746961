// Every kind whose rows carry a unit, with the built-in units and user units
// of one, two and three letters: the rebuild reads each value up to the blank
// before its unit, and a reopen + DONE gives the same rows and code back.
#include "DialogFixture.h"

#include "core/state/AppState.h"
#include "setup/AxisSetup.h"

namespace {

// Runs a table of statement kinds through a full round trip for each length unit. A kind's row
// templates get the unit's name, the rows are set as a program, and the rebuilt record is compared
// with the expected code. The row is then reopened and confirmed unedited, after which rows,
// record and shown code must match again. The expected code holds no unit name, so one table
// serves all units. The axis setup has to carry the unit before any rows are set.
struct UnitKind {
    const char* formName;
    QStringList rows;  // the statement, "%1" standing for the length unit
    // 1 opens the detail row of a two-row statement; kinds that consist of a title alone use 0.
    int opened;        // the row double-clicked, counted from the title
    const char* code;   // the rebuild's, and the record's after DONE
    // Differs from the record's text: no % or backslash, and no final line break. The two XY kinds
    // show only what follows the backslash, while the contour kind also shows the line before it.
    const char* shown;  // what DONE shows of the code
    // Go Home is the one kind that overrides this, with btnUpdate.
    const char* done = "btnDone";
};

// The name does double duty: it fills the row templates and becomes part of the test's name.
struct Unit {
    int code;
    const char* name;  // the user's unit name for code -1, else the caption
};

// Numbers follow from 1000 counts per unit: a speed of 5 becomes 5000 and a displacement of -2
// becomes -2000. An axis is addressed by its place between commas, so Z and W give ",,5000,5000".
// In the jog kind smoothness 64 gives IT 1 - 64/256 = .75, and in the contour kind 16 ms gives DT
// 4, as 2^4 = 16.
const QList<UnitKind>& UnitKinds()
{
    // Built on the first call and then shared by all parameter runs, so the test must treat it as
    // read-only.
    static const QList<UnitKind> kinds = {
        {"frmProgMotLI",
         {"#XY Linear Interpolation, Incremental Displacement.",
          "   ~ Linear, Vector Position, Axis X 10 %1, Axis Y 20 %1, speed 5 %1/s, accel 100 %1/s^2, decel 100 "
          "%1/s^2, smoothness 0."},
         1,
         "%VM XY\r\nES 1000,1000\r\n\\VS 5000\r\nVA 100000\r\nVD 100000\r\nVT 1.\r\nVP 10000,20000\r\nVE;BGS;AMS\r\n",
         "VS 5000\nVA 100000\nVD 100000\nVT 1.\nVP 10000,20000\nVE;BGS;AMS"},
        {"frmProgMotCir",
         {"#XY Circular Move.",
          "   ~ Radius 25 %1, start at 0 deg, sweep angle 90 deg, speed 10 %1/s, accel 40 %1/s^2, decel 50 %1/s^2, "
          "smoothness 0, Axis XY. Dir +X, +Y, CCW."},
         1,
         "%VM XY\r\nES 1000,1000\r\n\\VS 10000\r\nVA 40000\r\nVD 50000\r\nVT 1.\r\nCR 25000,0,90\r\nVE;BGS;AMS\r\n",
         "VS 10000\nVA 40000\nVD 50000\nVT 1.\nCR 25000,0,90\nVE;BGS;AMS"},
        {"frmProgMotTN",
         {"#Tangent Motion.",
          "   ~ Radius 20 %1, start at 0 deg, sweep angle -90 deg, speed 10 %1/s, accel 100 %1/s^2, decel 100 "
          "%1/s^2, smoothness 0, TNScale 36000, TNOffset 0."},
         1,
         "%\\VM XYZ\r\nES 1,1\r\nVS 10000\r\nVA 100000\r\nVD 100000\r\nVT 1.\r\nTN 100.,0\r\nCR 20000,0,-90\r\nVE\r\n"
         "BGS\r\n",
         "VM XYZ\nES 1,1\nVS 10000\nVA 100000\nVD 100000\nVT 1.\nTN 100.,0\nCR 20000,0,-90\nVE\nBGS"},
        {"frmProgMotHom",
         {"#Go Home.", "   ~ Find Home, Axis ZW, speed 5 %1/s, accel 50 %1/s^2."},
         1,
         "%\\SP ,,5000,5000\r\nAC ,,50000,50000\r\nHM\r\nBGZW;AMZW\r\n",
         "SP ,,5000,5000\nAC ,,50000,50000\nHM\nBGZW;AMZW",
         "btnUpdate"},
        {"frmProgMotJog",
         {"#Single Axis Move.",
          "   ~ jog, Axis Y, Absolute  2.5 %1, speed 4 %1/s, accel 40 %1/s^2, decel 40 %1/s^2, smoothness 64."},
         1,
         "%\\SP ,4000\r\nAC ,40000\r\nDC ,40000\r\nIT ,.75\r\nPA ,2500\r\nBGY;AMY\r\n",
         "SP ,4000\nAC ,40000\nDC ,40000\nIT ,.75\nPA ,2500\nBGY;AMY"},
        {"frmProgMotPara",
         {"#Motion Parameters.", "   ~ Parameters: Axis Y, speed 5 %1/s, accel 50 %1/s^2, decel 50 %1/s^2."},
         1,
         "%\\SP ,5000 ;AC ,50000 ;DC ,50000\r\n",
         "SP ,5000 ;AC ,50000 ;DC ,50000"},
        {"frmProgMotCM",
         {"#Contour Mode YW, Increment Displacement With Time Interval 16 ms.",
          "   ~ Axis Y 0.5 %1, Axis W 3 %1, time interval 16 ms."},
         1,
         "%CM YW\r\n\\DT 4\r\nCD , 500, , 3000; WC\r\nDT0; CD0\r\n",
         "CM YW\nDT 4\nCD , 500, , 3000; WC\nDT0; CD0"},
        {"frmProgMotIP", {"#Incremental Position, X(1.5 %1), Z(-2 %1)."}, 0, "%IP 1500,,-2000\r\n", "IP 1500,,-2000"},
        {"frmProgLmtPL",
         {"#Set Software Position Limit Axis X (%1) , Axis Y (%1) , Axis Z (%1) , Axis W (%1) : (1,2,3,4) "
          "(-1,-2,-3,-4)."},
         0,
         "%FL 1000,2000,3000,4000\r\nBL -1000,-2000,-3000,-4000\r\n",
         "FL 1000,2000,3000,4000\nBL -1000,-2000,-3000,-4000"},
    };
    return kinds;
}

// The fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class UnitLength : public VectorDialogTest, public ::testing::WithParamInterface<Unit> {
protected:
    // Every axis in the unit, at 1000 counts per unit.
    static void useUnit(const Unit& unit)
    {
        for (int axis = 0; axis < 4; ++axis) {
            AxisSetup().AxisUnitCode[axis] = qint16(unit.code);
            // Built-in codes get an empty user unit, so a name cannot linger beside them.
            AxisSetup().AxisUserUnit[axis] = unit.code == -1 ? QString::fromLatin1(unit.name) : QString();
        }
    }
};

}  // namespace

TEST_P(UnitLength, EveryKindReadsItsValuesBackWhateverTheUnitsLength)
{
    const Unit& unit = GetParam();
    openProgram(4);
    // After the program is opened and before the first rebuild, so that both the rebuild and the
    // dialogs work in this unit.
    useUnit(unit);
    for (const UnitKind& kind : UnitKinds()) {
        QStringList statement;
        // arg() replaces every %1 in the row at once. Rows without a marker skip it, since Qt
        // warns about an argument that has no place.
        for (const QString& row : kind.rows)
            statement.append(row.contains(QLatin1String("%1")) ? row.arg(QLatin1String(unit.name)) : row);
        // One test body covers all kinds, so the trace names the row that was being handled when a
        // check failed.
        SCOPED_TRACE(statement.value(kind.opened).toStdString());
        const QStringList program = QStringList{Row::MainHeader} + statement + QStringList{Row::MainEnd};
        setRows(program);
        const QString code = QString::fromLatin1(kind.code);
        // Checked before the dialog opens, which separates a wrong rebuild from a wrong DONE. Row
        // 1 is the statement's title, right after the header.
        EXPECT_EQ(recordAt(1).CmdText, code);

        // The reply is set up in advance for each kind, before the reopen and DONE that may ask
        // something.
        messages.answer(MsgResult::Yes);
        // The title is at row 1, so a detail row is 2 and a lone title stays 1.
        reopen(1 + kind.opened);
        QWidget* d = FindWidget<QWidget>(kind.formName);
        ASSERT_NE(d, nullptr);
        click(d, QString::fromLatin1(kind.done));
        settle();
        EXPECT_EQ(FindWidget<QWidget>(kind.formName), nullptr);
        // Nothing was edited, so a value cut short or a unit misread on loading would show up here
        // as a changed row.
        EXPECT_EQ(rows(), program);
        EXPECT_EQ(recordAt(1).CmdText, code);
        EXPECT_EQ(shownCode(), QString::fromLatin1(kind.shown));
    }
}

// Some user units also occur elsewhere in the rows: "deg" follows the angles and "s" ends each
// speed. Searching for the bare name could therefore stop at the wrong place.
INSTANTIATE_TEST_SUITE_P(BuiltInAndUserUnits, UnitLength,
                         ::testing::Values(Unit{0, "in"}, Unit{1, "ft"}, Unit{2, "mm"}, Unit{3, "cm"}, Unit{4, "ct"},
                                           Unit{-1, "m"}, Unit{-1, "s"}, Unit{-1, "rv"}, Unit{-1, "deg"},
                                           Unit{-1, "abc"}),
                         [](const auto& info) {
                             // Test names must be unique and limited to letters, digits and
                             // underscores; the prefix sets user units apart, as in "user_abc"
                             // beside "mm".
                             return std::string(info.param.code == -1 ? "user_" : "") + info.param.name;
                         });
