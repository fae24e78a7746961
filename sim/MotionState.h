#pragma once
// What the moving model remembers (sim/MotionModel.h): per axis a commanded
// position that follows its profile and an actual position that follows the
// commanded one through a servo loop, the vector sequence, the recorder of
// the recording program, the programs the model runs in place of their text
// (sim/ModelPrograms.h), and the joystick. Positions are counts from the
// power-up position; what the controller reports is that less the offset
// that "DP" and homing set.
#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace vxlsim {

struct AxisState {
    enum class Mode { Idle, Position, Jog, Stopping, Vector };
    // What the next "BG" of the axis starts.
    enum class Begin { Relative, Absolute, Jog, Home, FindEdge, FindIndex };

    Mode mode = Mode::Idle;
    Begin begin = Begin::Relative;
    double beginValue = 0;   // the distance of "PR", the target of "PA", the speed of "JG"
    double commanded = 0;
    double velocity = 0;     // of the commanded position, counts/s
    double actual = 0;
    double actualVelocity = 0;
    double integral = 0;
    double torque = 0;       // volts
    double offset = 0;       // reported position = position - offset
    double target = 0;       // of a position move
    double speed = 0, accel = 0, decel = 0;
    bool defineZero = false; // "HM" and "FI" make their end position 0
    bool motorOff = false;
    int stopCode = 0;
};

// One segment of a vector path, relative to the start of its sequence.
struct PathSegment {
    std::array<double, 4> from {}, to {};
    bool arc = false;
    double centreX = 0, centreY = 0, radius = 0, startAngle = 0, sweep = 0;   // radians
    double length = 0;
};

struct VectorState {
    std::vector<int> axes { 0, 1 };      // the axes "VM" or "LM" named
    std::vector<PathSegment> queued;     // since the last begin
    std::array<double, 4> end {};        // of the queued path
    double lastLength = 0;               // "_VE"
    bool running = false;
    bool stopping = false;
    std::vector<PathSegment> path;       // what runs
    std::array<double, 4> start {};
    double s = 0, v = 0, total = 0, speed = 0, accel = 0, decel = 0;
};

// The recording program "#REC": it waits for its trigger, then samples its
// sources into its arrays at its rate.
struct RecorderState {
    enum class Phase { Off, WaitInput, Delay, Recording };
    Phase phase = Phase::Off;
    int thread = -1;
    int input = 0;
    bool onHigh = true;
    double delayEnd = 0;
    double interval = 0.002;
    double nextSample = 0;
    std::vector<std::string> arrays, sources;
    std::size_t size = 0, taken = 0;
};

// The programs the model runs: automatic tuning in thread 0, the manual
// tuning's steps, and the joystick program (jog in thread 1, recorder in 2).
struct ProgramState {
    int tuneAxis = -1;
    double tuneStart = 0;
    int stepAxis = -1;
    int stepThread = -1;
    int stepPhase = 0;
    double stepWaitEnd = 0;
    bool joystick = false;
    bool joystickXY = false;
    double centreX = 0, centreY = 0;
};

struct MotionState {
    std::array<AxisState, 4> axes;
    VectorState vector;
    RecorderState recorder;
    ProgramState programs;
    double stickX = 0, stickY = 0;    // analog inputs 1 and 2, volts
    double time = 0;                  // model seconds
    std::chrono::steady_clock::time_point lastTick {};
};

} // namespace vxlsim
