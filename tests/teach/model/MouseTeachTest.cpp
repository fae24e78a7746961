// The mouse teach model against the simulator: the lines its moves forward
// and back, its arcs and its playback send, what each move draws and keeps
// in the path, and the moves it refuses.
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "setup/AxisSetup.h"
#include "support/ReceivedLines.h"
#include "support/ScriptedMessages.h"
#include "teach/MouseTeach.h"
#include "teach/TeachState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

namespace {

// Stands in for the drawing window and keeps what the model asks of it, so tests can check the
// order and number of calls. Of an arc only the pen is kept, and of the speeds only the first. An
// inCall left true would mean that a call was begun and not ended.
class RecordingView : public MouseTeachView {
public:
    std::array<int, 3> speedValues() const override { return speeds; }
    void drawLine(const DrawnLine& line, TeachPen pen) override { lines.push_back({line, pen}); }
    void drawArc(const DrawnArc&, TeachPen pen) override { arcs.push_back(pen); }
    void erase() override { ++erased; }
    void askMotionParameters() override { ++askedParameters; }
    void beginCall(TeachCall call) override
    {
        calls.push_back(call);
        inCall = true;
    }
    void endCall() override { inCall = false; }
    void showSpeeds(double speed, double, double) override { shownSpeeds.push_back(speed); }
    void showEntry(int number) override { entries.push_back(number); }

    struct Line {
        DrawnLine line;
        TeachPen pen;
    };
    std::array<int, 3> speeds{4, 40, 40};
    std::vector<Line> lines;
    std::vector<TeachPen> arcs;
    int erased = 0;
    int askedParameters = 0;
    std::vector<TeachCall> calls;
    bool inCall = false;
    std::vector<double> shownSpeeds;
    std::vector<int> entries;
};

// Runs the model without any window. The port, link and view are declared before the model because
// members are built in that order and destroyed in reverse, so all three outlive it.
class MouseTeachTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The run state is shared by the whole process, so what an earlier test left must go
        // before the values below are set.
        ResetRunState();
        App().MaxAxisIndex = 1;
        // Unequal scales show which one a line was computed with: 2.5 on X gives 1000 counts,
        // -0.375 on Y gives -375.
        AxisSetup().SetupScale = {400, 1000, 1000, 1000};
        AxisSetup().CntlrScale = {400, 1000, 1000, 1000};
        TeachState& teach = Teach();
        teach.TeachSpeed = 4;
        teach.TeachAccel = 40;
        teach.TeachDecel = 40;
        teach.TeachMinX = -5;
        teach.TeachMaxX = 5;
        teach.TeachMinY = -5;
        teach.TeachMaxY = 5;
        // The path starts with one point already in it, so a first move brings the count to 2.
        teach.ScopePathCount = 1;
        model.setSpanX(10);
        model.setSpanY(10);
        model.setVectorScale(400);
    }

    // Nothing is sent offline.
    void goOffline()
    {
        // After this sim() and sent() must not be called, since both go through the port.
        port.reset();
        App().Offline = -1;
    }

    // The lines received since the last call, without the status polls.
    Lines sent()
    {
        // Reads at once without waiting, so it suits model calls whose lines have arrived when
        // they return. Speed changes are checked with waitForReceived() instead.
        const Lines lines = ReceivedLines(sim().received(), false);
        sim().clearReceived();
        return lines;
    }
    vxlsim::Simulator& sim() { return port->sim(); }

    // Aims at a point in user units.
    void aim(double x, double y)
    {
        // The target and the click must describe the same point, one in user units and the other
        // in drawing units. The target's other axes keep their values.
        model.target()[0] = x;
        model.target()[1] = y;
        model.click() = model.drawingPoint(x, y);
    }
    void pendArc(float radius, float start, float sweep)
    {
        TeachState& teach = Teach();
        // The arc's values are filled in before arcDefined() tells the model about them.
        teach.ArcPending = -1;
        teach.PendingArcRadius = radius;
        teach.PendingArcStart = start;
        teach.PendingArcSweep = sweep;
        model.arcDefined();
    }

    ScriptedMessages messages;
    std::unique_ptr<SimulatorPort> port = std::make_unique<SimulatorPort>(EchoOffController());
    MainPortLink link{[] { return false; }};
    RecordingView view;
    MouseTeach model{link, view};
};

TEST_F(MouseTeachTest, ALineForwardAndBackSendsItsLinesDrawsAndKeepsThePath)
{
    aim(2.5, -0.375);
    model.moveForward();
    // The speeds use the scale of 1000, not the 400 from setVectorScale(): 4 × 1000 = 4000 and 40
    // × 1000 = 40000. The distances use each axis's own scale.
    EXPECT_EQ(sent(), (Lines{"VS4000", "VA40000", "VD40000", "LM XY", "LI 1000,-375", "LE", "BGS"}));
    EXPECT_DOUBLE_EQ(model.running()[0], 2.5);
    EXPECT_DOUBLE_EQ(model.running()[1], -0.375);
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(view.lines[0].pen, TeachPen::Ink);
    // Fits a drawing 5000 wide and 4000 high with zero in the middle: 2500 + 2.5 × 500 = 3750. Y
    // grows downwards, so -0.375 lands at 2000 + 0.375 × 400 = 2150.
    EXPECT_DOUBLE_EQ(view.lines[0].line.x2, 3750);
    EXPECT_DOUBLE_EQ(view.lines[0].line.y2, 2150);
    EXPECT_EQ(Teach().ScopePathCount, 2);
    EXPECT_EQ(view.calls, std::vector<TeachCall>{TeachCall::Move});
    EXPECT_FALSE(view.inCall);

    // The first "<<" wipes the line in the background colour and drops its
    // point; the second makes it again in ink.
    model.moveBack();
    EXPECT_EQ(sent(), (Lines{"VS4000", "VA40000", "VD40000", "LM XY", "LI -1000,375", "LE", "BGS"}));
    EXPECT_DOUBLE_EQ(model.running()[0], 0);
    EXPECT_EQ(view.lines.back().pen, TeachPen::Background);
    EXPECT_EQ(Teach().ScopePathCount, 1);
    model.moveBack();
    EXPECT_EQ(sent(), (Lines{"VS4000", "VA40000", "VD40000", "LM XY", "LI 1000,-375", "LE", "BGS"}));
    EXPECT_EQ(view.lines.back().pen, TeachPen::Ink);
    EXPECT_EQ(Teach().ScopePathCount, 2);
}

TEST_F(MouseTeachTest, AnArcRunsAtTheSmallerScaleAndStepsBackAndForth)
{
    pendArc(2, 0, 90);
    // Stepping back needs an arc that has been run; one that is only defined is refused before
    // anything is sent.
    model.moveBack();
    EXPECT_EQ(messages.texts(), QStringList{"No arc move to step back !!!"});
    EXPECT_EQ(sent(), Lines{});

    model.setVectorScale(1000);
    model.moveForward();
    // The speeds go out twice, first at the vector scale of 1000 and then at 400, the smaller axis
    // scale, which the arc runs at: 4 × 400 = 1600, and the radius 2 × 400 = 800. ES names both
    // scales, as the axes differ.
    EXPECT_EQ(sent(), (Lines{"VS4000", "VA40000", "VD40000", "VS1600", "VA16000", "VD16000", "VM XY", "ES 400,1000",
                             "CR 800,0,90", "VE", "BGS"}));
    // A quarter circle from 0 degrees: the chord leads left and up.
    EXPECT_NEAR(model.running()[0], -2, 1e-9);
    EXPECT_NEAR(model.running()[1], 2, 1e-9);
    EXPECT_EQ(view.arcs, std::vector<TeachPen>{TeachPen::Ink});
    EXPECT_EQ(Teach().ScopePathCount, 2);

    model.moveBack();
    EXPECT_EQ(sent(),
              (Lines{"VS1600", "VA16000", "VD16000", "VM XY", "ES 400,1000", "CR 800,90,-90", "VE", "BGS"}));
    EXPECT_NEAR(model.running()[0], 0, 1e-9);
    EXPECT_EQ(Teach().ScopePathCount, 1);
    // The step back clears the drawing once, where a line would be drawn over in the background
    // colour.
    EXPECT_EQ(view.erased, 1);
    model.moveBack();
    EXPECT_EQ(sent(), (Lines{"VS1600", "VA16000", "VD16000", "VM XY", "ES 400,1000", "CR 800,0,90", "VE", "BGS"}));
    EXPECT_EQ(Teach().ScopePathCount, 2);
}

TEST_F(MouseTeachTest, OneAxisMovesGoByPositionOnTheMiddleLine)
{
    // With a highest index of 0 there is only X, and the move uses the single-axis commands.
    App().MaxAxisIndex = 0;
    aim(2.5, 0);
    model.click().setY(2000);
    model.moveForward();
    // PA is an absolute position, 2.5 × 400 = 1000, where the two-axis line sends a distance.
    // Speed and acceleration use X's scale: 4 × 400 = 1600 and 40 × 400 = 16000.
    EXPECT_EQ(sent(), (Lines{"SP1600", "AC16000", "DC16000", "PA 1000", "BGX"}));
    EXPECT_DOUBLE_EQ(model.running()[0], 2.5);
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(view.lines[0].line.y1, 2000);
    EXPECT_DOUBLE_EQ(view.lines[0].line.y2, 2000);
}

TEST_F(MouseTeachTest, SpeedRowsSendTheirLine)
{
    struct Case {
        int maxAxisIndex;
        int row;
        const char* bytes;
    };
    // The row picks the command and the axis count its family: VS and VD for two axes, AC for one.
    // Each value is 3 × 400 = 1200.
    for (const Case& c : {Case{1, 0, "VS1200\r\n"}, Case{1, 2, "VD1200\r\n"}, Case{0, 1, "AC1200\r\n"}}) {
        App().MaxAxisIndex = c.maxAxisIndex;
        sim().clearReceived();
        model.speedChanged(c.row, 3);
        EXPECT_TRUE(sim().waitForReceived(c.bytes, 2s)) << "waited for " << c.bytes;
    }
    sim().clearReceived();
    model.speedEntered(0, 3);
    EXPECT_TRUE(sim().waitForReceived("VS1200\r\n", 2s)) << "waited for VS1200";
    // An entered speed must also reach the teach state, where later moves take it from.
    EXPECT_EQ(Teach().TeachSpeed, 3);
}

TEST_F(MouseTeachTest, MovesAreRefusedWithoutASpeedOrWhenThePathIsFull)
{
    Teach().TeachAccel = 0;
    aim(1, 1);
    model.moveForward();
    EXPECT_EQ(messages.texts(), QStringList{"Please specify acceleration before move !!!"});
    EXPECT_EQ(view.askedParameters, 1);

    Teach().TeachAccel = 40;
    // Fills the path by its count alone. The refusal comes before the call is begun, so nothing is
    // sent or drawn and the view hears of no call.
    Teach().ScopePathCount = ScopePathSize;
    model.moveForward();
    EXPECT_EQ(messages.texts().last(), "Scope screen is full, please RESET the scope screen !!!");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_TRUE(view.lines.empty());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(MouseTeachTest, OfflineAMoveIsOnlyDrawn)
{
    goOffline();
    aim(2.5, -0.375);
    model.moveForward();
    // Offline the move counts as made at once, so the running position jumps to the target.
    EXPECT_DOUBLE_EQ(model.running()[0], 2.5);
    EXPECT_EQ(view.lines.size(), 1u);
    EXPECT_TRUE(view.calls.empty());
    // Without a controller to ask, reading the position puts it back to 0.
    model.readPosition();
    EXPECT_DOUBLE_EQ(model.running()[0], 0);
}

TEST_F(MouseTeachTest, ReplayRunsTheTableAsOneCallAndRefusesAnEmptyOne)
{
    // The argument picks a single step (true) or a whole pass (false). An empty table is refused
    // before a call begins.
    EXPECT_EQ(model.replay(true), ReplayEnd::Refused);
    EXPECT_EQ(messages.texts(), QStringList{"No motion segment !!!"});
    EXPECT_TRUE(view.calls.empty());

    // Only the set-up scale changes here. It gives 0.5 × 1000 = 500 and -1.25 × 1000 = -1250, and
    // a speed of 2 × 1000 = 2000 from the step itself, not from TeachSpeed.
    AxisSetup().SetupScale = {1000, 1000, 1000, 1000};
    TeachState& teach = Teach();
    TeachStep& step = teach.TeachSteps[0];
    step.Pos = {0.5f, -1.25f, 0, 0};
    step.Speed = 2;
    step.Accel = 20;
    step.Decel = 20;
    teach.TeachStepCount = 1;
    EXPECT_EQ(model.replay(false), ReplayEnd::Done);
    EXPECT_EQ(sent(), (Lines{"VS2000", "VA20000", "VD20000", "LM XY", "LI 500,-1250", "LE", "BGS"}));
    EXPECT_EQ(view.calls, std::vector<TeachCall>{TeachCall::Playback});
    EXPECT_FALSE(view.inCall);
    EXPECT_EQ(view.shownSpeeds, std::vector<double>{2});
    EXPECT_EQ(view.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(model.running()[0], 0.5);
    // A whole pass ends with the step display back at 0.
    EXPECT_EQ(view.entries.back(), 0);
    EXPECT_EQ(teach.ReplayIndex, 0);

    view.entries.clear();
    EXPECT_EQ(model.replay(true), ReplayEnd::Done);
    EXPECT_EQ(view.entries.front(), 1);
    // After a single step the index stays behind the step just run, even though it was the last
    // one; only the whole pass returned it to 0.
    EXPECT_EQ(teach.ReplayIndex, 1);
}

TEST_F(MouseTeachTest, RecordKeepsTheTargetWithItsSpeedsAndDeleteDropsTheLastStep)
{
    EXPECT_FALSE(model.dropStep());
    EXPECT_EQ(messages.texts(), QStringList{"No data recorded !!!"});

    aim(2.5, -0.375);
    // A third axis value that aim() does not touch, to show that the record takes the whole target
    // and not just X and Y.
    model.target()[2] = 7;
    ASSERT_TRUE(model.recordStep());
    // With an arc pending the next record stores radius, start and sweep. A radius of 0, as in the
    // first step, marks a line.
    pendArc(2, 45, -90);
    ASSERT_TRUE(model.recordStep());
    const TeachState& teach = Teach();
    ASSERT_EQ(teach.TeachStepCount, 2);
    const TeachStep& line = teach.TeachSteps[0];
    EXPECT_EQ(line.Pos, (std::array<float, 4>{2.5f, -0.375f, 7, 0}));
    EXPECT_FLOAT_EQ(line.Speed, 4);
    EXPECT_FLOAT_EQ(line.Accel, 40);
    EXPECT_FLOAT_EQ(line.Decel, 40);
    EXPECT_FLOAT_EQ(line.ArcRadius, 0);
    const TeachStep& arc = teach.TeachSteps[1];
    EXPECT_FLOAT_EQ(arc.ArcRadius, 2);
    EXPECT_FLOAT_EQ(arc.ArcStart, 45);
    EXPECT_FLOAT_EQ(arc.ArcSweep, -90);

    EXPECT_TRUE(model.dropStep());
    EXPECT_EQ(Teach().TeachStepCount, 1);

    // Only the count is raised to the limit. The refusal must leave it there, since one more step
    // would lie outside the table.
    Teach().TeachStepCount = TeachTableSize;
    EXPECT_FALSE(model.recordStep());
    EXPECT_EQ(messages.texts().last(), "Teach data table is full (257 steps) !!!");
    EXPECT_EQ(Teach().TeachStepCount, TeachTableSize);
    // Recording and dropping steps change only the table and send nothing to the controller.
    EXPECT_EQ(sent(), Lines{});
}

} // namespace
