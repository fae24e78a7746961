/*
 * Turns controller replies and status bits into display texts and lamp states. The functions keep
 * no state of their own: the caller passes in the replies, the motor type and the scale. An empty
 * optional means there is no text to show, which differs from an empty text.
 */
#include "tools/rules/StatusRules.h"

#include "core/link/LinkRoutines.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"

#include <array>
#include <cstdlib>

namespace {

const std::array<StatusLamp, 8> StatusLamps = {{
    {"POS Latched", "Switches", false, LampState::On},
    {"Home Switch", "Switches", false, LampState::On},
    {"Reverse POS Limit", "Switches", false, LampState::On},
    {"Forward POS Limit", "Switches", false, LampState::On},
    {"", "", false, LampState::On},
    {"Motor", "Status", false, LampState::On},
    {"Axis POS Error", "Status", true, LampState::Error},
    {"Axis in Motion", "Status", true, LampState::On},
}};

bool bitSet(int value, int bit)
{
    return (value >> bit) & 1;
}

} // namespace

bool ShowsActualPosition(int16_t motorType)
{
    return std::abs(motorType) == 1;
}

std::optional<QString> PositionBoxText(const QString& tpReply, const QString& rpReply, int axis,
                                       int16_t motorType, float scale)
{
    // Checked before the division below, which would otherwise yield infinity or no number. With a
    // scale of 1000, 2500 counts come out as 2.5.
    if (scale == 0)
        return std::nullopt;
    const QString& reply = ShowsActualPosition(motorType) ? tpReply : rpReply;
    const double counts = Basic::Val(CommaField(axis + 1, "," + reply));
    return Basic::Format(counts / scale, " ######0.0##");
}

QString StatusQuery(int axis)
{
    if (axis < 0 || axis > 3)
        return QString();
    // The axis picks its letter by position, so the range check above keeps the index inside the
    // four letters.
    return QString("TS") + QChar("XYZW"[axis]);
}

int StatusValue(const QString& reply)
{
    return Basic::CLng(Basic::Val(reply));
}

const StatusLamp& StatusLampOf(int bit)
{
    // An index outside 0 to 7 throws std::out_of_range here.
    return StatusLamps.at(bit);
}

LampState StatusLampState(int bit, int status)
{
    const StatusLamp& lamp = StatusLampOf(bit);
    // Status 32 has only bit 5 set, so the Motor lamp is off, while the four switch lamps, lit by
    // a 0 bit, are on.
    return bitSet(status, bit) == lamp.litWhenSet ? lamp.litState : LampState::Off;
}

LampState InputLampState(int bit, int inputs)
{
    return bitSet(inputs, bit) ? LampState::Off : LampState::On;
}

LampState OutputLampState(int bit, int outputs)
{
    return bitSet(outputs, bit) ? LampState::On : LampState::Off;
}

std::optional<QString> UnitCaption(int16_t unitCode, const QString& userUnit)
{
    switch (unitCode) {
    case 0:
        return QString("in");
    case 1:
        return QString("ft");
    case 2:
        return QString("mm");
    case 3:
        return QString("cm");
    case 4:
        return QString("CT");
    case -1:
        return userUnit;
    default:
        return std::nullopt;
    }
}
