// End to end on the moving controller: the scope records a jog that runs
// and plots it, at once or when an input set on the control channel fires
// the trigger.
#include "ScopeFixture.h"

#include "core/link/MainPort.h"
#include "core/link/SerialLine.h"
#include "scope/ScopeChart.h"
#include "scope/frmDAQ1.h"
#include "scope/frmScope.h"
#include "sim/ControlChannel.h"
#include "support/FindWidget.h"

#include <QLabel>
#include <QListWidget>

namespace {

class ScopeRecordsTest : public ScopeTest {
protected:
    vxlsim::ControllerState controller() override { return MovingController(4); }

    // "Position" of X, 40 samples, while X jogs.
    void setUpJog()
    {
        openScope();
        frmScope* setup = openSetup();
        typeSamples(setup, "40");
        addChannel(setup, 1, 0);
        clickIn(setup, "btnDone");
        settle();
        MainPort()->write("JG 20000\r\nBGX\r\n");
        ASSERT_TRUE(sim().waitForReceived("BGX\r\n", std::chrono::milliseconds(2000)));
    }
    void plot()
    {
        clickIn(frmDAQ1::Loaded(), "DAQcontrol(3)");
        settle();
    }
    static QList<QPointF> plotted()
    {
        return frmDAQ1::Loaded()->findChild<ScopeChart*>("DAQgraph")->linePoints(0);
    }
};

// Rising all the way, and not flat.
void expectRamp(const QList<QPointF>& points)
{
    ASSERT_EQ(points.size(), 40);
    for (int i = 1; i < points.size(); ++i)
        EXPECT_GE(points[i].y(), points[i - 1].y()) << i;
    EXPECT_GT(points.last().y(), points.first().y());
}

} // namespace

TEST_F(ScopeRecordsTest, PlotAfterARightNowCollectDrawsTheJogsRamp)
{
    setUpJog();
    collect(2);
    receivedThrough("XQ #REC,3\r\n");
    plot();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    expectRamp(plotted());
}

TEST_F(ScopeRecordsTest, AWhenInputTriggerFiresWhenTheInputIsSet)
{
    vxlsim::ControlChannel channel(sim());
    EXPECT_EQ(channel.execute("in 2 0"), "ok");
    setUpJog();
    collect(0, 2, true);
    receivedThrough("XQ #REC,3\r\n");
    plot();
    ASSERT_NE(FindWidget("frmRecWaitMsg"), nullptr);
    EXPECT_EQ(FindWidget("frmRecWaitMsg")->findChild<QLabel*>("myMsg")->text(),
              "Wait for input #2 going HIGH to collect data !!!");
    FindWidget("frmRecWaitMsg")->close();
    settle();

    EXPECT_EQ(channel.execute("in 2 1"), "ok");
    plot();
    EXPECT_EQ(FindWidget("frmRecWaitMsg"), nullptr);
    expectRamp(plotted());
}
