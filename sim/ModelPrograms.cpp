/*
 * Plays known downloaded programs by changing the controller state tick by tick instead of
 * interpreting their text. StartModelProgram picks a program by its label and sets up its state;
 * TickPrograms and TickRecorder then carry it on, with state.motion.time as their clock. A program
 * lives as long as its entry in threadLine is not -1: a halt needs only to write -1 there, and the
 * next tick clears the rest. Speeds, gains and samples pass through the same variables and arrays
 * that commands read.
 */
#include "sim/ModelPrograms.h"

#include "sim/MotionModel.h"
#include "sim/Operands.h"
#include "sim/Recording.h"

#include <cmath>

namespace vxlsim {

namespace {

const std::string kAxes = "XYZW";
constexpr double kTuneStep = 500;
constexpr double kManualPause = 0.2;
constexpr double kDeadBand = 0.1;

// The axis of the program at this label: the letter of its first "BG".
int programAxis(const std::string& program, const std::string& label)
{
    // A missing label, "BG" or known axis letter all lead to axis 0, so the callers can index with
    // the result unchecked.
    const auto start = program.find(label);
    const auto begin = start == std::string::npos ? std::string::npos : program.find("BG", start);
    if (begin == std::string::npos || begin + 2 >= program.size())
        return 0;
    const int axis = AxisIndex(program[begin + 2]);
    return axis < 0 ? 0 : axis;
}

// The line after "\n" + mnemonic in the section, without its mnemonic.
std::string lineOf(const std::string& section, const std::string& mnemonic)
{
    // The leading line feed ties the mnemonic to the start of a line: one in mid-line is not
    // found, nor one that opens the section.
    const auto at = section.find("\n" + mnemonic);
    if (at == std::string::npos)
        return {};
    const auto from = at + 1 + mnemonic.size();
    const auto end = section.find_first_of("\r\n", from);
    return Trim(section.substr(from, end == std::string::npos ? std::string::npos : end - from));
}

void setAxisNumbers(ControllerState& state, int axis, double speed, double accel)
{
    const std::string a(1, kAxes[axis]);
    state.numbers["SP" + a] = speed;
    state.numbers["AC" + a] = accel;
    state.numbers["DC" + a] = accel;
}

// beginValue also serves as a memory: tickTuning reads its sign to tell which way the last step
// went.
void beginStep(ControllerState& state, int axis, double distance)
{
    AxisState& a = state.motion.axes[axis];
    a.begin = AxisState::Begin::Relative;
    a.beginValue = distance;
    BeginAxis(state, axis);
}

void startRecorder(ControllerState& state, int thread)
{
    RecorderState& r = state.motion.recorder;
    const std::string section = RecordSection(state.program);
    r = RecorderState {};
    r.thread = thread;
    for (const std::string& entry : SplitFields(lineOf(section, "DM"))) {
        const auto open = entry.find('[');
        if (open == std::string::npos)
            continue;
        // For "A[100]" the name is A and the size 100; a negative size becomes 0. The last entry
        // with a bracket sets r.size, the number of samples that ends the recording.
        r.size = static_cast<std::size_t>(std::max(0L, std::strtol(entry.c_str() + open + 1, nullptr, 10)));
        state.uploadValues[entry.substr(0, open)].assign(r.size, 0);
    }
    for (const std::string& entry : SplitFields(lineOf(section, "RA")))
        r.arrays.push_back(entry.substr(0, entry.find('[')));
    r.sources = SplitFields(lineOf(section, "RD"));
    // 2^n milliseconds, turned into seconds: "RC 3" gives 0.008. Without an RC line the exponent
    // is 0 and the interval 1 ms.
    r.interval = std::pow(2.0, std::strtol(lineOf(section, "RC").c_str(), nullptr, 10)) / 1000;
    const RecordTrigger trigger = TriggerOf(state, section);
    r.input = trigger.input;
    r.onHigh = trigger.onHigh;
    // An input trigger takes precedence over a wait time; with neither, recording starts at once.
    r.phase = trigger.input != 0 ? RecorderState::Phase::WaitInput
            : trigger.waitMs > 0  ? RecorderState::Phase::Delay
                                  : RecorderState::Phase::Recording;
    r.delayEnd = state.motion.time + trigger.waitMs / 1000.0;
    r.nextSample = state.motion.time;
    // The thread must count as running, or the next TickRecorder would take it as halted and
    // switch the recorder off.
    state.threadLine[thread] = 1;
}

void startJoystick(ControllerState& state, bool withRecorder)
{
    ProgramState& p = state.motion.programs;
    p.joystick = true;
    p.joystickXY = state.program.find("JSY[I]=_RPY") != std::string::npos;
    // Where the stick stands at the start becomes its centre, and deflections are measured from
    // there.
    p.centreX = state.motion.stickX;
    p.centreY = state.motion.stickY;
    state.joystickJog = true;
    state.threadLine[1] = 1;
    if (withRecorder) {
        state.threadLine[2] = 1;
        // Points are stored from index 0 again.
        state.numbers["I"] = 0;
    }
    state.numbers["MYSF"] = 10;
    // The axes begin a jog at speed 0, so that tickJoystick later needs only to change the speed.
    for (int axis = 0; axis <= (p.joystickXY ? 1 : 0); ++axis) {
        setAxisNumbers(state, axis, NumberOf(state, std::string("SP") + kAxes[axis], 25000), 256000);
        SetJogSpeed(state, axis, 0);
        BeginAxis(state, axis);
    }
}

void tickTuning(ControllerState& state)
{
    ProgramState& p = state.motion.programs;
    if (p.tuneAxis < 0)
        return;
    if (state.threadLine[0] == -1) {
        p.tuneAxis = -1;
        return;
    }
    const std::string a(1, kAxes[p.tuneAxis]);
    const double done = std::min(1.0, (state.motion.time - p.tuneStart) / kTuneSeconds);
    AxisState& axis = state.motion.axes[p.tuneAxis];
    // Gains change and the test ends only between steps; a step still running when the time is up
    // is finished first.
    if (axis.mode != AxisState::Mode::Idle)
        return;
    // The step test moves by -L, then +L: it ends where it began.
    const bool returned = axis.beginValue >= 0;
    if (done >= 1 && returned) {
        state.numbers["KP" + a] = kTunedKP;
        state.numbers["KI" + a] = kTunedKI;
        state.numbers["KD" + a] = kTunedKD;
        state.threadLine[0] = -1;
        p.tuneAxis = -1;
        return;
    }
    // The gains rise in proportion to the time: halfway, at 0.75 s, KP is round(1 + 23 * 0.5) = 13
    // and KD is 10 + 182 * 0.5 = 101.
    state.numbers["KP" + a] = std::round(1 + (kTunedKP - 1) * done);
    state.numbers["KD" + a] = std::round(10 + (kTunedKD - 10) * done);
    beginStep(state, p.tuneAxis, returned ? -kTuneStep : kTuneStep);
}

// Runs a cycle of six phases: 0 steps forward, 1 waits until the axis is idle, 2 pauses, and 3 to
// 5 do the same backward. STEPS is read anew, so a change takes effect with the next step begun.
void tickSteps(ControllerState& state)
{
    ProgramState& p = state.motion.programs;
    if (p.stepAxis < 0)
        return;
    if (state.threadLine[p.stepThread] == -1) {
        p.stepAxis = -1;
        return;
    }
    const bool idle = state.motion.axes[p.stepAxis].mode == AxisState::Mode::Idle;
    const double steps = NumberOf(state, "STEPS", 0);
    switch (p.stepPhase) {
    case 0:
    case 3:
        beginStep(state, p.stepAxis, p.stepPhase == 0 ? steps : -steps);
        ++p.stepPhase;
        break;
    case 1:
    case 4:
        if (idle) {
            p.stepWaitEnd = state.motion.time + kManualPause;
            ++p.stepPhase;
        }
        break;
    default:
        // Phase 2 goes on to 3, and phase 5 wraps to 0.
        if (state.motion.time >= p.stepWaitEnd)
            p.stepPhase = (p.stepPhase + 1) % 6;
        break;
    }
}

double deflection(double stick, double centre)
{
    const double d = stick - centre;
    // Outside the dead band the deflection counts in full, not less the band: 0.05 gives 0, but
    // 0.15 stays 0.15.
    return std::fabs(d) < kDeadBand ? 0 : d;
}

void tickJoystick(ControllerState& state)
{
    ProgramState& p = state.motion.programs;
    if (!p.joystick)
        return;
    const bool jogging = state.joystickJog && state.threadLine[1] != -1;
    // The program ends only when jogging and thread 2 have both stopped; while thread 2 runs,
    // joystick stays set so that SetModelInput still stores points.
    if (!jogging && state.threadLine[2] == -1) {
        p.joystick = false;
        state.joystickJog = false;
        return;
    }
    if (!jogging)
        return;
    const int last = p.joystickXY ? 1 : 0;
    // Input 8 going low ends the jog for good: raising it again does not resume it, as the thread
    // is marked stopped.
    if (!InputHigh(state, 8)) {
        for (int axis = 0; axis <= last; ++axis)
            StopAxis(state, axis, false);
        state.joystickJog = false;
        state.threadLine[1] = -1;
        return;
    }
    const double factor = NumberOf(state, "MYSF", 10);
    const double deflections[2] = { deflection(state.motion.stickX, p.centreX),
                                    deflection(state.motion.stickY, p.centreY) };
    for (int axis = 0; axis <= last; ++axis) {
        const std::string a(1, kAxes[axis]);
        // A deflection of 0.5 with factor 10, SF 1000 and REV 1 gives a speed of 5000; a REV of -1
        // turns the direction round.
        SetJogSpeed(state, axis,
                    std::trunc(deflections[axis] * factor * NumberOf(state, "SF" + a, 1000)
                               * NumberOf(state, "REV" + a, 1)));
    }
}

// Arrays and sources pair up by position, and one without a partner is left out. An array shorter
// than the sample count keeps what it has.
void sample(ControllerState& state)
{
    RecorderState& r = state.motion.recorder;
    for (std::size_t i = 0; i < r.arrays.size() && i < r.sources.size(); ++i) {
        std::vector<double>& values = state.uploadValues[r.arrays[i]];
        if (r.taken < values.size())
            values[r.taken] = SourceValue(state, r.sources[i]);
    }
    ++r.taken;
    // The next time is counted from the planned one, not from now, so a late tick does not shift
    // the samples after it.
    r.nextSample += r.interval;
}

} // namespace

bool StartModelProgram(ControllerState& state, const std::string& label, int thread)
{
    ProgramState& p = state.motion.programs;
    const bool joystickProgram = state.program.find("#JOYS") != std::string::npos;
    if ((label == "#MAIN" || label == "#JOYS") && joystickProgram) {
        // "#MAIN" also starts thread 2, which stores points; "#JOYS" alone only jogs.
        startJoystick(state, label == "#MAIN");
        return true;
    }
    if (label == "#REC" && !joystickProgram) {
        startRecorder(state, thread);
        return true;
    }
    if (label == "#GENTUNE") {
        p.tuneAxis = programAxis(state.program, label);
        p.tuneStart = state.motion.time;
        setAxisNumbers(state, p.tuneAxis, 100000, 10000000);
        state.numbers[std::string("KI") + kAxes[p.tuneAxis]] = 0;
        // Zero counts as returned in tickTuning, so the first step goes by -500.
        state.motion.axes[p.tuneAxis].beginValue = 0;
        state.threadLine[0] = 1;
        return true;
    }
    if (label == "#MANUAL") {
        p.stepAxis = programAxis(state.program, label);
        p.stepThread = thread;
        p.stepPhase = 0;
        setAxisNumbers(state, p.stepAxis, 256000, 256000);
        state.threadLine[thread] = 1;
        return true;
    }
    return false;
}

void TickPrograms(ControllerState& state)
{
    tickTuning(state);
    tickSteps(state);
    tickJoystick(state);
}

void TickRecorder(ControllerState& state)
{
    using Phase = RecorderState::Phase;
    RecorderState& r = state.motion.recorder;
    if (r.phase == Phase::Off)
        return;
    if (state.threadLine[r.thread] == -1) {
        r.phase = Phase::Off;
        return;
    }
    const double now = state.motion.time;
    if (r.phase == Phase::WaitInput && InputHigh(state, r.input) == r.onHigh) {
        state.numbers["RC_FLG"] = 1;
        r.phase = Phase::Recording;
        // The planned time still dates from the start; left so, the loop below would fill in
        // samples for the whole wait.
        r.nextSample = now;
    }
    if (r.phase == Phase::Delay && now >= r.delayEnd) {
        r.phase = Phase::Recording;
        r.nextSample = now;
    }
    if (r.phase != Phase::Recording)
        return;
    // One tick may be due several samples, which then all read the same state. The small margin
    // makes up for rounding in the summed intervals.
    while (r.taken < r.size && now + 1e-9 >= r.nextSample)
        sample(state);
    if (r.taken >= r.size) {
        r.phase = Phase::Off;
        state.threadLine[r.thread] = -1;
    }
}

// A recorder waiting for an input counts as resting, since passing time alone cannot fire it; a
// delay does need the clock. A joystick program that has stopped jogging rests too, even with
// thread 2 running.
bool ProgramsRest(const ControllerState& state)
{
    const ProgramState& p = state.motion.programs;
    const RecorderState::Phase phase = state.motion.recorder.phase;
    return p.tuneAxis < 0 && p.stepAxis < 0 && !(p.joystick && state.joystickJog)
        && (phase == RecorderState::Phase::Off || phase == RecorderState::Phase::WaitInput);
}

bool ModelRecording(const ControllerState& state)
{
    const RecorderState::Phase phase = state.motion.recorder.phase;
    return phase == RecorderState::Phase::Delay || phase == RecorderState::Phase::Recording;
}

void SetModelInput(ControllerState& state, int input, bool high)
{
    if (input < 1 || input > 8)
        return;
    const bool was = InputHigh(state, input);
    // Bit 0 is input 1, and without a stored value all eight are high. Input 7 going low clears
    // bit 6: 255 becomes 191.
    const int bits = static_cast<int>(NumberOf(state, "_TI0", 255));
    const int bit = 1 << (input - 1);
    state.numbers["_TI0"] = high ? (bits | bit) : (bits & ~bit);
    const ProgramState& p = state.motion.programs;
    // Only a change from high to low stores a point, so setting input 7 low twice stores one, and
    // the release none.
    if (input != 7 || !was || high || !p.joystick || state.threadLine[2] == -1)
        return;
    const int index = static_cast<int>(NumberOf(state, "I", 0));
    const std::string element = "[" + std::to_string(index) + "]";
    state.numbers["JSX" + element] = SourceValue(state, "_RPX");
    state.numbers["JSY" + element] = p.joystickXY ? SourceValue(state, "_RPY") : 0;
    state.numbers["I"] = index + 1;
}

} // namespace vxlsim
