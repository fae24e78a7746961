// End to end on the moving controller: a position jog moves the axis, and
// the status display, once it is the active window, shows where it went.
#include "core/MDIForm1.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "support/window/WindowFixture.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

namespace {

class JogMovesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        setAxes(4);
        AxisSetup().AxisMotorType.fill(1);
        goOnline(MovingController(4));
    }
    static void type(const QString& name, const QString& text)
    {
        auto* box = FindWidget<QLineEdit>(name);
        ASSERT_TRUE(box) << name.toStdString();
        box->clear();
        QTest::keyClicks(box, text);
    }
};

} // namespace

TEST_F(JogMovesTest, AStepForwardMovesThePositionTheDisplayShows)
{
    frame->MyToolBarButtons(8)->click();
    settle();
    ASSERT_TRUE(FindWidget("frmJog"));
    // One inch at 10 in/s with 100 in/s^2 either way.
    type("txtPara(0)", "1");
    type("txtPara(1)", "10");
    type("txtPara(2)", "100");
    type("txtPara(3)", "100");
    FindWidget<QAbstractButton>("btnGOfwd")->click();
    settle();
    EXPECT_TRUE(sim().waitForReceived("PR 1000\r\nBGX\r\n", std::chrono::milliseconds(2000)));

    frame->MyToolBarButtons(6)->click();
    settle();
    auto* position = FindWidget<QLineEdit>("posTbx(0)");
    ASSERT_TRUE(position);
    EXPECT_TRUE(waitFor([position] { return position->text() == " 1.0"; }, 5000))
        << "X shows " << position->text().toStdString();
    EXPECT_EQ(FindWidget<QLineEdit>("posTbx(1)")->text(), " 0.0");
}
