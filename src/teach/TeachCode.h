#pragma once
// The controller code both teach windows make from the step table: one
// command a line, each ended by CR LF, no header and no end command. The
// mouse window's code drives lines and arcs on up to four axes; the joystick
// window's X-Y segments only. Generation keeps a position of its own, so it
// never moves the window's running position.
#include "teach/TeachState.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct TeachCodeInput {
    const TeachStep* steps = nullptr;
    int count = 0;
    std::array<float, 4> setupScale{};
    int maxAxisIndex = 0;
};

TeachCodeInput CodeInputOf(const TeachState& teach, const std::array<float, 4>& setupScale, int maxAxisIndex);

// Nothing for an empty table.
std::optional<QString> MouseTeachCode(const TeachCodeInput& input);
std::optional<QString> JoystickTeachCode(const TeachCodeInput& input);

// The lines of a wait or an output step, shared by the code and the replay:
// "AI " + the signed input, or "WT" + the time; "SB n", "CB n", "OP v" or
// nothing for another value. Without CR LF.
QString WaitLine(const TeachStep& step);
QString OutputLine(int16_t output);

// The speed, acceleration and deceleration lines of the steps of one
// generation or playback call: a line for each value that differs from the
// one last given (all start at 0), in the form given ("VS" + form(counts)).
class SpeedLines {
public:
    using Form = QString (*)(double counts);
    SpeedLines(const std::array<const char*, 3>& mnemonics, Form form);
    QStringList changed(const TeachStep& step, float scale);
    // The controller holds other speeds now: the next step gives its own.
    void forget() { last_ = {}; }

private:
    std::array<const char*, 3> mnemonics_;
    Form form_;
    std::array<float, 3> last_{};
};

// The mnemonics of vector and of one-axis speeds.
inline constexpr std::array<const char*, 3> VectorSpeeds{"VS", "VA", "VD"};
inline constexpr std::array<const char*, 3> AxisSpeeds{"SP", "AC", "DC"};

// The message of an empty table.
QString NoMotionSegmentText();
