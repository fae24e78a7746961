#pragma once
// The run-wide state of the status display and the terminal: whether each is
// open, the terminal's clear request, the input and output names, and the
// two poll timers, which every window that talks to the controller stops
// while it works. One object, reached through Tools().
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>

// Kinds of IONames: the second index.
inline constexpr int IONameInput = 0;
inline constexpr int IONameOutput = 1;
inline constexpr int IOCount = 8;

struct ToolsState {
    int DisplayActive = 0;     // -1 from the status display's first activation until its unload
    int TerminalActive = 0;    // -1 from the terminal's load or activation until its unload
    int ClearTerm = 0;         // -1 asks the terminal's next poll to empty its log

    // Name of input or output k: "" when never named, else nine blanks and the name.
    std::array<std::array<QString, 2>, IOCount> IONames;
    // The label being renamed: 0 to 7 input k, 10 to 17 output k - 10.
    int IONameIndex = 0;

    // The status display's 100 ms poll and the terminal's 100 ms read; null
    // while their window is not loaded.
    QPointer<QTimer> displayTimer;
    QPointer<QTimer> TermTimer;
};

ToolsState& Tools();

// What a window that talks to the controller does at its load: stops the
// status display's poll when DisplayActive is -1. The display starts it
// again at its next activation.
void StopDisplayTimer();

// Stops the terminal's read when TerminalActive is -1.
void StopTermTimer();
