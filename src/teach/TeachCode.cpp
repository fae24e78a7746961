/*
 * Turns the step table into controller command text. Both generators run once through the steps: a
 * wait or output step is written and done with, while a motion step gets its changed speed lines
 * and then its move. Moves on several axes are increments, so a local position follows the targets
 * from step to step. One SpeedLines object must serve a whole run, because it remembers the values
 * last written.
 */
#include "teach/TeachCode.h"

#include "teach/TeachNumbers.h"

#include <algorithm>

namespace {

const char* const AxisLetters = "XYZW";

QString axisLetters(int maxAxisIndex)
{
    return QString(AxisLetters).left(std::clamp(maxAxisIndex, 0, 3) + 1);
}

void writeSpeeds(QString& text, SpeedLines& speeds, const TeachStep& step, float scale)
{
    for (const QString& line : speeds.changed(step, scale))
        text += line + "\r\n";
}

// True means the step is dealt with, even when nothing was written: an output of 50 has no
// command, yet it must not go on to be treated as motion.
bool writeWaitOrOutput(QString& text, const TeachStep& step, StepKind kind)
{
    if (kind == StepKind::InputWait || kind == StepKind::TimeWait) {
        text += WaitLine(step) + "\r\n";
        return true;
    }
    if (kind == StepKind::Output) {
        const QString line = OutputLine(step.Output);
        if (!line.isEmpty())
            text += line + "\r\n";
        return true;
    }
    return false;
}

} // namespace

SpeedLines::SpeedLines(const std::array<const char*, 3>& mnemonics, Form form)
    : mnemonics_(mnemonics), form_(form)
{
}

// Compares the unscaled table values, so one object should be used with one scale: a new scale
// alone gives no line. Speeds 10, 10, 20 give lines at the first and third step, and a first speed
// of 0 gives none.
QStringList SpeedLines::changed(const TeachStep& step, float scale)
{
    const std::array<float, 3> values{step.Speed, step.Accel, step.Decel};
    QStringList lines;
    for (int i = 0; i < 3; ++i) {
        if (values[i] == last_[i])
            continue;
        last_[i] = values[i];
        lines << mnemonics_[i] + form_(teach::Counts(values[i], scale));
    }
    return lines;
}

TeachCodeInput CodeInputOf(const TeachState& teach, const std::array<float, 4>& setupScale, int maxAxisIndex)
{
    // The steps are borrowed, so the TeachState must outlive the input. The clamp keeps a count
    // below 0 or above the table size from leading the loops outside the table.
    return {teach.TeachSteps.data(), std::clamp<int>(teach.TeachStepCount, 0, TeachTableSize), setupScale,
            maxAxisIndex};
}

QString WaitLine(const TeachStep& step)
{
    if (step.WaitInput != 0)
        return "AI " + QString::number(step.WaitInput);
    return "WT" + QString::number(step.WaitTime);
}

// 3 gives "SB 3", -3 gives "CB 3" and 1005 gives "OP 5"; 0, 9 to 999 and anything below -8 give an
// empty text, which the caller must test for.
QString OutputLine(int16_t output)
{
    if (output >= 1 && output <= 8)
        return "SB " + QString::number(output);
    if (output >= -8 && output <= -1)
        return "CB " + QString::number(-output);
    if (output >= 1000)
        return "OP " + QString::number(output - 1000);
    return QString();
}

QString NoMotionSegmentText()
{
    return "No motion segment !!!";
}

std::optional<QString> MouseTeachCode(const TeachCodeInput& input)
{
    if (input.count < 1)
        return std::nullopt;
    const int lastAxis = std::clamp(input.maxAxisIndex, 0, 3);
    const std::array<float, 4>& scale = input.setupScale;
    QString text;
    if (lastAxis == 0) {
        SpeedLines speeds(AxisSpeeds, teach::DownSingle);
        for (int i = 0; i < input.count; ++i) {
            const TeachStep& step = input.steps[i];
            const StepKind kind = KindOfStep(step, lastAxis);
            if (writeWaitOrOutput(text, step, kind))
                continue;
            writeSpeeds(text, speeds, step, scale[0]);
            // A target that cuts down to 0 is written as 1.
            const QString target = teach::Down(teach::Counts(step.Pos[0], scale[0]));
            text += "PA " + (target == "0" ? QString("1") : target) + ";BGX;AMX\r\n";
        }
        return text;
    }

    // Vector speeds are scaled by the smaller of the X and Y scales here; the joystick code takes
    // the larger.
    const float vectorScale = std::min(scale[0], scale[1]);
    const QString letters = axisLetters(lastAxis);
    SpeedLines speeds(VectorSpeeds, teach::Down);
    std::array<double, 4> position{};
    bool firstLinear = true;
    bool modeWritten = false;
    bool afterArc = false;
    for (int i = 0; i < input.count; ++i) {
        const TeachStep& step = input.steps[i];
        const StepKind kind = KindOfStep(step, lastAxis);
        if (writeWaitOrOutput(text, step, kind))
            continue;
        writeSpeeds(text, speeds, step, vectorScale);
        if (kind == StepKind::Arc) {
            text += "VM XY\r\n" + teach::ArcScaleLine(scale[0], scale[1]) + "\r\n";
            text += "CR " + teach::Down(teach::Counts(step.ArcRadius, vectorScale)) + ","
                    + teach::DownSingle(step.ArcStart) + "," + teach::DownSingle(step.ArcSweep) + "\r\n";
            text += "VE;BGS;AMS\r\n";
            const teach::Chord chord = teach::ArcChord(teach::Decimal(step.ArcRadius), teach::Decimal(step.ArcStart),
                                                       teach::Decimal(step.ArcSweep));
            // The arc ends a chord away from its start, and the next LI line has to count from
            // there. The other axes stay where they were.
            position[0] += chord.dx;
            position[1] += chord.dy;
            afterArc = true;
            continue;
        }
        // With three axes, line, line, arc, line, line writes LM before the first and fourth step,
        // since the arc's VM XY replaced the mode. With two axes the fifth step writes it too.
        if (!modeWritten || afterArc) {
            text += "LM " + letters + "\r\n";
            modeWritten = true;
            // Two axes keep the marker: every later line writes its mode again.
            if (lastAxis >= 2)
                afterArc = false;
        }
        // The first line counts from 0, whatever arcs went before: the "-_RP" term added below
        // leaves it to the controller to subtract its own value. Later lines count from where the
        // step before ended.
        if (firstLinear)
            position.fill(0);
        QStringList increments;
        for (int axis = 0; axis <= lastAxis; ++axis) {
            QString increment = teach::Down(teach::Increment(step.Pos[axis], position[axis], scale[axis]));
            if (firstLinear)
                increment += QString("-_RP") + AxisLetters[axis];
            increments << increment;
        }
        text += "LI " + increments.join(',') + "\r\nLE;BGS;AMS\r\n";
        firstLinear = false;
        for (int axis = 0; axis <= lastAxis; ++axis)
            position[axis] = teach::Decimal(step.Pos[axis]);
    }
    return text;
}

std::optional<QString> JoystickTeachCode(const TeachCodeInput& input)
{
    if (input.count < 1)
        return std::nullopt;
    const int lastAxis = std::clamp(input.maxAxisIndex, 0, 3);
    const std::array<float, 4>& scale = input.setupScale;
    QString text;
    const bool oneAxis = lastAxis == 0;
    SpeedLines speeds(oneAxis ? AxisSpeeds : VectorSpeeds, oneAxis ? teach::DownSingle : teach::Down);
    const float vectorScale = std::max(scale[0], scale[1]);
    std::array<double, 2> position{};
    bool firstSegment = true;
    for (int i = 0; i < input.count; ++i) {
        const TeachStep& step = input.steps[i];
        const StepKind kind = KindOfStep(step, lastAxis);
        // Arc steps are left out before their speeds are looked at, so they do not disturb the
        // record of speeds last written.
        if (writeWaitOrOutput(text, step, kind) || kind == StepKind::Arc)
            continue;
        if (oneAxis) {
            writeSpeeds(text, speeds, step, scale[0]);
            text += "PA " + teach::DownSingle(teach::Counts(step.Pos[0], scale[0])) + ";BGX;AMX\r\n";
            continue;
        }
        writeSpeeds(text, speeds, step, vectorScale);
        // VM XY is written once, before the first segment; later segments give only VP. The first
        // counts from 0 with the _RPX and _RPY terms, as in the mouse code.
        if (firstSegment) {
            text += "VM XY\r\n";
            position.fill(0);
        }
        const QString dx = teach::Down(teach::Increment(step.Pos[0], position[0], scale[0]));
        const QString dy = teach::Down(teach::Increment(step.Pos[1], position[1], scale[1]));
        if (firstSegment)
            text += "VP " + dx + "-_RPX," + dy + "-_RPY\r\n";
        else
            text += "VP " + dx + "," + dy + "\r\n";
        text += "VE;BGS;AMS\r\n";
        firstSegment = false;
        position = {teach::Decimal(step.Pos[0]), teach::Decimal(step.Pos[1])};
    }
    return text;
}
