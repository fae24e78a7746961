// The acceleration and deceleration dialog: its filter, DONE's checks, the
// defaults it leaves to the motion dialogs, and reopening.
#include "ConfigDialogFixture.h"

#include "instructions/config/dialogs/AccelDecelFilter.h"
#include "instructions/state/AccelDefaults.h"

#include <QLineEdit>

namespace {

// Opens the acceleration and deceleration dialog from the palette for a given number of axes; the
// tests then type into it, press DONE and read the outcome. One entry reaches several places: the
// listed row, the command text of the record, and the shared AccelDefaults that the linear
// interpolation dialog reads when it opens. Characters are filtered while typing, whereas an empty
// or malformed entry is refused at DONE. The filter is also tested on its own, without a window.
class AccelDialog : public ConfigDialogTest {
protected:
    QWidget* openDialog(int axes)
    {
        openProgram(axes);
        return openEntry(" Accel and Decel", "frmProgCfgADC");
    }
};

}  // namespace

TEST(AccelDecelFilter, KeepsNumbersAndVariableNames)
{
    struct Case {
        QString typed;
        bool deceleration;
        QString kept;
    };
    // The text is cut at the first character that does not fit, so " 5" leaves nothing and "5-"
    // leaves 5. A leading "@" starts a variable name, which is turned to capitals for deceleration
    // but kept as typed for acceleration.
    const QList<Case> cases = {
        {"12a", false, "12"},     {" 5", false, ""},        {"5-", false, "5"},       {"-5", false, "-5"},
        {"1.5", false, "1.5"},    {"@Acc1", false, "@Acc1"}, {"@acc1", true, "@ACC1"}, {"@x;", true, "@X"},
        {"@;", false, "@"},       {"5;", false, "5"},       {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccelDecel::Filter(c.typed, c.deceleration), c.kept) << c.typed.toStdString();
}

TEST_F(AccelDialog, TheDefaultsGiveZeros)
{
    QWidget* d = openDialog(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "motUnit(0)"), "in/s^2");
    EXPECT_FALSE(control<QLineEdit>(d, "txtAcc(1)")->isEnabled());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Set Axes X, Acceleration (0), Deceleration (0).", QString(),
                                   Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%AC 0\r\nDC 0\r\n");
    EXPECT_EQ(shownCode(), "AC 0\nDC 0");
}

TEST_F(AccelDialog, ANameAndANumberInDoneAndRebuild)
{
    QWidget* d = openDialog(2);
    ASSERT_NE(d, nullptr);
    type(d, "txtAcc(0)", "@a");
    type(d, "txtDec(0)", "10");
    EXPECT_EQ(text(d, "txtAcc(0)"), "@a");
    click(d, "btnDone");
    settle();
    // The row drops the "@" and writes the name in capitals, though the box still showed "@a"
    // before DONE.
    const QString row = "#Set Axes X,Y, Acceleration (A,0), Deceleration (10,0).";
    EXPECT_EQ(rows().value(1), row);
    // The deceleration of 10 is multiplied by 1000 in the command, while the row and the defaults
    // keep the 10 that was typed. A name cannot be scaled and goes in as it is.
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%AC A,0\r\nDC 10000,0\r\n");
    EXPECT_EQ(AccelDefaults().DefaultAccel[0], "@A");
    EXPECT_EQ(AccelDefaults().DefaultDecel[0], "10");
    // The rebuild derives the records from the rows again and must arrive at the same command
    // text.
    window->model().seleEdit();
    EXPECT_EQ(recordAt(1).CmdText, "%AC A,0\r\nDC 10000,0\r\n");

    // A motion dialog opened afterwards starts from the stored defaults, with the "@" still in
    // front of the name.
    WindowTest::choosePalette(3, " Linear Interpolation");
    QWidget* linear = loaded("frmProgMotLI");
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(text(linear, "para(1)"), "@A");
    EXPECT_EQ(text(linear, "para(2)"), "10");
}

TEST_F(AccelDialog, TheBoxesFilterWhatIsTyped)
{
    QWidget* d = openDialog(1);
    ASSERT_NE(d, nullptr);
    // Typed key by key, or pasted whole (" 5": a text that begins with a blank).
    struct Case {
        QString box;
        QString typed;
        bool pasted;
        QString kept;
    };
    // The same text ends differently by the way it arrives. Typed, the semicolon is dropped on its
    // own and the y that follows is accepted, giving "@XY"; pasted, the cut at the semicolon takes
    // the y with it.
    const QList<Case> cases = {
        {"txtAcc(0)", "12a", false, "12"}, {"txtAcc(0)", " 5", true, ""}, {"txtAcc(0)", "5-", false, "5"},
        {"txtDec(0)", "@x;y", false, "@XY"}, {"txtDec(0)", "@x;y", true, "@X"},
    };
    for (const Case& c : cases) {
        auto* edit = control<QLineEdit>(d, c.box);
        edit->clear();
        if (c.pasted)
            edit->insert(c.typed);
        else
            type(d, c.box, c.typed);
        EXPECT_EQ(edit->text(), c.kept) << c.typed.toStdString();
    }
    // Dropped characters raise no message; a leading minus is the opposite case, kept in the box
    // but reported.
    EXPECT_TRUE(messages.texts().isEmpty());
    retype(d, "txtAcc(0)", "-5");
    EXPECT_EQ(text(d, "txtAcc(0)"), "-5");
    EXPECT_EQ(messages.texts(), QStringList{"Please enter positive value for acceleration!"});
    EXPECT_EQ(messages.shown().last().title, "");
}

TEST_F(AccelDialog, DoneRefusesWhatIsNeitherANumberNorAName)
{
    QWidget* d = openDialog(1);
    ASSERT_NE(d, nullptr);
    for (const QString& box : {QString(), QStringLiteral("1.2.3"), QStringLiteral("-")}) {
        // Emptied before the box is set, so the one-entry comparison also shows that setting the
        // text raises no message of its own.
        messages.clear();
        control<QLineEdit>(d, "txtAcc(0)")->setText(box);
        click(d, "btnDone");
        EXPECT_EQ(messages.texts(), QStringList{"Please enter a number or a variable name for acceleration !!!"})
            << box.toStdString();
    }
    // A valid acceleration leaves the empty deceleration as the sole reason to refuse.
    control<QLineEdit>(d, "txtAcc(0)")->setText("1");
    control<QLineEdit>(d, "txtDec(0)")->clear();
    messages.clear();
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList{"Please enter a number or a variable name for deceleration !!!"});
    // A refused DONE leaves the same dialog open and adds no row.
    ASSERT_EQ(loaded("frmProgCfgADC"), d);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(AccelDialog, ACommentedRowKeepsItsRecord)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#/Set Axes X, Acceleration (0), Deceleration (0).", QString(), Row::MainHeader,
             Row::MainEnd});
    // A commented row still counts as a statement and keeps its text, but its command text is
    // empty.
    EXPECT_EQ(Prog().StatementCount, 1);
    EXPECT_EQ(recordAt(1).InstType, 16);
    EXPECT_EQ(recordAt(1).StmtText, "#/Set Axes X, Acceleration (0), Deceleration (0).");
    EXPECT_EQ(recordAt(1).CmdText, "");
}
