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
    // A line that keeps sending without ever completing a reply: the wait
    // for it ends after this long.
    std::chrono::milliseconds ReplyCap{5000};
    // Probing for the controller: a line that keeps sending without a
    // prompt is given up after this long.
    std::chrono::milliseconds ProbeCap{5000};
    // Uploading the program: the upload fails once the controller has sent
    // nothing for this long.
    std::chrono::milliseconds UploadQuietBound{10000};
    // Downloading a program: the pause after its end mark.
    std::chrono::milliseconds DownloadEndPause{1000};
    // Connecting: the pause after each setting read from an axis.
    std::chrono::milliseconds SettingPause{200};
    // Tuning: the pause while the manual tuning window opens (the controller
    // stops and halts), the pause after the automatic search starts, and
    // the pause of each of the search's polls.
    std::chrono::milliseconds TuneOpeningPause{2000};
    std::chrono::milliseconds TuneStartPause{2000};
    std::chrono::milliseconds TunePollPause{100};
    // Tuning: the pause after each line of the search's download, the pause
    // after a manual run before its upload, and the extra pause of each of
    // the manual window's polls for the burn's reply.
    std::chrono::milliseconds TuneLinePause{20};
    std::chrono::milliseconds TuneRunEndPause{2000};
    std::chrono::milliseconds TuneBurnPollPause{400};
    // The status display: the pause before it reads and writes the outputs.
    std::chrono::milliseconds OutputSettle{500};
    // Teaching by joystick: the pause after the program's download, the
    // pause after a query of the taught points and between two reads of its
    // reply, and the interval of the window's poll and the pause between
    // its two queries.
    std::chrono::milliseconds JoystickDownloadPause{1000};
    std::chrono::milliseconds JoystickReplyPause{100};
    std::chrono::milliseconds JoystickPollInterval{1000};
    std::chrono::milliseconds JoystickPollPause{200};
};

TimingState& Timing();
