#pragma once
// What the status display shows for the controller's replies: the position
// of each axis, the lamps of the status bits and of the inputs and outputs,
// and the unit captions. No widgets.
#include <QString>

#include <cstdint>
#include <optional>

enum class LampState { Off, On, Error };

// A motor type of 1 or -1 is a servo, which shows its actual position ("TP");
// any other type, the commanded position ("RP"), as the connect sequence
// counts servos.
bool ShowsActualPosition(int16_t motorType);

// The text of axis i's position box: field i + 1 of "," and the reply it
// shows, divided by the axis' scale, as " ######0.0##". Nothing when the
// scale is 0.
std::optional<QString> PositionBoxText(const QString& tpReply, const QString& rpReply, int axis,
                                       int16_t motorType, float scale);

// "TSX" to "TSW" for axes 0 to 3, "" for any other index.
QString StatusQuery(int axis);

// The status reply taken to the nearest whole number.
int StatusValue(const QString& reply);

struct StatusLamp {
    const char* caption;   // "" for the bit that has no lamp
    const char* group;     // "Switches" or "Status"
    bool litWhenSet;       // lit when the bit is 1, else when it is 0
    LampState litState;    // On (cyan) or Error (red)
};

// Bits 0 to 7.
const StatusLamp& StatusLampOf(int bit);
LampState StatusLampState(int bit, int status);

// An input whose bit is set is off.
LampState InputLampState(int bit, int inputs);

// Lamp k of the outputs is on when bit k is set.
LampState OutputLampState(int bit, int outputs);

// The unit caption of a unit code: "in", "ft", "mm", "cm", "CT", the
// user-defined name for -1; nothing for any other code.
std::optional<QString> UnitCaption(int16_t unitCode, const QString& userUnit);
