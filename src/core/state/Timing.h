#pragma once
// The tool's fixed waits: the pauses it makes for the controller or the
// modem and how often and how long it polls them. One object of the run
// state, made with the values the controller needs; a test may set a wait
// shorter (ResetRunState brings the values back). No wait changes what is
// sent on the line.
#include <chrono>

struct TimingState {
    // Dialling: the pause after the dial command, then the poll of the
    // modem's answer, which ends after so many polls or at the cap,
    // whichever comes first.
    std::chrono::milliseconds DialPause{2000};
    std::chrono::milliseconds ModemPollInterval{50};
    int ModemPollLimit = 1001;
    std::chrono::milliseconds ModemWaitCap{60000};
    // Connecting over the modem: the pause after each of the two resets.
    std::chrono::milliseconds ResetPause{5000};
    // A command's reply: how often the line is looked at while the tool
    // waits for it; a reply missing for a number of polls counts as silence.
    std::chrono::milliseconds ReplyPollInterval{100};
    // Connecting: the pause after each setting read from an axis.
    std::chrono::milliseconds SettingPause{200};
    // Tuning: the pause while the manual tuning window opens (the controller
    // stops and halts), the pause after the automatic search starts, and
    // the pause of each of the search's polls.
    std::chrono::milliseconds TuneOpeningPause{2000};
    std::chrono::milliseconds TuneStartPause{2000};
    std::chrono::milliseconds TunePollPause{100};
    // Teaching by joystick: the pause of each poll of its prompt query,
    // which gives up after a hundred of them.
    std::chrono::milliseconds JoystickQueryPoll{100};
};

TimingState& Timing();
