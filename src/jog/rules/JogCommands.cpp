/*
 * Builds the text of controller commands and only returns it. Values are placed by the commas of
 * AxisValuePrefix, while actions and assignments name the axis through AxisLetter; both hold the
 * axis within 0 to 3, so an index beyond the range ends up as X or W.
 */
#include "jog/rules/JogCommands.h"

#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString line(const QString& text)
{
    return text + "\r\n";
}

double wholePart(double value)
{
    return Basic::WholeCount(value, Basic::WholeRule::Down, Basic::Operands::Single);
}

} // namespace

QString AxisLetter(int axis)
{
    return QString(QChar("XYZW"[std::clamp(axis, 0, 3)]));
}

QString AxisValuePrefix(const QString& mnemonic, int axis)
{
    return mnemonic + " " + QString(std::clamp(axis, 0, 3), ',');
}

QString BarMotionLine(const QString& mnemonic, int axis, float value, float scale)
{
    // Both operands are float, so the product is single; in TypedMotionLine the double value
    // raises it to double precision.
    return line(AxisValuePrefix(mnemonic, axis) + Basic::SingleText(value * scale));
}

QString TypedMotionLine(const QString& mnemonic, int axis, double value, float scale)
{
    return line(AxisValuePrefix(mnemonic, axis) + Basic::DoubleText(value * scale));
}

QString StepLine(int axis, JogDirection direction, double counts)
{
    const QString sign = direction == JogDirection::Backward ? "-" : "";
    // The direction supplies the sign as text, so counts is expected as a size without one.
    return line(AxisValuePrefix("PR", axis) + sign + Basic::DoubleText(counts));
}

QString BeginLine(int axis)
{
    return line("BG" + AxisLetter(axis));
}

QString StopLine(int axis)
{
    return line("ST" + AxisLetter(axis));
}

QString ZeroLine(int axis)
{
    return line("DP" + AxisLetter(axis) + "=0");
}

QString HomeLines(int axis, int motorType)
{
    return line((motorType == 1 ? "HM" : "FE") + AxisLetter(axis)) + BeginLine(axis);
}

QString SpeedJogLine(int axis, JogDirection direction, float value, float scale)
{
    const QString assign = direction == JogDirection::Backward ? "=-" : "=";
    const float counts = static_cast<float>(wholePart(value * scale));
    return line("JG" + AxisLetter(axis) + assign + Basic::SingleText(counts));
}

QString SpeedJogStopLines(int axis)
{
    return line("JG" + AxisLetter(axis) + "=0") + line("ST");
}

int32_t StoredCounts(double value, float scale)
{
    // 2.5 at a scale of 1000 gives 2500 + 1 = 2501. The clamp runs in double, which holds both
    // 32-bit limits exactly, because casting a larger number would be undefined.
    const double counts = wholePart(value * scale) + 1;
    if (std::isnan(counts))
        return 1;
    return static_cast<int32_t>(std::clamp(counts, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}
