#pragma once
// The teach step table and the values that both teach windows share for the
// whole run: the step count, the speeds of the next taught move, the position
// limits of the mouse drawing area and their text, the pending arc, the drawn
// path, the joystick window's counts, the file routine's mode, the replay
// index and the joystick window's saved flag. One object, reached through
// Teach(); the contents survive the closing of a teach window.
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int TeachTableSize = 257;
inline constexpr int ScopePathSize = 51;

struct TeachStep {
    std::array<float, 4> Pos{};   // target of X, Y, Z, W in user units
    float Speed = 0;
    float Accel = 0;
    float Decel = 0;
    int16_t WaitInput = 0;        // n: input n high, -n: low, 0: no input wait
    int16_t WaitTime = 0;         // ms, 0: no time wait
    float ArcRadius = 0;
    float ArcStart = 0;           // degrees counterclockwise from +X
    float ArcSweep = 0;           // degrees, + counterclockwise
    int16_t Output = 0;           // n set, -n clear, 1000 + v the byte v
};

// What a step is, judged by its fields in this order: a wait (an input wait
// wins over a time), an output, then a motion: an arc when any arc field is
// set and more than one axis is in use, a one-axis move with one axis, else
// a linear move.
enum class StepKind { InputWait, TimeWait, Output, Arc, Linear, OneAxis };
StepKind KindOfStep(const TeachStep& step, int maxAxisIndex);
bool IsMotion(StepKind kind);

// One point of the drawn path in drawing units; an arc point holds
// -(10000 + its arc number) in both x and y.
struct PathPoint {
    float x = 0;
    float y = 0;
    float unused = 0;
};

struct TeachState {
    std::array<TeachStep, TeachTableSize> TeachSteps{};
    int16_t TeachStepCount = 0;

    int TeachSpeed = 0;
    int TeachAccel = 0;
    int16_t TeachDecel = 0;

    double TeachMaxX = 0;
    double TeachMinX = 0;
    double TeachMaxY = 0;
    float TeachMinY = 0;
    QString TeachLimits;

    int16_t ArcPending = 0;
    float PendingArcRadius = 0;
    float PendingArcStart = 0;
    float PendingArcSweep = 0;

    std::array<PathPoint, ScopePathSize> ScopePath{};
    uint8_t ScopePathCount = 0;

    int16_t JoystickWaitCount = 0;
    int16_t JoystickOutputCount = 0;
    uint8_t TeachFileMode = 0;     // 1 write data, 2 read data, 3 write module
    int ReplayIndex = 0;
    int16_t TeachDataSaved = 0;

    bool tableFull() const { return TeachStepCount >= TeachTableSize; }
    TeachStep& nextStep() { return TeachSteps[TeachStepCount]; }

    // The taught speed (0), acceleration (1) or deceleration (2) of the next move.
    void setMotion(int which, int value);
    // The steps a replay runs: all of them, or only the one at ReplayIndex,
    // which then moves on (back to the first step past the last).
    struct StepRange {
        int first = 0;
        int last = 0;
    };
    StepRange replaySteps(bool oneStep);
};

TeachState& Teach();

// The message every writer shows instead of writing past the table's end.
QString TableFullText();
