#pragma once
// The per-axis set-up table: how each of the four axes X, Y, Z and W (index 0 to
// 3) is set up. One instance lives for the whole run, reached through AxisSetup().
// The connect sequence fills it from the controller, the offline defaults fill it
// when no controller answers, and every window that converts user values reads it.
// Rows above MaxAxisIndex keep whatever they held.
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int AxisRowCount = 4;

// The index of an axis letter: 0 to 3 for X, Y, Z, W; -1 for any other.
inline int AxisOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'X':
        return 0;
    case u'Y':
        return 1;
    case u'Z':
        return 2;
    case u'W':
        return 3;
    default:
        return -1;
    }
}

// The same for a text: -1 unless it is one of those letters alone.
inline int AxisOfLetter(QStringView letter)
{
    return letter.size() == 1 ? AxisOfLetter(letter.front()) : -1;
}

// A number that is unset until first written; unset shows and travels as "".
using OptionalNumber = std::optional<double>;

template <typename T>
using PerAxis = std::array<T, AxisRowCount>;

struct AxisSetupTable {
    PerAxis<int16_t> AxisMotorType{};      // 1 servo, 2 stepper; as read from the controller
    PerAxis<float> SetupScale{};           // counts per user unit as the set-up holds it
    PerAxis<float> CntlrScale{};           // counts per user unit as uploaded or from offline defaults
    PerAxis<OptionalNumber> AxisKP{};      // proportional gain
    PerAxis<OptionalNumber> AxisKI{};      // integral gain
    PerAxis<float> AxisKD{};               // derivative gain
    PerAxis<OptionalNumber> AxisGN{};      // compensation gain (never read from the controller)
    PerAxis<OptionalNumber> AxisFV{};      // velocity feed-forward
    PerAxis<float> AxisFA{};               // acceleration feed-forward
    PerAxis<OptionalNumber> AxisKS{};      // stepper smoothing
    PerAxis<uint8_t> AxisSmooth{};         // servo smoothing byte
    PerAxis<OptionalNumber> AxisEncoder{}; // main encoder type 0 to 3
    PerAxis<int16_t> AxisAuxEncoder{};     // auxiliary encoder type times 4: 0, 4, 8, 12
    PerAxis<int16_t> AxisUnitCode{};       // 0 inch, 1 foot, 2 mm, 3 cm, 4 count, -1 user-defined
    PerAxis<int16_t> PrevAxisUnitCode{};   // unit code when the unit factor was last referenced
    PerAxis<QString> AxisUserUnit{};       // name of a user-defined unit
    PerAxis<double> AxisUnitFactor{};      // previous unit to current unit
    PerAxis<int16_t> AxisUserUnitSet{};    // -1 while the axis uses a user-defined unit name

    int16_t SetupAxis = 0;                 // the axis whose online servo or stepper page is open

    // Remembered jog motion values in counts, indexed [kind][axis]: kind 1 speed,
    // 2 acceleration, 3 deceleration; kind 0 and index 4 are not used. The
    // connect sequence fills them, the jog window reads and writes them.
    std::array<std::array<int32_t, 5>, 5> AxisMotion{};

    // Servo and stepper settings texts of each axis as last read from the
    // offline defaults; the offline servo and stepper pages start from them.
    PerAxis<QString> OffServoText{};
    PerAxis<QString> OffStepperText{};
    // -1 after the offline configure page's DONE: the next program window load
    // keeps the table instead of reading the offline defaults.
    int16_t OffSetupFresh = 0;
};

AxisSetupTable& AxisSetup();
