#include "teach/TeachCode.h"

#include "teach/TeachNumbers.h"

#include <QStringList>

#include <algorithm>

namespace {

const char* const AxisLetters = "XYZW";

QString axisLetters(int maxAxisIndex)
{
    return QString(AxisLetters).left(std::clamp(maxAxisIndex, 0, 3) + 1);
}

// Writes the speed, acceleration and deceleration lines of a step whose
// user-unit values differ from those last written.
class SpeedLines {
public:
    SpeedLines(const char* speed, const char* accel, const char* decel, bool single)
        : mnemonics_{speed, accel, decel}, single_(single)
    {
    }
    void write(QString& text, const TeachStep& step, float scale)
    {
        const std::array<float, 3> values{step.Speed, step.Accel, step.Decel};
        for (int i = 0; i < 3; ++i) {
            if (values[i] == last_[i])
                continue;
            last_[i] = values[i];
            const double counts = teach::Counts(values[i], scale);
            text += mnemonics_[i] + (single_ ? teach::DownSingle(counts) : teach::Down(counts)) + "\r\n";
        }
    }

private:
    std::array<QString, 3> mnemonics_;
    bool single_;
    std::array<float, 3> last_{};
};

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

TeachCodeInput CodeInputOf(const TeachState& teach, const std::array<float, 4>& setupScale, int maxAxisIndex)
{
    return {teach.TeachSteps.data(), std::clamp<int>(teach.TeachStepCount, 0, TeachTableSize), setupScale,
            maxAxisIndex};
}

QString WaitLine(const TeachStep& step)
{
    if (step.WaitInput != 0)
        return "AI " + QString::number(step.WaitInput);
    return "WT" + QString::number(step.WaitTime);
}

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
        SpeedLines speeds("SP", "AC", "DC", true);
        for (int i = 0; i < input.count; ++i) {
            const TeachStep& step = input.steps[i];
            const StepKind kind = KindOfStep(step, lastAxis);
            if (writeWaitOrOutput(text, step, kind))
                continue;
            speeds.write(text, step, scale[0]);
            text += "PA " + teach::Down(teach::Counts(step.Pos[0], scale[0])) + ";BGX;AMX\r\n";
        }
        return text;
    }

    const float vectorScale = std::min(scale[0], scale[1]);
    const QString letters = axisLetters(lastAxis);
    SpeedLines speeds("VS", "VA", "VD", false);
    std::array<double, 4> position{};
    bool firstLinear = true;
    bool modeWritten = false;
    bool afterArc = false;
    for (int i = 0; i < input.count; ++i) {
        const TeachStep& step = input.steps[i];
        const StepKind kind = KindOfStep(step, lastAxis);
        if (writeWaitOrOutput(text, step, kind))
            continue;
        speeds.write(text, step, vectorScale);
        if (kind == StepKind::Arc) {
            text += "VM XY\r\n" + teach::ArcScaleLine(scale[0], scale[1]) + "\r\n";
            text += "CR " + teach::Down(teach::Counts(step.ArcRadius, vectorScale)) + ","
                    + teach::DownSingle(step.ArcStart) + "," + teach::DownSingle(step.ArcSweep) + "\r\n";
            text += "VE;BGS;AMS\r\n";
            const teach::Chord chord = teach::ArcChord(teach::Decimal(step.ArcRadius), teach::Decimal(step.ArcStart),
                                                       teach::Decimal(step.ArcSweep));
            position[0] += chord.dx;
            position[1] += chord.dy;
            afterArc = true;
            continue;
        }
        if (!modeWritten || afterArc) {
            text += "LM " + letters + "\r\n";
            modeWritten = true;
            // Two axes keep the marker: every later line writes its mode again.
            if (lastAxis >= 2)
                afterArc = false;
        }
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
    SpeedLines speeds(oneAxis ? "SP" : "VS", oneAxis ? "AC" : "VA", oneAxis ? "DC" : "VD", oneAxis);
    const float vectorScale = std::max(scale[0], scale[1]);
    std::array<double, 2> position{};
    bool firstSegment = true;
    for (int i = 0; i < input.count; ++i) {
        const TeachStep& step = input.steps[i];
        const StepKind kind = KindOfStep(step, lastAxis);
        if (writeWaitOrOutput(text, step, kind) || kind == StepKind::Arc)
            continue;
        if (oneAxis) {
            speeds.write(text, step, scale[0]);
            text += "PA " + teach::DownSingle(teach::Counts(step.Pos[0], scale[0])) + ";BGX;AMX\r\n";
            continue;
        }
        speeds.write(text, step, vectorScale);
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
