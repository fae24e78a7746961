// End to end on the moving controller: automatic tuning runs its program to
// the end and takes the gains the controller settled on.
#include "TuneFixture.h"

#include "setup/AxisSetup.h"
#include "support/FindWidget.h"

#include <QLineEdit>
#include <QRadioButton>

TEST_F(TuneTest, AutomaticTuningFinishesAndReadsBackTheGains)
{
    setUpController(4, {1, 1, 1, 1}, MovingController(4));
    ASSERT_TRUE(openMethod(0));
    FindWidget<QRadioButton>("axisOpt(1)")->click();
    settle();
    EXPECT_EQ(FindWidget<QLineEdit>("txtPID(0)")->text(), "6.0");
    click("btnStart");
    settle();
    EXPECT_EQ(FindWidget<QLineEdit>("txtStatus")->text(), " Test complete.");
    EXPECT_EQ(FindWidget<QLineEdit>("txtPID(0)")->text(), "24.0");
    EXPECT_EQ(FindWidget<QLineEdit>("txtPID(1)")->text(), "0.5");
    EXPECT_EQ(FindWidget<QLineEdit>("txtPID(2)")->text(), "192.0");
    EXPECT_EQ(AxisSetup().AxisKP[1], 24);
    EXPECT_EQ(AxisSetup().AxisKI[1], 0.5);
    EXPECT_EQ(AxisSetup().AxisKD[1], 192);
}
