// The loop-rate dialog: its warning on every load, the shortest period by
// the number of axes, the range checks and the period a reopened statement
// keeps.
#include "LimitsAndServoFixture.h"

#include <QLabel>
#include <QScrollBar>

namespace {

const QString Warning = "Changing the sampling period will uncalibrate the speed and acceleration parameters.";

}  // namespace

TEST_F(ConfigDialogTest, LoopRateWarnsAndWritesThePeriod)
{
    openProgram(2);
    choosePalette(ServoGroup, " Loop Rate");
    QWidget* d = loaded("frmProgServoLR");
    ASSERT_NE(d, nullptr);
    // The count is asserted first, so that reading element 0 below cannot run past the list.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text, Warning);
    EXPECT_EQ(messages.shown().at(0).title, "Loop Rate - Message");
    EXPECT_EQ(text(d, "txtTM"), "1000");
    // The label carries the real micro sign, while the program row spells the unit as [mu]sec.
    EXPECT_EQ(control<QLabel>(d, "Label2")->text(), "\u00b5");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure Sampling Period of Control Loop - 1000 [mu]sec.",
                                   QString(), Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%TM 1000\r\n");
}

// For one, two and four axes, tries both ends of the range and the number just outside each, and
// expects the text box and the scroll bar to agree on accepted values.
TEST_F(ConfigDialogTest, LoopRateRangeGrowsWithTheAxes)
{
    struct RangeCase {
        int axes;
        int minimum;
        QString message;
    };
    const QList<RangeCase> cases = {
        {1, 250, "Sampling period out of range [250 ~ 20000] !!!"},
        {2, 375, "Sampling period out of range [375 ~ 20000] !!!"},
        {4, 500, "Sampling period out of range [500 ~ 20000] !!!"},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.axes);
        openProgram(c.axes);
        choosePalette(ServoGroup, " Loop Rate");
        QWidget* d = loaded("frmProgServoLR");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(control<QScrollBar>(d, "scrlTM")->minimum(), c.minimum);
        // Removes the warning shown on load, so that the empty list below proves 20000 was
        // accepted silently.
        messages.clear();
        auto* box = control<QLineEdit>(d, "txtTM");
        // setText changes the box in one step, so the check sees 20000 whole and not the shorter
        // numbers that typing would pass through.
        box->setText("20000");
        EXPECT_EQ(control<QScrollBar>(d, "scrlTM")->value(), 20000);
        EXPECT_TRUE(messages.texts().isEmpty());
        // One above the maximum is refused during setText itself, and the box goes back to the
        // last accepted period.
        box->setText("20001");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(text(d, "txtTM"), "20000");
        messages.clear();
        box->setText(QString::number(c.minimum - 1));
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        box->setText(QString::number(c.minimum));
        EXPECT_EQ(control<QScrollBar>(d, "scrlTM")->value(), c.minimum);
        click(d, "btnCancel");
        settle();
        messages.clear();
    }
}

// A stored 250 is too short for four axes, where the minimum is 500. Loading shows it without a
// range message; DONE refuses it and the dialog stays open.
TEST_F(ConfigDialogTest, ReopenedLoopRateKeepsAStoredPeriodAndDoneRefusesIt)
{
    openProgram(4);
    setRows({Row::ConfigHeader, "#Configure Sampling Period of Control Loop - 250 [mu]sec.", QString(),
             Row::MainHeader, Row::MainEnd});
    EXPECT_EQ(recordAt(1).CmdText, "%TM 250\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgServoLR");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(messages.texts(), QStringList{Warning});
    EXPECT_EQ(text(d, "txtTM"), "250");
    // The bar cannot follow the text, as 250 lies below its minimum, and stands at 1000, the
    // period a new dialog shows.
    EXPECT_EQ(control<QScrollBar>(d, "scrlTM")->value(), 1000);
    messages.clear();
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList{"Sampling period out of range [500 ~ 20000] !!!"});
    EXPECT_NE(loaded("frmProgServoLR"), nullptr);
}

TEST_F(ConfigDialogTest, AFractionalPeriodGoesIntoTheStatement)
{
    openProgram(2);
    choosePalette(ServoGroup, " Loop Rate");
    QWidget* d = loaded("frmProgServoLR");
    ASSERT_NE(d, nullptr);
    // The text is added to the 1000 already in the box, giving 1000.4. The fraction must reach the
    // row and the code even though a scroll bar holds whole numbers.
    type(d, "txtTM", ".4");
    EXPECT_EQ(text(d, "txtTM"), "1000.4");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Configure Sampling Period of Control Loop - 1000.4 [mu]sec.");
    EXPECT_EQ(recordAt(1).CmdText, "%TM 1000.4\r\n");
}
