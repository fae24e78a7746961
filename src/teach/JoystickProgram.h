#pragma once
// The controller program of teaching by joystick and the PC's side of it:
// the program's two texts, its download and start, the stop, the commands
// of the speed rows, the query that waits for its prompt, the fetch of the
// points the recorder stored and their append as motion steps.
#include "teach/TeachLink.h"
#include "teach/TeachState.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The program's lines: the X-Y program for two or more axes, else the X one.
QStringList JoystickProgramLines(bool xy);

// "ST" and "HX", "EO 0", "DL", the lines, the end marker; then the waiting
// input is dropped and the controller given a second.
void DownloadJoystickProgram(TeachLink& link, bool xy);

// Sets the direction factors and runs "#MAIN". False, after its message,
// when the controller refused it within 100 ms.
bool StartJoystickProgram(TeachLink& link, int revX, int revY);

// Stops the motion and halts the program.
void StopJoystickProgram(TeachLink& link);

// The scales of the row commands: the smaller of the X and Y set-up scales
// for the vector commands, the controller's X scale with one axis.
struct JoystickRowScales {
    bool xy = true;
    double vectorScale = 0;
    float cntlrScaleX = 0;
};

// The command lines of a speed (0), acceleration (1) or deceleration (2)
// row set to v user units.
QString JoystickRowCommand(int row, int value, const JoystickRowScales& scales);

// The poll's queries wait with the window's events running; once `left`
// (when given) holds, the wait in progress ends at once and gives "", and
// the poll sends nothing more.
using WaitLeft = std::function<bool()>;

// Writes the command and reads until a chunk ends at the prompt ":", or
// about ten seconds without one; the reply without its leading prompts
// and error marks and its trailing prompts ("" after a time-out).
QString JoystickQueryReply(TeachLink& link, const QString& command, const WaitLeft& left = {});

// What the joystick window needs of the axes to fetch points.
struct JoystickPointAxes {
    int maxAxisIndex = 0;
    float setupScaleX = 0;
    float setupScaleY = 0;
};

struct JoystickFetch {
    int stored = -1;        // the controller's point count; -1: no count read
    bool tableFull = false; // a point found the table full and was left
};

// The first steps of a poll tick: reads the point count and appends the
// points not yet fetched at `point` (X and, with two or more axes, Y
// replaced) with the rows' speeds.
JoystickFetch FetchJoystickPoints(TeachLink& link, TeachState& teach, std::array<double, 4>& point,
                                  const JoystickPointAxes& axes, const std::array<QString, 3>& rows,
                                  const WaitLeft& left = {});

// The last steps of a poll tick, after its pause: true when the jog
// thread has ended.
bool JogThreadEnded(TeachLink& link, const WaitLeft& left = {});

// Appends the point as a motion step with the rows' speeds; the positions
// of axes above maxAxisIndex are not written.
void AppendJoystickPoint(TeachState& teach, const std::array<double, 4>& point, int maxAxisIndex,
                         const std::array<QString, 3>& rows);
