/*
 * Turns motion commands into changes of the moving model and into the reply to send. MotionCommand
 * reads the operands either as a comma list with one value per axis or as axis letters, then sets
 * up, starts or stops axes through the functions of sim/MotionModel.h. PR, PA, HM, FE and FI only
 * store what the next BG starts, and vector segments gather in a queue until BGS. Waits do not
 * block here: they add model seconds to holdSeconds. An empty optional leaves the reply to the
 * static table, while "?" refuses the command.
 */
#include "sim/MotionCommands.h"

#include "sim/MotionModel.h"
#include "sim/Operands.h"
#include "sim/StatusCommands.h"

#include <array>
#include <cmath>

namespace vxlsim {

namespace {

const std::string kAxes = "XYZW";
constexpr double kPi = 3.14159265358979323846;

// The axes a command names by letter, and "S" for the vector sequence.
struct Named {
    std::string axes;
    bool vector = false;
    bool valid = true;
    bool none = true;   // no letter at all
};

// Also runs for commands with numeric operands, whose digits clear valid, so MotionCommand checks
// valid only for commands that take letters. "XS" gives axes "X" plus vector; blank operands leave
// none set.
Named named(const std::string& operands)
{
    Named n;
    for (const char c : operands) {
        if (c == ' ')
            continue;
        n.none = false;
        if (c == 'S')
            n.vector = true;
        else if (AxisIndex(c) >= 0)
            n.axes += c;
        else
            n.valid = false;
    }
    return n;
}

using AxisValues = std::array<std::optional<double>, 4>;

// One value per axis by its place in the comma list; a field may name a
// variable, with a sign before it ("-STEPS").
std::optional<AxisValues> axisValues(const ControllerState& state, const std::string& operands)
{
    const std::vector<std::string> fields = SplitFields(operands);
    if (fields.size() > kAxes.size())
        return std::nullopt;
    AxisValues values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        // An empty field leaves its value unset, so the callers keep that axis as it is.
        if (field.empty())
            continue;
        if (const std::optional<double> v = Number(field)) {
            values[i] = *v;
            continue;
        }
        // Only a field that is no number gets here: the sign is cut off for the lookup and applied
        // to the value found. One unknown name rejects the whole list before a caller has changed
        // an axis.
        const bool negative = field[0] == '-';
        const auto found = state.numbers.find(negative ? field.substr(1) : field);
        if (found == state.numbers.end())
            return std::nullopt;
        values[i] = negative ? -found->second : found->second;
    }
    return values;
}

// Moves the end along, so the next segment starts where this one stops.
void queue(VectorState& v, PathSegment segment)
{
    v.lastLength = segment.length;
    v.end = segment.to;
    v.queued.push_back(segment);
}

// Values go by place among the sequence's axes, not by XYZW: after "VM XZ" the second value moves
// Z. An unset value keeps its coordinate. From the origin, "LI 300,400" is sqrt(90000 + 160000) =
// 500 long; "VP 300,0" after it ends at (300, 0) and is 400 long.
void queueLine(VectorState& v, const AxisValues& values, bool increments)
{
    PathSegment segment;
    segment.from = segment.to = v.end;
    double squares = 0;
    for (std::size_t i = 0; i < v.axes.size(); ++i) {
        if (values[i])
            segment.to[i] = increments ? segment.from[i] + *values[i] : *values[i];
        squares += (segment.to[i] - segment.from[i]) * (segment.to[i] - segment.from[i]);
    }
    segment.length = std::sqrt(squares);
    queue(v, segment);
}

// The current end lies on the circle at the start angle, so the centre is one radius back from it.
// With the end at (0, 0), radius 1000, start 0 and sweep 90, the centre is (-1000, 0) and the new
// end (-1000, 1000).
void queueArc(VectorState& v, double radius, double startDegrees, double sweepDegrees)
{
    PathSegment segment;
    segment.from = segment.to = v.end;
    segment.arc = true;
    segment.radius = radius;
    segment.startAngle = startDegrees * kPi / 180;
    segment.sweep = sweepDegrees * kPi / 180;
    segment.centreX = v.end[0] - radius * std::cos(segment.startAngle);
    segment.centreY = v.end[1] - radius * std::sin(segment.startAngle);
    segment.to[0] = segment.centreX + radius * std::cos(segment.startAngle + segment.sweep);
    segment.to[1] = segment.centreY + radius * std::sin(segment.startAngle + segment.sweep);
    // Taken from the sweep, not the end points: a full circle ends where it began and still has
    // its circumference to travel.
    segment.length = std::fabs(radius * segment.sweep);
    queue(v, segment);
}

std::string begin(ControllerState& state, const Named& n)
{
    bool ok = true;
    if (n.none) {
        // Every axis of the controller that stands.
        for (int axis = 0; axis < AxisCountOf(state); ++axis)
            if (!AxisMoves(state, axis))
                BeginAxis(state, axis);
        return ":";
    }
    // BeginAxis stands before "&& ok" so that it runs even after an earlier refusal: with X
    // already moving, "BG XY" still starts Y and then replies "?".
    for (const char letter : n.axes)
        ok = BeginAxis(state, AxisIndex(letter)) && ok;
    if (n.vector)
        ok = BeginVector(state) && ok;
    return ok ? ":" : "?";
}

void setBegin(ControllerState& state, const Named& n, AxisState::Begin kind)
{
    for (const char letter : n.none ? kAxes : n.axes)
        state.motion.axes[AxisIndex(letter)].begin = kind;
}

std::optional<std::string> vectorCommand(ControllerState& state, const std::string& mnemonic,
                                         const std::string& operands)
{
    VectorState& v = state.motion.vector;
    if (mnemonic == "VM" || mnemonic == "LM") {
        std::vector<int> axes;
        for (const char c : operands)
            if (AxisIndex(c) >= 0)
                axes.push_back(AxisIndex(c));
        if (axes.empty())
            return "?";
        v.axes = axes;
        v.queued.clear();
        v.end = {};
        return ":";
    }
    // Drops only what is queued. A running sequence goes on, since BeginVector has moved its
    // segments into path.
    if (mnemonic == "CS") {
        v.queued.clear();
        v.end = {};
        return ":";
    }
    // Nothing to mark: a sequence ends with its last queued segment.
    if (mnemonic == "VE" || mnemonic == "LE")
        return ":";
    if (mnemonic == "VP" || mnemonic == "LI") {
        const std::optional<AxisValues> values = axisValues(state, operands);
        if (!values)
            return std::nullopt;
        queueLine(v, *values, mnemonic == "LI");
        return ":";
    }
    if (mnemonic == "CR") {
        const std::vector<std::string> fields = SplitFields(operands);
        if (fields.size() != 3 || v.axes.size() < 2)
            return "?";
        const std::optional<double> r = Number(fields[0]), start = Number(fields[1]), sweep = Number(fields[2]);
        if (!r || !start || !sweep)
            return "?";
        queueArc(v, *r, *start, *sweep);
        return ":";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> MotionCommand(ControllerState& state, const std::string& mnemonic,
                                         const std::string& operands, double& holdSeconds)
{
    using Begin = AxisState::Begin;
    if (mnemonic == "PR" || mnemonic == "PA" || mnemonic == "JG" || mnemonic == "DP") {
        const std::optional<AxisValues> values = axisValues(state, operands);
        if (!values)
            return std::nullopt;
        for (int axis = 0; axis < 4; ++axis) {
            if (!(*values)[axis])
                continue;
            const double value = *(*values)[axis];
            AxisState& a = state.motion.axes[axis];
            if (mnemonic == "JG") {
                SetJogSpeed(state, axis, value);
            } else if (mnemonic == "DP") {
                // Shifts the zero, not the axis: at commanded 1500, "DP 500" makes the offset
                // 1000, so the position reads 500 and a later "PA 0" goes to 1000.
                a.offset = a.commanded - value;
            } else {
                a.begin = mnemonic == "PR" ? Begin::Relative : Begin::Absolute;
                a.beginValue = value;
            }
        }
        return ":";
    }
    const Named n = named(operands);
    const bool letters = mnemonic == "BG" || mnemonic == "ST" || mnemonic == "HM" || mnemonic == "FE"
                      || mnemonic == "FI" || mnemonic == "AM" || mnemonic == "MC" || mnemonic == "MO"
                      || mnemonic == "SH";
    // Refused before an axis is touched, so a wrong letter beside a good one stops or starts
    // nothing.
    if (letters && !n.valid)
        return "?";
    if (mnemonic == "BG")
        return begin(state, n);
    if (mnemonic == "ST") {
        for (const char letter : n.none ? kAxes : n.axes)
            StopAxis(state, AxisIndex(letter), false);
        if (n.none || n.vector)
            StopVector(state, false);
        // Without axes the stop ends the programs too: the static table's own.
        return n.none ? std::nullopt : std::optional<std::string>(":");
    }
    if (mnemonic == "AB") {
        // The sequence goes first and leaves its axes idle, so the loop finds only axes with moves
        // of their own.
        StopVector(state, true);
        for (int axis = 0; axis < 4; ++axis)
            StopAxis(state, axis, true);
        if (operands != "1") {
            state.threadLine.fill(-1);
            state.joystickJog = false;
        }
        return ":";
    }
    if (mnemonic == "HM" || mnemonic == "FE" || mnemonic == "FI") {
        setBegin(state, n, mnemonic == "HM" ? Begin::Home : mnemonic == "FE" ? Begin::FindEdge : Begin::FindIndex);
        return ":";
    }
    if (mnemonic == "MO" || mnemonic == "SH") {
        for (const char letter : n.none ? kAxes : n.axes) {
            AxisState& a = state.motion.axes[AxisIndex(letter)];
            if (mnemonic == "MO") {
                StopAxis(state, AxisIndex(letter), true);
                a.motorOff = true;
            } else if (a.motorOff) {
                // The axis takes hold where it stands; the old commanded position or integral
                // would pull it away at once. With the motor already on, nothing changes, so SH
                // does not disturb a move.
                a.motorOff = false;
                a.commanded = a.actual;
                a.integral = 0;
            }
        }
        return ":";
    }
    if (mnemonic == "AM" || mnemonic == "MC") {
        holdSeconds += SecondsUntilStill(state, n.none ? kAxes : n.axes, n.none || n.vector, mnemonic == "MC");
        return ":";
    }
    if (mnemonic == "WT") {
        const std::optional<double> ms = Number(operands);
        if (!ms || *ms < 0)
            return "?";
        holdSeconds += *ms / 1000;
        return ":";
    }
    return vectorCommand(state, mnemonic, operands);
}

std::optional<std::string> AxisAssignment(const std::string& command)
{
    // The length test comes first because it also covers the indexing below.
    if (command.size() < 5 || command[3] != '=')
        return std::nullopt;
    const std::string mnemonic = command.substr(0, 2);
    if (mnemonic != "JG" && mnemonic != "DP" && mnemonic != "PR" && mnemonic != "PA")
        return std::nullopt;
    const int axis = AxisIndex(command[2]);
    const std::string value = Trim(command.substr(4));
    if (axis < 0 || value.empty() || value == "?")
        return std::nullopt;
    // The axis index is the number of commas: "PRZ=50" has index 2 and becomes "PR ,,50".
    return mnemonic + " " + std::string(static_cast<std::size_t>(axis), ',') + value;
}

} // namespace vxlsim
