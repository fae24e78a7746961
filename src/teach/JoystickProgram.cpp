#include "teach/JoystickProgram.h"

#include "core/platform/MessageBox.h"
#include "core/state/Timing.h"
#include "core/text/NumberValue.h"
#include "teach/JoystickReplies.h"
#include "teach/TeachMessage.h"
#include "teach/TeachNumbers.h"

QStringList JoystickProgramLines(bool xy)
{
    const QStringList start{"#MAIN", "XQ #JOYS,1", "XQ #REC,2", "EN", ""};
    const QStringList end{"#JLF", "HX1", "EN", ""};
    const QString recorded = xy ? "JSY[I]=_RPY" : "JSY[I]=0";
    const QStringList recorder{"#REC", "DA JSX[0], JSY[0], I", "DM JSX[256], JSY[256]", "I=0", "#RLA", "AI -7",
                               "JSX[I]=_RPX", recorded, "I=I+1", "AI 7", "JP #RLA", "EN"};
    QStringList jog;
    if (xy) {
        // #JLB averages 50 samples as the stick's rest position, so the stick must be at rest when
        // the program starts. A deviation under 0.1 becomes 0 at #JLC or #JLD, which keeps a
        // resting axis still. The loop runs while input 8 is on; then ST stops the motion and #JLF
        // halts thread 1.
        jog = {"#JOYS", "AC 256000,256000", "DC 256000,256000", "MYSF=10.0", "JG 0,0", "BG XY", "SIG1=0",
               "SIG2=0", "IDX=0",
               "#JLB", "SIG1=SIG1+@AN[1]", "SIG2=SIG2+@AN[2]", "IDX=IDX+1", "JP #JLB, IDX < 50", "SIA1=SIG1/IDX",
               "SIA2=SIG2/IDX",
               "#JLA", "DEV1=@AN[1]-SIA1", "DEV2=@AN[2]-SIA2", "JP #JLC, @ABS[DEV1] < 0.1", "#JLZ",
               "JP #JLD, @ABS[DEV2] < 0.1", "#JLE", "SPD1=@INT[DEV1*MYSF*SFX*REVX]",
               "SPD2=@INT[DEV2*MYSF*SFY*REVY]", "JG SPD1,SPD2", "JP #JLA, @IN[8]>0", "ST", "JP #JLF",
               "#JLC", "DEV1=0", "JP #JLZ", "#JLD", "DEV2=0", "JP #JLE"};
    } else {
        jog = {"#JOYS", "AC 256000", "DC 256000", "MYSF=10.0", "JG 0", "BGX", "SIG1=0", "IDX=0",
               "#JLB", "SIG1=SIG1+@AN[1]", "IDX=IDX+1", "JP #JLB, IDX < 50", "SIA1=SIG1/IDX",
               "#JLA", "DEV1=@AN[1]-SIA1", "JP #JLC, @ABS[DEV1] < 0.1", "#JLE", "SPD1=@INT[DEV1*MYSF*SFX*REVX]",
               "JG SPD1", "JP #JLA, @IN[8]>0", "ST", "JP #JLF",
               "#JLC", "DEV1=0", "JP #JLE"};
    }
    return start + jog + end + recorder;
}

void DownloadJoystickProgram(TeachLink& link, bool xy)
{
    StopJoystickProgram(link);
    link.send("EO 0");
    link.send("DL");
    for (const QString& line : JoystickProgramLines(xy))
        link.send(line);
    link.send(QString(QChar(4)) + QChar(26));
    link.discardInput();
    link.pause(static_cast<int>(Timing().JoystickDownloadPause.count()));
}

bool StartJoystickProgram(TeachLink& link, int revX, int revY)
{
    link.pause(0);
    link.discardInput();
    // Sent before #MAIN starts, because #JOYS multiplies its speeds by them.
    link.send("REVX=" + QString::number(revX));
    link.send("REVY=" + QString::number(revY));
    link.send("XQ #MAIN");
    link.pause(100);
    // A '?' in answer to any of the three lines counts as a refusal; no input at all counts as
    // started.
    if (!link.readWaiting().contains('?'))
        return true;
    MsgBox("Controller is not responding !!! Please re-enable joystick again.", MsgButtons::Ok, MsgIcon::None,
           TeachMessageTitle);
    link.discardInput();
    return false;
}

void StopJoystickProgram(TeachLink& link)
{
    link.write("ST\r\nHX\r\n");
}

QString JoystickRowCommand(int row, int value, const JoystickRowScales& scales)
{
    const double scale = scales.xy ? scales.vectorScale : scales.cntlrScaleX;
    const QString count = teach::TowardZero(teach::Counts(static_cast<float>(value), static_cast<float>(scale)));
    if (scales.xy) {
        // The vector line goes first, since AC _VA,_VA and DC _VD,_VD copy the value it has just
        // set. For row 0 with value 5 and a count of 5000 the text is VS5000, then MYSF=5: MYSF
        // takes the plain value because #JOYS applies SFX and SFY itself.
        const char* lines[3][2] = {{"VS", "MYSF="}, {"VA", "AC _VA,_VA"}, {"VD", "DC _VD,_VD"}};
        const QString second = row == 0 ? "MYSF=" + QString::number(value) : QString(lines[row][1]);
        return lines[row][0] + count + "\r\n" + second + "\r\n";
    }
    if (row == 0)
        return "SP" + count + "\r\nMYSF=" + QString::number(value) + "\r\n";
    return (row == 1 ? "AC" : "DC") + count + "\r\n";
}

QString JoystickQueryReply(TeachLink& link, const QString& command, const WaitLeft& left)
{
    const int pause = static_cast<int>(Timing().JoystickReplyPause.count());
    const auto leaving = [&left] { return left && left(); };
    QString reply;
    link.discardInput();
    link.send(command);
    link.pause(pause);
    for (int counter = 0; !leaving(); ++counter) {
        const QString chunk = link.readWaiting();
        if (!chunk.isEmpty()) {
            reply += chunk;
            if (chunk.endsWith(':'))
                break;
        } else if (counter > 100) {
            // The counter covers all passes but is tested only when nothing came, so a reply still
            // arriving is not cut off.
            link.discardInput();
            break;
        }
        link.pause(pause);
    }
    return leaving() ? QString() : TrimmedJoystickReply(reply);
}

void AppendJoystickPoint(TeachState& teach, const std::array<double, 4>& point, int maxAxisIndex,
                         const std::array<QString, 3>& rows)
{
    TeachStep& step = teach.nextStep();
    for (int axis = 0; axis <= std::min(maxAxisIndex, 3); ++axis)
        step.Pos[axis] = static_cast<float>(point[axis]);
    step.Speed = static_cast<float>(Basic::Val(rows[0]));
    step.Accel = static_cast<float>(Basic::Val(rows[1]));
    step.Decel = static_cast<float>(Basic::Val(rows[2]));
    // Zeros make this a plain motion step, with no wait, output or arc.
    step.WaitInput = 0;
    step.WaitTime = 0;
    step.Output = 0;
    step.ArcRadius = 0;
    step.ArcStart = 0;
    step.ArcSweep = 0;
    ++teach.TeachStepCount;
}

JoystickFetch FetchJoystickPoints(TeachLink& link, TeachState& teach, std::array<double, 4>& point,
                                  const JoystickPointAxes& axes, const std::array<QString, 3>& rows,
                                  const WaitLeft& left)
{
    const auto leaving = [&left] { return left && left(); };
    JoystickFetch fetch;
    link.discardInput();
    fetch.stored = JoystickPointCount(link.queryHandlingEvents("I=", left));
    if (leaving())
        fetch.stored = -1;
    if (fetch.stored < 0)
        return fetch;
    // Waits and outputs are steps too but not recorded points: 7 steps with 1 wait and 1 output
    // make 5 points fetched, so with 8 stored the loop reads indexes 5 to 7.
    const int fetched = teach.TeachStepCount - teach.JoystickWaitCount - teach.JoystickOutputCount;
    if (fetch.stored <= fetched)
        return fetch;
    teach.TeachDataSaved = 0;
    for (int k = fetched; k < fetch.stored; ++k) {
        if (teach.tableFull()) {
            fetch.tableFull = true;
            break;
        }
        const QString index = "[" + QString::number(k) + "]=";
        const double x = Basic::Val(link.queryHandlingEvents("JSX" + index, left)) / axes.setupScaleX;
        // Leaving before the append drops the half-read point; the step count has not grown, so
        // the next poll reads it again.
        if (leaving())
            break;
        link.discardInput();
        double y = 0;
        if (axes.maxAxisIndex > 0) {
            y = Basic::Val(link.queryHandlingEvents("JSY" + index, left)) / axes.setupScaleY;
            if (leaving())
                break;
            link.discardInput();
        }
        point[0] = x;
        point[1] = y;
        AppendJoystickPoint(teach, point, axes.maxAxisIndex, rows);
    }
    return fetch;
}

bool JogThreadEnded(TeachLink& link, const WaitLeft& left)
{
    link.send("FLAG=_HX1");
    const QString reply = JoystickQueryReply(link, "FLAG=", left);
    // _HX1 gives the state of the jog thread, and 0 means halted. An empty reply would also read
    // as 0, so it must not count as ended.
    return !reply.isEmpty() && Basic::Val(reply) == 0;
}
