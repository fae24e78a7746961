// The contour mode dialog: the title and segment rows of ADD, REMOVE, the
// code of DONE, the displacement boxes and reopening.
#include "DialogFixture.h"

#include "core/state/AppState.h"
#include "instructions/motion/dialogs/frmProgMotCM.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString ContourTitle = QStringLiteral("#Contour Mode YW, Increment Displacement With Time Interval 16 ms.");
// The empty ends of the displacement are not kept in this text: it holds only the axes taking
// part, in the users' units. The code has to turn 0.5 cm and 3 mm into counts with the scale of
// each axis.
const QString First = QStringLiteral("   ~ Axis Y 0.5 cm, Axis W 3 mm, time interval 16 ms.");

class ContourDialog : public VectorDialogTest {
protected:
    frmProgMotCM* dialog() const { return FindWidget<frmProgMotCM>("frmProgMotCM"); }
    // Y and W get scales and units that differ from the defaults of openProgram, so a value scaled
    // by the wrong axis shows in the code: 0.5 cm on Y is 0.5 * 200 = 100 counts, 3 mm on W is 3 *
    // 1000 = 3000. The settings have to come after openProgram, which writes 1000 and unit 0 for
    // all four axes.
    void openFourAxes()
    {
        openProgram(4);
        AxisSetup().CntlrScale[1] = 200;
        AxisSetup().CntlrScale[3] = 1000;
        AxisSetup().AxisUnitCode[1] = 3;
        AxisSetup().AxisUnitCode[3] = 2;
    }
    frmProgMotCM* openDialog()
    {
        openFourAxes();
        choosePalette(" Contour Mode");
        return dialog();
    }
    // The interval must match a list entry letter for letter, since choose looks it up by its
    // exact text. Both boxes are set even when one of the axes is unticked; the row then leaves
    // that axis out.
    static void addSegment(QWidget* d, const QString& interval, const QString& y, const QString& w)
    {
        choose(d, "DTlist", interval);
        control<QLineEdit>(d, "disp(1)")->setText(y);
        control<QLineEdit>(d, "disp(3)")->setText(w);
        click(d, "btnAdd");
    }
    // Clicks toggle, so this ticks Y and W only in a dialog where both are still unticked.
    static void tickYW(QWidget* d)
    {
        click(d, "axisSel(1)");
        click(d, "axisSel(3)");
    }
};

}  // namespace

TEST_F(ContourDialog, AddsTheTitleAndSegmentsAndDoneMakesTheirCode)
{
    frmProgMotCM* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QLineEdit>(d, "disp(1)")->isEnabled());
    tickYW(d);
    EXPECT_TRUE(control<QLineEdit>(d, "disp(1)")->isEnabled());
    addSegment(d, "16 ms", "0.5", "3");
    // The title now names YW, so the axis boxes are locked as long as a segment stands under it.
    EXPECT_FALSE(control<QCheckBox>(d, "axisSel(0)")->isEnabled());
    addSegment(d, "16 ms", "-1.25", "0");
    addSegment(d, "256 ms", "1", "1");
    const int title = int(rows().indexOf(ContourTitle));
    ASSERT_GE(title, 0);
    EXPECT_EQ(rows().value(title + 1), First);
    EXPECT_EQ(rows().value(title + 3), "   ~ Axis Y 1 cm, Axis W 1 mm, time interval 256 ms.");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    const ProgStatement& record = recordAt(title);
    EXPECT_EQ(record.InstType, 202);
    // The title and three segments form one record of four rows.
    EXPECT_EQ(record.NumLines, 4);
    // DT takes the interval as a power of two: 16 ms is 2^4, 256 ms is 2^8. The second segment has
    // the interval of the first, so it starts straight with CD; its -1.25 cm gives -1.25 * 200 =
    // -250. A backslash opens each segment, and X and Z keep empty places between the commas.
    EXPECT_EQ(record.CmdText, "%CM YW\r\n\\DT 4\r\nCD , 100, , 3000; WC\r\n\\CD , -250, , 0; WC\r\n\\DT 8\r\n"
                              "CD , 200, , 1000; WC\r\nDT0; CD0\r\n");
}

TEST_F(ContourDialog, RemovingTheLastSegmentTakesTheTitleOutToo)
{
    frmProgMotCM* d = openDialog();
    ASSERT_NE(d, nullptr);
    const QStringList empty = rows();
    tickYW(d);
    addSegment(d, "16 ms", "0.5", "3");
    auto* listing = control<QListWidget>(d, "myList");
    listing->clearSelection();
    click(d, "btnRemove");
    EXPECT_EQ(messages.texts(), QStringList({"Please make selection first!"}));
    // Row 0 of the dialog's list is the title, so row 1 is the only segment.
    listing->setCurrentRow(1);
    click(d, "btnRemove");
    EXPECT_EQ(listing->count(), 0);
    EXPECT_EQ(rows(), empty);
    EXPECT_TRUE(control<QCheckBox>(d, "axisSel(0)")->isEnabled());

    // Y and W are still ticked after the removal, so this click unticks Y and leaves W. The next
    // title must name W alone, not the YW of the removed one.
    click(d, "axisSel(1)");
    addSegment(d, "2 ms", "2", "3");
    const QString title = "#Contour Mode W, Increment Displacement With Time Interval 2 ms.";
    const int at = int(rows().indexOf(title));
    ASSERT_GE(at, 0);
    EXPECT_EQ(rows().value(at + 1), "   ~ Axis W 3 mm, time interval 2 ms.");
    EXPECT_EQ(rows().size(), empty.size() + 2);
}

TEST_F(ContourDialog, RemoveInInsertModeKeepsTheInsertionRow)
{
    openFourAxes();
    const QStringList program = {Row::MainHeader, "#Wait 1 ms.", Row::MainEnd};
    setRows(program);
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    // Row 2 holds MainEnd, so new rows go in before it: the title at 2, the segments from 3 on.
    Prog().InsertRow = 2;
    choosePalette(" Contour Mode");
    frmProgMotCM* d = dialog();
    ASSERT_NE(d, nullptr);
    click(d, "axisSel(0)");
    for (const char* value : {"1", "2", "3"}) {
        control<QLineEdit>(d, "disp(0)")->setText(value);
        click(d, "btnAdd");
    }
    const QString title = "#Contour Mode X, Increment Displacement With Time Interval 2 ms.";
    const auto segment = [](const char* value) { return QStringLiteral("   ~ Axis X %1 in, time interval 2 ms.").arg(value); };
    ASSERT_EQ(rows(), QStringList({Row::MainHeader, "#Wait 1 ms.", title, segment("1"), segment("2"), segment("3"),
                                   Row::MainEnd}));
    auto* listing = control<QListWidget>(d, "myList");
    // List row 2 is segment 2, behind the title and segment 1. Its removal has to move the
    // insertion point back by one: segment 4 then lands at program row 5, right behind segment 3.
    // Without that step it would come after MainEnd.
    listing->setCurrentRow(2);
    click(d, "btnRemove");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Wait 1 ms.", title, segment("1"), segment("3"), Row::MainEnd}));
    control<QLineEdit>(d, "disp(0)")->setText("4");
    click(d, "btnAdd");
    EXPECT_EQ(rows().value(5), segment("4"));
    // Segments 1, 3 and 4 are left. Each pass removes the one at list row 1, and the last pass
    // takes the title out too, which brings InsertRow back to 2.
    for (int left = 3; left > 0; --left) {
        listing->setCurrentRow(1);
        click(d, "btnRemove");
    }
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(Prog().InsertRow, 2);
    click(d, "axisSel(0)");
    click(d, "axisSel(1)");
    click(d, "btnAdd");
    EXPECT_EQ(rows().value(2), "#Contour Mode Y, Increment Displacement With Time Interval 2 ms.");
    EXPECT_EQ(rows().value(4), Row::MainEnd);
}

TEST_F(ContourDialog, DisplacementsTakeNumbersOnly)
{
    frmProgMotCM* d = openDialog();
    ASSERT_NE(d, nullptr);
    click(d, "axisSel(0)");
    type(d, "disp(0)", "-1.5ab");
    EXPECT_EQ(text(d, "disp(0)"), "-1.5");
    // Typed letters are dropped and the number before them stays, but a variable's name set as a
    // whole leaves the box empty.
    control<QLineEdit>(d, "disp(0)")->setText("@X");
    EXPECT_EQ(text(d, "disp(0)"), "");
    messages.clear();
    click(d, "axisSel(0)");
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList({"Please select axis/axes for contour mode !!!"}));
}

TEST_F(ContourDialog, ReopensASegmentAndGivesItBack)
{
    openFourAxes();
    const QStringList program = {Row::MainHeader, ContourTitle, First, "   ~ Axis Y 1 cm, Axis W 1 mm, time interval 32ms.",
                                 Row::MainEnd};
    setRows(program);
    // Row 3 is the second segment, yet DONE makes the code of the whole statement again. There DT
    // is 5 because 32 is 2^5, and 1 cm on Y is 200 counts.
    reopen(3);
    frmProgMotCM* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Contour Mode - Modify");
    EXPECT_FALSE(control<QCheckBox>(d, "axisSel(0)")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "axisSel(1)")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "axisSel(3)")->isChecked());
    EXPECT_EQ(text(d, "motUnit(3)"), "mm");
    EXPECT_EQ(control<QComboBox>(d, "DTlist")->currentText(), "32ms");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(recordAt(1).CmdText,
              "%CM YW\r\n\\DT 4\r\nCD , 100, , 3000; WC\r\n\\DT 5\r\nCD , 200, , 1000; WC\r\nDT0; CD0\r\n");

    // View Code on the first segment shows that segment by itself, between the CM line and the
    // closing DT0; CD0, without the % and backslash marks of the record.
    viewCode(2);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(shownCode(), "CM YW\nDT 4\nCD , 100, , 3000; WC\nDT0; CD0");
}
