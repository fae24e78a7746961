#include "setup/OfflineDefaults.h"

#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetup.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QString axisLetter(int axis)
{
    return QString(QChar("XYZW"[axis]));
}

ProfileEntry perAxis(int axis, const QString& sectionPattern, const QString& keyPattern)
{
    return {sectionPattern.arg(axisLetter(axis)), keyPattern.arg(axisLetter(axis))};
}

// The value of an entry that is a number as a whole (blanks around it allowed).
std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A number taken to the nearest whole number, halves to the even neighbour,
// when it lies within [low, high].
std::optional<int> wholeWithin(const QString& text, int low, int high)
{
    const auto value = numberOf(text);
    if (!value)
        return std::nullopt;
    const double whole = Basic::RoundHalfEven(*value);
    if (whole < low || whole > high)
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace

ProfileEntry AxisCountEntry()
{
    return {"Number of Axis", "Default Number of Axis"};
}

ProfileEntry AxisUnitEntry(int axis)
{
    return perAxis(axis, "%1 Axis Unit Index", "Default %1 Axis Unit Index");
}

ProfileEntry AxisUserUnitEntry(int axis)
{
    return perAxis(axis, "User Define %1 Axis Unit Index", "User Define Default %1 Axis Unit Index");
}

ProfileEntry AxisScaleEntry(int axis)
{
    return perAxis(axis, "%1 Axis Scale Index", "Default %1 Axis Scale Index");
}

ProfileEntry AxisServoEntry(int axis)
{
    return perAxis(axis, "%1 Axis Servo Index", "Default %1 Axis Servo Index");
}

ProfileEntry AxisStepperEntry(int axis)
{
    return perAxis(axis, "%1 Axis Stepper Index", "Default %1 Axis Stepper Index");
}

void LoadOfflineDefaults()
{
    // One reading of the file for all the entries.
    const ProfileFile profile;
    const auto read = [&profile](const ProfileEntry& entry) {
        return profile.GetProfileString(entry.section, entry.key);
    };
    AppState& app = App();
    AxisSetupTable& t = AxisSetup();

    if (const auto count = wholeWithin(read(AxisCountEntry()), 0, AxisRowCount - 1))
        app.MaxAxisIndex = *count;

    for (int axis = 0; axis <= app.MaxAxisIndex; ++axis)
        t.AxisUserUnit[axis] = read(AxisUserUnitEntry(axis));

    for (int axis = 0; axis <= app.MaxAxisIndex; ++axis) {
        if (const auto code = wholeWithin(read(AxisUnitEntry(axis)), -1, 4))
            t.AxisUnitCode[axis] = static_cast<int16_t>(*code);
        if (t.AxisUnitCode[axis] == -1)
            t.AxisUserUnitSet[axis] = -1;
    }

    for (int axis = 0; axis <= app.MaxAxisIndex; ++axis) {
        const auto scale = numberOf(read(AxisScaleEntry(axis)));
        const float value = scale ? static_cast<float>(*scale) : 0.0f;
        if (std::isfinite(value) && value > 0) {
            t.SetupScale[axis] = value;
            t.CntlrScale[axis] = value;
        }
    }

    for (int axis = 0; axis < AxisRowCount; ++axis)
        t.OffServoText[axis] = read(AxisServoEntry(axis));
    for (int axis = 0; axis < AxisRowCount; ++axis)
        t.OffStepperText[axis] = read(AxisStepperEntry(axis));

    // With one axis the rows not in use read as inch; X keeps the unit its
    // entry gave, so a one-axis set-up in mm stays in mm.
    if (app.MaxAxisIndex == 0)
        std::fill(t.AxisUnitCode.begin() + 1, t.AxisUnitCode.end(), int16_t(0));
}
