#pragma once
// The one scope set-up of the run, shared by the scope window, manual tuning
// and the two set-up dialogs. Its count of channels in use and its selected
// row live with the run flags (App().ScopeSetCount, App().ScopeSelRow), since
// the connect sequence, which knows nothing of the scope, clears them.
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>

inline constexpr int MaxScopeChannels = 4;
inline constexpr int MaxScopeValues = 3800;
inline constexpr int MinScopeSamples = 2;

struct ScopeChannel {
    QString Operand;        // data-type code and axis letter ("TPX"); "" when not in use
    int DataType = 0;       // row of the data-type table, 0 to 7
    uint32_t PenColor = 0;  // red in the low byte
    int ColorIndex = 0;     // row of the pen colours, 0 to 15
};

enum ScopeTriggerKind { TriggerCancelled = -1, TriggerOnInput = 0, TriggerAfterTime = 1, TriggerAtOnce = 2 };

struct ScopeSlot {
    std::array<ScopeChannel, MaxScopeChannels> ScopeChannels{};
    int ScopeRate = 0;                 // one record every 2^ScopeRate ms
    int ScopeSamples = 0;              // samples per channel
    // At once until the trigger dialog says otherwise, which matches the
    // empty trigger code.
    int ScopeTrigger = TriggerAtOnce;
    QString ScopeTriggerCode;          // trigger lines of the recording program
    int ScopeRecorded = 0;             // -1 once a recording program was started
    int TuneSamples = 0;               // sample count of the manual-tuning set-up
    // The input of the last input trigger: positive going high, negative going
    // low. It outlives the scope window as the trigger does.
    int TriggerInput = 0;
};

ScopeSlot& Scope();

// The bounds of the waits on a recording and on a tuning run, which tests
// shorten; zero leaves the real bound.
struct ScopeWaitBounds {
    std::chrono::milliseconds recording{0};
    std::chrono::milliseconds tuning{0};
};

ScopeWaitBounds& WaitBounds();
// The bound in force: the real one unless a test shortened it.
std::chrono::milliseconds BoundOf(std::chrono::milliseconds real, std::chrono::milliseconds shortened);
