// The integrator and torque limit dialogs: their rows and codes, the
// coupling of box and bar, the range checks while typing and at DONE, and
// the values a reopened statement keeps.
#include "LimitsAndServoFixture.h"

#include <QScrollBar>

namespace {

// Checks two limit dialogs whose bars count thousandths of a volt, so 9.998 stands at 9998. Box
// and bar update each other, but a text the bar cannot show exactly stays in the box, and DONE
// writes the box's value. The integrator accepts -9.998 to 9.998, the torque limit 0 to 9.998. The
// helper returns -1 for a bar that is not found, so a wrong name fails the comparison instead of
// crashing.
int bar(QWidget* dialog, const QString& name)
{
    auto* found = dialog->findChild<QScrollBar*>(name);
    return found ? found->value() : -1;
}

}  // namespace

TEST_F(ConfigDialogTest, IntegratorLimitOfOneAxisInTheProgram)
{
    openProgram(1);
    choosePalette(LimitsGroup, " Integrator");
    QWidget* d = loaded("frmProgLmtIL");
    ASSERT_NE(d, nullptr);
    // A new statement starts at the upper limit.
    EXPECT_EQ(text(d, "txtVel(0)"), "9.998");
    EXPECT_EQ(bar(d, "scrlVel(0)"), 9998);
    EXPECT_FALSE(control<QWidget>(d, "txtVel(1)")->isEnabled());
    click(d, "btnLoc(1)");
    // The bar cannot show a negative limit: it stays, and the box keeps the text.
    control<QLineEdit>(d, "txtVel(0)")->setText("-2.5");
    EXPECT_EQ(bar(d, "scrlVel(0)"), 9998);
    EXPECT_EQ(text(d, "txtVel(0)"), "-2.5");
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Set Voltage Limit For Integrator Output Axis X: (-2.5).",
                                   Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%IL -2.5\r\n");
}

TEST_F(ConfigDialogTest, IntegratorLimitBoxAndBarFollowEachOther)
{
    openProgram(2);
    choosePalette(LimitsGroup, " Integrator");
    QWidget* d = loaded("frmProgLmtIL");
    ASSERT_NE(d, nullptr);
    retype(d, "txtVel(0)", "1.005");
    // In floating point 1.005 * 1000 falls just below 1005, so cutting off the fraction would give
    // 1004; the value has to be rounded.
    EXPECT_EQ(bar(d, "scrlVel(0)"), 1005);
    EXPECT_EQ(text(d, "txtVel(0)"), "1.005");
    retype(d, "txtVel(0)", "3.");
    // The trailing point must survive the bar's update, or no decimals could be typed after it.
    EXPECT_EQ(text(d, "txtVel(0)"), "3.");
    EXPECT_EQ(bar(d, "scrlVel(0)"), 3000);
    // Typing adds to the text, so "3." becomes 3.5 and the bar goes to 3500.
    type(d, "txtVel(0)", "5");
    EXPECT_EQ(bar(d, "scrlVel(0)"), 3500);
    EXPECT_TRUE(messages.texts().isEmpty());
    retype(d, "txtVel(0)", "12");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text, "Offset voltage out of range [-9.998 ~ 9.998] Volt !!!");
    EXPECT_EQ(messages.shown().at(0).title, "Integrator Limit - Message");
    // The 1 was accepted before the 2 made it 12, so the box falls back to 1 and the bar to 1000.
    EXPECT_EQ(text(d, "txtVel(0)"), "1");
    EXPECT_EQ(bar(d, "scrlVel(0)"), 1000);
    // The other direction: 250 thousandths are shown as 0.25, without trailing zeros.
    control<QScrollBar>(d, "scrlVel(1)")->setValue(250);
    EXPECT_EQ(text(d, "txtVel(1)"), "0.25");
}

TEST_F(ConfigDialogTest, VoltageLimitDoneRefusesWhatIsNoVoltage)
{
    struct RefusedCase {
        const char* entry;
        const char* formName;
        QString typed;
        QString message;
    };
    // One text has a letter after a number, the other a valid number followed by a part that is
    // none. Both must fail as a whole.
    const QList<RefusedCase> cases = {
        {" Integrator", "frmProgLmtIL", "9.9x", "Offset voltage out of range [-9.998 ~ 9.998] Volt !!!"},
        {" Torque", "frmProgLmtTL", "5,abc", "Offset voltage out of range [0 ~ 9.998] Volt !!!"},
    };
    openProgram(2);
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.formName);
        choosePalette(LimitsGroup, c.entry);
        QWidget* d = loaded(c.formName);
        ASSERT_NE(d, nullptr);
        retype(d, "txtVel(1)", c.typed);
        // Drops what typing may have reported, so the count below covers DONE alone.
        messages.clear();
        click(d, "btnDone");
        settle();
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_NE(loaded(c.formName), nullptr);
        // A refused dialog stays open and has to be closed before the next case.
        click(d, "btnCancel");
        settle();
        messages.clear();
    }
}

TEST_F(ConfigDialogTest, TorqueLimitOfThreeAxesAndItsTwoWordings)
{
    openProgram(3);
    choosePalette(LimitsGroup, " Torque");
    QWidget* d = loaded("frmProgLmtTL");
    ASSERT_NE(d, nullptr);
    // The torque limit goes to the main program unless the configuration is chosen.
    EXPECT_TRUE(control<QAbstractButton>(d, "btnLoc(1)")->isChecked());
    retype(d, "txtVel(0)", "5");
    // Y is left untouched and keeps its 9.998 in the row and the code.
    retype(d, "txtVel(2)", "2.5");
    click(d, "btnDone");
    settle();
    const QString row = "#Set Voltage Limit on Motor Command Output Axis X, Axis Y, Axis Z: (5,9.998,2.5) volt.";
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, row, Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%TL 5,9.998,2.5\r\n");
    // Rebuilding from the row's own text must give the same code as the dialog did.
    setRows(rows());
    EXPECT_EQ(recordAt(1).CmdText, "%TL 5,9.998,2.5\r\n");
}

TEST_F(ConfigDialogTest, TorqueLimitInTheConfigurationSection)
{
    openProgram(3);
    choosePalette(LimitsGroup, " Torque");
    QWidget* d = loaded("frmProgLmtTL");
    ASSERT_NE(d, nullptr);
    click(d, "btnLoc(0)");
    click(d, "btnDone");
    settle();
    // This wording has a comma before the first axis and no colon before the values, unlike the
    // row in the main program.
    EXPECT_EQ(rows().value(1),
              "#Set Voltage Limit on Motor Command Output, Axis X, Axis Y, Axis Z (9.998,9.998,9.998) volt "
              "Configuration.");
    EXPECT_EQ(recordAt(1).Layer, -1);
    EXPECT_EQ(recordAt(1).CmdText, "%TL 9.998,9.998,9.998\r\n");
}

TEST_F(ConfigDialogTest, ReopenedVoltageLimitsKeepTheirStoredTexts)
{
    struct KeptCase {
        QStringList rows;
        const char* formName;
        QStringList boxes;
        int xBar;
    };
    // The bar takes the rounded value, 5.5555 giving 5556, while the box keeps all four decimals.
    // The 12 lies outside the range, so the bar stands at 0 although the box shows it.
    const QList<KeptCase> cases = {
        {{Row::MainHeader, "#Set Voltage Limit on Motor Command Output Axis X, Axis Y: (5.5555,1) volt.",
          Row::MainEnd},
         "frmProgLmtTL", {"5.5555", "1"}, 5556},
        // A three-axis row on two axes: Y holds the surplus; no range message while loading.
        {{Row::MainHeader, "#Set Voltage Limit For Integrator Output Axis X, Axis Y, Axis Z: (12,2,3).", Row::MainEnd},
         "frmProgLmtIL", {"12", "2,3"}, 0},
        // A one-axis row leaves Y as the load left it: empty for the integrator, 9.998 for the torque.
        {{Row::MainHeader, "#Set Voltage Limit For Integrator Output Axis X: (5).", Row::MainEnd}, "frmProgLmtIL",
         {"5", ""}, 5000},
        {{Row::MainHeader, "#Set Voltage Limit on Motor Command Output Axis X: (5) volt.", Row::MainEnd},
         "frmProgLmtTL", {"5", "9.998"}, 5000},
    };
    openProgram(2);
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.rows.value(1).toStdString());
        setRows(c.rows);
        reopen(1);
        QWidget* d = loaded(c.formName);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(text(d, "txtVel(0)"), c.boxes.at(0));
        EXPECT_EQ(text(d, "txtVel(1)"), c.boxes.at(1));
        EXPECT_EQ(bar(d, "scrlVel(0)"), c.xBar);
        // A reopened statement cannot be moved to the other section.
        EXPECT_FALSE(control<QWidget>(d, "btnLoc(0)")->isEnabled());
        click(d, "btnCancel");
        settle();
        messages.clear();
    }
}

TEST_F(ConfigDialogTest, AReopenedTorqueLimitWritesItsValuesBack)
{
    openProgram(2);
    const QStringList stored = {Row::ConfigHeader,
                                "#Set Voltage Limit on Motor Command Output, Axis X, Axis Y (5.5555,.50) volt "
                                "Configuration.",
                                QString(), Row::MainHeader, Row::MainEnd};
    setRows(stored);
    reopen(1);
    QWidget* d = loaded("frmProgLmtTL");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "btnLoc(0)")->isChecked());
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(1)")->isEnabled());
    click(d, "btnDone");
    settle();
    // The value .50 is normalised to 0.5, but 5.5555 is not rounded to the bar's 5.556.
    EXPECT_EQ(rows().value(1),
              "#Set Voltage Limit on Motor Command Output, Axis X, Axis Y (5.5555,0.5) volt Configuration.");
    EXPECT_EQ(recordAt(1).CmdText, "%TL 5.5555,0.5\r\n");
}
