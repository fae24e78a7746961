/*
 * Simulates four axes in fixed ticks of model time. AdvanceModel turns elapsed clock time into
 * ticks, runs them and publishes the results as controller variables. Within a tick the profiles
 * of single axes move first, then the vector sequence, then the limits cut in, and last the servo
 * makes the actual position follow the commanded one. The Begin and Stop functions only change
 * modes and targets, which the next ticks carry out; an abrupt stop takes effect at once. Moves
 * end through finish, which keeps mode, velocity, stop code and zero in step. SecondsUntilStill
 * runs the same ticks on a copy to foretell how long a wait lasts.
 */
#include "sim/MotionModel.h"

#include "sim/ModelPrograms.h"

#include <algorithm>
#include <cmath>

namespace vxlsim {

namespace {

const std::string kAxes = "XYZW";
constexpr double kTick = 0.001;
// The switches, at fixed positions from the power-up position: the limits
// stop a move that reaches them, the home switch is active from its edge on,
// an index mark passes every kIndexPitch counts.
constexpr double kLimit = 500000;
constexpr double kHomeEdge = 2000;
constexpr double kIndexPitch = 4000;
constexpr double kDefaultErrorLimit = 16384;
// The servo loop: the motor's own damping, the largest acceleration the
// amplifier gives, and the acceleration one volt of torque stands for.
constexpr double kMotorDamping = 20;
constexpr double kMaxAccel = 5e7;
constexpr double kAccelPerVolt = 250000;
// Reached at an acceleration of 9.9988 * 250000 = 2499700, far below kMaxAccel, so this bounds the
// reported torque and not the motion.
constexpr double kMaxTorque = 9.9988;
constexpr double kLongestWait = 60;

struct Servo {
    double stiffness = 0;   // per count of error
    double damping = 0;     // per count/s of error speed
    double integral = 0;    // per count·s of summed error
    bool stepper = false;
};

Servo servoOf(const ControllerState& state, int axis)
{
    const std::string a(1, kAxes[axis]);
    Servo servo;
    servo.stiffness = 1474.56 * std::max(0.0, NumberOf(state, "KP" + a, 6));
    servo.damping = 2.06 * std::max(0.0, NumberOf(state, "KD" + a, 64));
    servo.integral = 8 * std::max(0.0, NumberOf(state, "KI" + a, 0)) * servo.stiffness;
    servo.stepper = std::fabs(NumberOf(state, "MT" + a, 1)) >= 2;
    return servo;
}

using Servos = std::array<Servo, 4>;

Servos servosOf(const ControllerState& state)
{
    Servos servos;
    for (int axis = 0; axis < 4; ++axis)
        servos[axis] = servoOf(state, axis);
    return servos;
}

// One tick of a move to `target` that stops there exactly; true once there.
bool stepToward(double& pos, double& vel, double target, double speed, double accel, double decel)
{
    const double remaining = target - pos;
    const double dir = remaining >= 0 ? 1.0 : -1.0;
    const double along = vel * dir;
    double next;
    // Moving away from the target, the axis must first come to rest; the next tick then heads
    // back.
    if (along < 0) {
        next = std::min(0.0, along + decel * kTick);
    } else {
        // The deceleration that would end exactly at the target, v * v / (2 * distance). Braking
        // starts once it reaches decel: at 25000 counts/s and 256000 counts/s² that is about 1221
        // counts ahead. Braking then uses this value instead of decel, so that tick steps do not
        // build up an error. With no distance left the division is avoided.
        const double brake = remaining == 0 ? decel : along * along / (2 * std::fabs(remaining));
        if (brake >= decel)
            next = along - brake * kTick;
        else if (along > speed)
            next = std::max(speed, along - decel * kTick);
        else
            next = std::min(speed, along + accel * kTick);
    }
    const double moved = (along + next) / 2 * kTick;
    // Snaps to the target when this tick would stop short of it or pass it. A move of zero length
    // also ends here, in its first tick.
    if (along >= 0 && (next <= 0 || moved >= std::fabs(remaining))) {
        pos = target;
        vel = 0;
        return true;
    }
    pos += dir * moved;
    vel = dir * next;
    return false;
}

// One tick of a change of speed toward `goal`.
void stepSpeed(double& pos, double& vel, double goal, double accel, double decel)
{
    // A reversal counts as slowing down: from 1000 to -2000 the decel rate applies until the speed
    // has changed sign, then the accel rate.
    const bool faster = std::fabs(goal) > std::fabs(vel) && goal * vel >= 0;
    const double rate = (faster ? accel : decel) * kTick;
    // Held at the goal, so the speed reaches it exactly; the tests for a speed of 0 that end a
    // stop rely on this.
    const double next = vel < goal ? std::min(goal, vel + rate) : std::max(goal, vel - rate);
    pos += (vel + next) / 2 * kTick;
    vel = next;
}

void finish(AxisState& a, int stopCode)
{
    a.mode = AxisState::Mode::Idle;
    a.velocity = 0;
    a.stopCode = stopCode;
    // Homing takes the place where it ended as the new zero, so the offset must be read after the
    // last change of commanded.
    if (a.defineZero) {
        a.offset = a.commanded;
        a.defineZero = false;
    }
}

void tickAxis(AxisState& a)
{
    using Mode = AxisState::Mode;
    switch (a.mode) {
    case Mode::Position:
        if (stepToward(a.commanded, a.velocity, a.target, a.speed, a.accel, a.decel))
            finish(a, 1);
        break;
    case Mode::Jog:
        stepSpeed(a.commanded, a.velocity, a.speed, a.accel, a.decel);
        break;
    case Mode::Stopping:
        stepSpeed(a.commanded, a.velocity, 0, a.accel, a.decel);
        if (a.velocity == 0)
            finish(a, 4);
        break;
    // Axes of a sequence are moved by tickVector.
    case Mode::Vector:
    case Mode::Idle:
        break;
    }
}

std::array<double, 4> pointAt(const std::vector<PathSegment>& path, double s)
{
    for (const PathSegment& segment : path) {
        // The last segment takes whatever distance is left. With lengths 500 and 400, s = 700
        // leaves 200, which is halfway through the second.
        if (s > segment.length && &segment != &path.back()) {
            s -= segment.length;
            continue;
        }
        // The clamp matters for a sequence stopped near its end, whose ramp may carry s past the
        // total. A segment without length counts as done.
        const double f = segment.length > 0 ? std::clamp(s / segment.length, 0.0, 1.0) : 1.0;
        std::array<double, 4> point {};
        for (int i = 0; i < 4; ++i)
            point[i] = segment.from[i] + (segment.to[i] - segment.from[i]) * f;
        if (segment.arc) {
            const double angle = segment.startAngle + segment.sweep * f;
            point[0] = segment.centreX + segment.radius * std::cos(angle);
            point[1] = segment.centreY + segment.radius * std::sin(angle);
        }
        return point;
    }
    return {};
}

void tickVector(MotionState& m)
{
    VectorState& v = m.vector;
    if (!v.running)
        return;
    bool done;
    if (v.stopping) {
        stepSpeed(v.s, v.v, 0, v.accel, v.decel);
        done = v.v == 0;
    } else {
        done = stepToward(v.s, v.v, v.total, v.speed, v.accel, v.decel);
    }
    const std::array<double, 4> point = pointAt(v.path, v.s);
    for (std::size_t i = 0; i < v.axes.size(); ++i) {
        AxisState& a = m.axes[v.axes[i]];
        const double next = v.start[v.axes[i]] + point[i];
        // Derived from the change in position, as the servo's damping and the limit check need a
        // speed per axis.
        a.velocity = (next - a.commanded) / kTick;
        a.commanded = next;
        if (done)
            finish(a, v.stopping ? 4 : 1);
    }
    // Cleared after the loop, since the stop code there still depends on stopping.
    if (done)
        v.running = v.stopping = false;
}

// A move that reaches a limit switch stops there.
void applyLimits(MotionState& m)
{
    for (AxisState& a : m.axes) {
        // The direction counts too: an axis standing at 500000 may still move back, while one
        // moving further out is stopped.
        const bool forward = a.commanded >= kLimit && a.velocity > 0;
        const bool reverse = a.commanded <= -kLimit && a.velocity < 0;
        if (!forward && !reverse)
            continue;
        a.commanded = std::clamp(a.commanded, -kLimit, kLimit);
        // Ends the whole sequence with stop code 4 on its axes; the finish below then replaces it
        // with the limit's code for this axis.
        if (a.mode == AxisState::Mode::Vector)
            StopVectorAt(m);
        finish(a, forward ? 2 : 3);
    }
}

void tickServo(AxisState& a, const Servo& servo)
{
    // Without power the commanded position follows the actual one, so no error builds up.
    if (a.motorOff) {
        a.commanded = a.actual;
        a.velocity = a.actualVelocity = a.integral = a.torque = 0;
        return;
    }
    if (servo.stepper) {
        a.actual = a.commanded;
        a.actualVelocity = a.velocity;
        a.torque = 0;
        return;
    }
    // Stiffer or more damped loops get smaller steps to stay stable. The fallback gains give
    // 131.84 + 94.06 + 20 = 245.9, and 0.2459 / 0.3 rounds up to one step; KD 640 gives about
    // 1432, hence five steps of 0.2 ms.
    const double rate = servo.damping + std::sqrt(servo.stiffness) + kMotorDamping;
    const int steps = std::clamp(static_cast<int>(std::ceil(kTick * rate / 0.3)), 1, 400);
    const double h = kTick / steps;
    // Bounds the sum so that its term alone cannot ask for more than kMaxAccel. Without KI the
    // limit is 0, which also clears an old sum.
    const double integralLimit = servo.integral > 0 ? kMaxAccel / servo.integral : 0;
    double accel = 0;
    for (int i = 0; i < steps; ++i) {
        const double error = a.commanded - a.actual;
        a.integral = std::clamp(a.integral + error * h, -integralLimit, integralLimit);
        accel = servo.stiffness * error + servo.damping * (a.velocity - a.actualVelocity)
              + servo.integral * a.integral - kMotorDamping * a.actualVelocity;
        accel = std::clamp(accel, -kMaxAccel, kMaxAccel);
        // The new speed is used for the position at once; this order keeps an oscillating loop
        // from gaining energy as it would with the old speed.
        a.actualVelocity += accel * h;
        a.actual += a.actualVelocity * h;
    }
    a.torque = std::clamp(accel / kAccelPerVolt, -kMaxTorque, kMaxTorque);
}

// Works on MotionState alone, since SecondsUntilStill also runs it on a copy. The servo comes last
// so that it follows positions already held at the limits.
void tickMotion(MotionState& m, const Servos& servos)
{
    for (AxisState& a : m.axes)
        tickAxis(a);
    tickVector(m);
    applyLimits(m);
    for (int axis = 0; axis < 4; ++axis)
        tickServo(m.axes[axis], servos[axis]);
    m.time += kTick;
}

bool settled(const AxisState& a)
{
    return std::fabs(a.commanded - a.actual) < 0.5 && std::fabs(a.actualVelocity) < 50;
}

// Torque counts as well: an idle axis that still pushes against an error must go on being ticked.
bool motionless(const MotionState& m)
{
    if (m.vector.running)
        return false;
    for (const AxisState& a : m.axes)
        if (a.mode != AxisState::Mode::Idle || std::fabs(a.actualVelocity) > 1e-6 || std::fabs(a.torque) > 1e-9)
            return false;
    return true;
}

// Judged by the commanded position, apart from the error bit. At power-up with the motor on the
// result is 1 + 2 + 4 + 8 = 15; a move adds 128.
int statusByte(const ControllerState& state, int axis)
{
    const AxisState& a = state.motion.axes[axis];
    const double errorLimit = NumberOf(state, std::string("ER") + kAxes[axis], kDefaultErrorLimit);
    int bits = 1;   // nothing latched
    if (a.commanded < kHomeEdge)
        bits |= 2;
    if (a.commanded > -kLimit)
        bits |= 4;
    if (a.commanded < kLimit)
        bits |= 8;
    if (a.motorOff)
        bits |= 32;
    if (std::fabs(a.commanded - a.actual) > errorLimit)
        bits |= 64;
    if (a.mode != AxisState::Mode::Idle)
        bits |= 128;
    return bits;
}

void publish(ControllerState& state)
{
    for (int axis = 0; axis < 4; ++axis) {
        const std::string a(1, kAxes[axis]);
        for (const char* kind : { "_TP", "_RP", "_TE", "_TT", "_SC" })
            state.numbers[kind + a] = SourceValue(state, kind + a);
        state.numbers["_TS" + a] = statusByte(state, axis);
        state.numbers["_BG" + a] = AxisMoves(state, axis) ? 1 : 0;
    }
    state.numbers["_BGS"] = state.motion.vector.running ? 1 : 0;
    state.numbers["_VE"] = state.motion.vector.lastLength;
}

} // namespace

int AxisIndex(char letter)
{
    const auto at = kAxes.find(letter);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

double NumberOf(const ControllerState& state, const std::string& name, double fallback)
{
    const auto found = state.numbers.find(name);
    return found == state.numbers.end() ? fallback : found->second;
}

void AdvanceModel(ControllerState& state, std::chrono::steady_clock::time_point now)
{
    if (state.model != Model::Moving)
        return;
    MotionState& m = state.motion;
    // The first call only sets the starting time, so no ticks run for the time before it.
    if (m.lastTick == std::chrono::steady_clock::time_point {})
        m.lastTick = now;
    const double scale = state.timeScale > 0 ? state.timeScale : 1;
    const double elapsed = std::chrono::duration<double>(now - m.lastTick).count() * scale;
    const long ticks = elapsed > 0 ? static_cast<long>(elapsed / kTick) : 0;
    // Moves on by whole ticks only, so the rest carries over: at scale 1, 2.7 ms run two ticks and
    // leave 0.7 ms for the next call.
    m.lastTick += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(ticks * kTick / scale));
    const Servos servos = servosOf(state);
    for (long i = 0; i < ticks; ++i) {
        // Once nothing moves and the programs rest, the remaining ticks would change nothing but
        // the time, so a long pause costs one addition.
        if (motionless(m) && ProgramsRest(state)) {
            m.time += (ticks - i) * kTick;
            break;
        }
        // The recorder comes last and so samples the positions of the tick just made.
        TickPrograms(state);
        tickMotion(m, servos);
        TickRecorder(state);
    }
    publish(state);
}

double SourceValue(const ControllerState& state, const std::string& source)
{
    // Only names of the form "_TPX" are worked out from the axis; others, such as "_BGS" or "_VE",
    // read the variable last stored.
    const int axis = source.size() == 4 && source[0] == '_' ? AxisIndex(source[3]) : -1;
    if (axis < 0)
        return NumberOf(state, source, 0);
    const AxisState& a = state.motion.axes[axis];
    const std::string kind = source.substr(1, 2);
    // Adding 0.0 turns the negative zero that round can give into a plain 0.
    if (kind == "TP" || kind == "DE")
        return std::round(a.actual - a.offset) + 0.0;
    if (kind == "RP" || kind == "SH")
        return std::round(a.commanded - a.offset) + 0.0;
    if (kind == "TE")
        return std::round(a.commanded - a.actual) + 0.0;
    if (kind == "TT")
        return std::round(a.torque * 10000) / 10000 + 0.0;
    if (kind == "TS")
        return statusByte(state, axis);
    if (kind == "SC")
        return a.stopCode;
    if (kind == "RL")
        return 0;
    return NumberOf(state, source, 0);
}

bool AxisMoves(const ControllerState& state, int axis)
{
    return state.motion.axes[axis].mode != AxisState::Mode::Idle;
}

bool BeginAxis(ControllerState& state, int axis)
{
    using Begin = AxisState::Begin;
    AxisState& a = state.motion.axes[axis];
    // Refused before speed or target is written, so a running move keeps its own profile.
    if (a.mode != AxisState::Mode::Idle || a.motorOff)
        return false;
    const std::string letter(1, kAxes[axis]);
    a.speed = NumberOf(state, "SP" + letter, 25000);
    a.accel = NumberOf(state, "AC" + letter, 256000);
    a.decel = NumberOf(state, "DC" + letter, 256000);
    if (a.accel <= 0 || a.decel <= 0)
        return false;
    // Comes before the speed check because a jog takes its speed from JG, where a negative value
    // means the reverse direction.
    if (a.begin == Begin::Jog) {
        a.speed = a.beginValue;
        a.mode = AxisState::Mode::Jog;
        a.stopCode = 0;
        return true;
    }
    if (a.speed <= 0)
        return false;
    switch (a.begin) {
    case Begin::Relative:
        a.target = a.commanded + a.beginValue;
        break;
    case Begin::Absolute:
        // The operand counts from the reported zero, so the offset is added to get back to
        // power-up counts.
        a.target = a.beginValue + a.offset;
        break;
    case Begin::Home:
    case Begin::FindEdge:
        a.target = kHomeEdge;
        a.defineZero = a.begin == Begin::Home;
        break;
    case Begin::FindIndex:
        // The next mark ahead, even when standing on one: from 5000 it is 8000, from 4000 also
        // 8000, and from -1000 it is 0.
        a.target = (std::floor(a.commanded / kIndexPitch) + 1) * kIndexPitch;
        a.defineZero = true;
        break;
    case Begin::Jog:
        break;
    }
    a.target = std::clamp(a.target, -kLimit, kLimit);
    a.mode = AxisState::Mode::Position;
    a.stopCode = 0;
    return true;
}

void StopAxis(ControllerState& state, int axis, bool abrupt)
{
    AxisState& a = state.motion.axes[axis];
    // One axis cannot leave the path alone, so the whole sequence stops.
    if (a.mode == AxisState::Mode::Vector) {
        StopVector(state, abrupt);
        return;
    }
    if (a.mode == AxisState::Mode::Idle)
        return;
    // A homing move cut short must not set a new zero where it happens to stop.
    a.defineZero = false;
    if (abrupt)
        finish(a, 4);
    else
        a.mode = AxisState::Mode::Stopping;
}

// Also stored for the next BG. A speed of 0 brings a jogging axis to rest but leaves it in Jog
// mode, so AxisMoves still answers true.
void SetJogSpeed(ControllerState& state, int axis, double speed)
{
    AxisState& a = state.motion.axes[axis];
    a.begin = AxisState::Begin::Jog;
    a.beginValue = speed;
    if (a.mode == AxisState::Mode::Jog)
        a.speed = speed;
}

bool BeginVector(ControllerState& state)
{
    VectorState& v = state.motion.vector;
    if (v.running)
        return false;
    // One busy or unpowered axis refuses the whole sequence. The queue is untouched until the
    // checks below are passed too, so a later begin can still run it.
    for (const int axis : v.axes)
        if (state.motion.axes[axis].mode != AxisState::Mode::Idle || state.motion.axes[axis].motorOff)
            return false;
    v.speed = NumberOf(state, "VS", 8192);
    v.accel = NumberOf(state, "VA", 256000);
    v.decel = NumberOf(state, "VD", 256000);
    if (v.speed <= 0 || v.accel <= 0 || v.decel <= 0)
        return false;
    v.total = 0;
    for (const PathSegment& segment : v.queued)
        v.total += segment.length;
    // The queue is free for the next sequence while this one runs, and that one counts from its
    // own origin again.
    v.path = std::move(v.queued);
    v.queued.clear();
    v.end = {};
    // A sequence without length is over at once: it succeeds but puts no axis into Vector mode.
    if (v.total <= 0)
        return true;
    // Path points are relative, so tickVector adds these positions to them.
    for (int axis = 0; axis < 4; ++axis)
        v.start[axis] = state.motion.axes[axis].commanded;
    v.s = v.v = 0;
    v.running = true;
    v.stopping = false;
    for (const int axis : v.axes) {
        state.motion.axes[axis].mode = AxisState::Mode::Vector;
        state.motion.axes[axis].stopCode = 0;
    }
    return true;
}

void StopVector(ControllerState& state, bool abrupt)
{
    if (abrupt)
        StopVectorAt(state.motion);
    else if (state.motion.vector.running)
        state.motion.vector.stopping = true;
}

void StopVectorAt(MotionState& m)
{
    if (!m.vector.running)
        return;
    m.vector.running = m.vector.stopping = false;
    for (const int axis : m.vector.axes)
        finish(m.axes[axis], 4);
}

double SecondsUntilStill(const ControllerState& state, const std::string& axes, bool vector, bool inPosition)
{
    // The copy keeps the real model untouched. Programs are not ticked on it, so moves they would
    // begin later are not foreseen.
    MotionState m = state.motion;
    const Servos servos = servosOf(state);
    const double start = m.time;
    auto still = [&] {
        if (vector && m.vector.running)
            return false;
        for (const char letter : axes) {
            const int axis = AxisIndex(letter);
            if (axis < 0)
                continue;
            const AxisState& a = m.axes[axis];
            // A jog has no end to wait for.
            if (a.mode == AxisState::Mode::Jog)
                continue;
            // An axis in a sequence counts as moving even when vector is false. A move of 25000
            // counts at 25000 counts/s and 256000 counts/s² takes about 1 + 0.098 = 1.098 s.
            if (a.mode != AxisState::Mode::Idle || (inPosition && !settled(a)))
                return false;
        }
        return true;
    };
    // The bound ends the search after about 60 model seconds, for instance when an axis never
    // settles; the caller then gets that time.
    while (!still() && m.time - start < kLongestWait)
        tickMotion(m, servos);
    return m.time - start;
}

} // namespace vxlsim
