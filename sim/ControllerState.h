#pragma once
// What the simulated controller remembers between commands: its version
// text, echo, variables, threads, the program in its memory and the last
// error. The command table reads and changes it; tests set it up through
// the simulator.
#include "sim/MotionState.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vxlsim {

// How the controller moves: the moving model (sim/MotionModel.h) runs its
// axes, recorder, programs and joystick over time; the static model answers
// from values a test sets (positions, motion polls, uploads) and never moves.
enum class Model { Moving, Static };

struct ControllerState {
    Model model = Model::Moving;
    // Model seconds per second of the clock: 10 runs every move ten times
    // faster (moving model only).
    double timeScale = 1;
    MotionState motion;
    // The joystick program's jog thread (thread 1) runs.
    bool joystickJog = false;
    // Reply to the version query (characters 18, 22, CR), before its CR LF
    // and prompt. The digit after "15" is the axis count.
    std::string version = "VXL1540 Rev 2.2";
    // A controller powers up echoing what it receives.
    bool echo = true;
    // Numeric variables by name: "SFX", "UNITx", "KPX", "SPY", "VS", "LINE", ...
    std::map<std::string, double> numbers;
    // String variables by name: "USTRGx", ...
    std::map<std::string, std::string> strings;
    // The line each program thread 0 to 3 executes; -1 while it does not run.
    std::array<int, 4> threadLine { -1, -1, -1, -1 };
    // The lines each thread passes once "XQ" starts it, and the next of them
    // (sim/ProgramThreads.h); without a trace a started thread stays on line 1.
    std::array<std::vector<int>, 4> threadTrace;
    std::array<std::size_t, 4> traceStep {};
    // The program in memory, as the last download sent it.
    std::string program;
    // True between "DL" and its end character (4 or 26).
    bool downloading = false;
    // The program the last "BP" burned into EEPROM.
    std::string eeprom;
    // Commands answered with "?": a whole command or a two-letter mnemonic.
    std::set<std::string> rejected;
    // What "TC 1" tells: the code and text of the last error.
    int errorCode = 0;
    std::string errorText;

    // The recording program "#REC" (sim/Recording.h): the values "QU" uploads
    // for each array, how it ends their lines and which fault it shows.
    std::map<std::string, std::vector<double>> uploadValues;
    std::string uploadLineEnd = "\r\n";
    enum class UploadFault { None, NoPrompt, NoEndMark, LoneQuestion };
    UploadFault uploadFault = UploadFault::None;
    // How long a recording runs once it has started.
    std::chrono::milliseconds recordingTime { 0 };
    // The thread that runs "#REC" (-1: none), the input it waits for (0:
    // none) and its level, and when the recording ends.
    int recordThread = -1;
    int recordInput = 0;
    bool recordOnHigh = true;
    std::chrono::steady_clock::time_point recordEnd {};
};

// A controller with a plain set-up: four servo axes, 1000 counts per inch,
// the usual gains and speeds.
ControllerState DefaultControllerState();

// The reply to a value query: a blank (or the sign), the value with four
// decimals, CR LF and the prompt, e.g. " 1000.0000\r\n:".
std::string ValueReply(double value);
// The value alone, without line end and prompt: " 1000.0000".
std::string ValueText(double value);

} // namespace vxlsim
