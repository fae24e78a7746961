/*
 * Brings the program and the controller into step when a connection is made. Run asks for the
 * version first, because the axis count found there bounds every later loop, then reads scales,
 * units and speeds into the AxisSetup table. A fresh connection goes on to read the servo and
 * stepper settings from the controller; any other sends the gains held on the PC to it. If the
 * version cannot be read, ended_ is set and Run stops at once. NotSetUpAxis carries a missing
 * scale from the upload to the warning at the end.
 */
#include "core/ConnectSequence.h"

#include "core/link/EndProgram.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "core/text/Latin1.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "setup/AxisSetup.h"
#include "setup/AxisSetupRules.h"

#include <QCoreApplication>
#include <QStringList>

#include <climits>
#include <functional>

using namespace linepoll;

namespace {

const QString MainTitle = "Main - Message";
// A letter's position here is its axis number in the setup tables: X is 0 and W is 3.
const QString AxisLetters = "XYZW";

// A version query on a line that keeps sending without a prompt is given up after this.
const milliseconds VersionCap { 10000 };
const milliseconds VersionPollInterval { 100 };
const int VersionSilentAbove = 20;
// An axis setting's reply: polls every 10 ms after 100 ms, given up after
// poll 100. The reply is complete once its prompt has come, so the wait
// ends there; before it, the bound is the same.
const milliseconds GainFirstPause { 100 };
const milliseconds GainPollInterval { 10 };
const int GainPollLimit = 100;
// The empty command after each setting: its prompt, or at most this long.
const milliseconds GainDrain { 100 };
const int MessageCharacterPause = 5;

void repaint()
{
    // User input is held back, so a repaint cannot start another action in the middle of an
    // exchange.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void write(const QByteArray& bytes)
{
    WriteBytes(MainPort(), bytes);
}

void writeCommand(const QString& command)
{
    write(ToLatin1(command) + "\r\n");
}

void information(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, MainTitle);
}

QString number(const OptionalNumber& value)
{
    // A gain with no value is sent as 0, which keeps the later values of the list in their own
    // axes' places.
    return Basic::DoubleText(value.value_or(0.0));
}

// The gains held on the PC for axes 0 to maxAxis as "KP 6,6".
QString gainCommand(const QString& name, int maxAxis, const std::function<QString(int)>& valueOf)
{
    QStringList values;
    for (int axis = 0; axis <= maxAxis; ++axis)
        values << valueOf(axis);
    return name + " " + values.join(",");
}

// The version query's wait; the reply is complete at a chunk that ends with
// the prompt (in the second wait only once it holds two characters).
PollEnd awaitVersion(QByteArray& reply, bool second, Clock::time_point cap)
{
    PollRules rules;
    rules.interval = VersionPollInterval;
    rules.first = FirstPoll::AtOnce;
    rules.silentAbove = VersionSilentAbove;
    rules.cap = cap;
    // The second query may be met by a late prompt of the first. A lone ":" makes the reply one
    // character long and the wait goes on; a later chunk ending in ":" completes it.
    rules.onBytes = [&reply, second](const QByteArray& bytes) {
        reply += bytes;
        return bytes.endsWith(':') && (!second || reply.size() >= 2);
    };
    rules.completeAtPoll = [] { return false; };
    return PollForReply(MainPort(), rules);
}

// Gathers what arrives until it holds the prompt, or until the bound has passed.
PollEnd awaitPrompt(QByteArray& reply, milliseconds bound)
{
    PollRules rules;
    rules.interval = GainPollInterval;
    rules.first = FirstPoll::AtOnce;
    // The highest possible limit takes silence out of play in practice, so the wait ends at the
    // prompt or at the bound.
    rules.silentAbove = INT_MAX;
    rules.cap = Clock::now() + bound;
    rules.onBytes = [&reply](const QByteArray& bytes) {
        reply += bytes;
        // The whole gathered reply is searched, so it does not matter which piece brought the
        // prompt or what follows it.
        return reply.contains(':');
    };
    rules.completeAtPoll = [] { return false; };
    return PollForReply(MainPort(), rules);
}

} // namespace

int VersionDigit(const QString& reply)
{
    // InStr counts from 1 and gives 0 for no match, so found + 2 is the character right after the
    // pair: in "2143" the match is at 1 and character 3 gives 4. "15" is tried before "21". A
    // result of 0 makes readAxisCount ask again.
    int found = Basic::InStr(reply, "15");
    if (found == 0)
        found = Basic::InStr(reply, "21");
    return static_cast<int>(Basic::Val(Basic::Mid(reply, found + 2, 1)));
}

QString ConnectionMessage(int digit)
{
    return "    Connected to ORVANE " + QString::number(digit) + "-Axis Motion Controller !!!";
}

void ConnectSequence::endProgram()
{
    // Callers go on running after EndProgram returns, so this flag is what tells them to stop.
    ended_ = true;
    EndProgram();
}

QString ConnectSequence::getVersion()
{
    // One cap covers both attempts: if the first falls silent after 2 seconds, the second has 8
    // left and not a new 10.
    const Clock::time_point cap = Clock::now() + VersionCap;
    FlushComm();
    write("\x12\x16\r");
    repaint();
    SleepPumping(static_cast<int>(VersionPollInterval.count()));

    QByteArray reply;
    PollEnd end = awaitVersion(reply, false, cap);
    // Only silence earns a second query. The line and the gathered bytes are emptied first, so
    // that remains of the first reply do not mix with the next.
    if (end == PollEnd::Silent) {
        FlushComm();
        write("\x12\x16\r");
        reply.clear();
        end = awaitVersion(reply, true, cap);
    }
    if (end != PollEnd::Complete) {
        MsgBox("Error: Cannot read controller version !!!", MsgButtons::Ok, MsgIcon::Information, MainTitle);
        endProgram();
        // The empty text is not a reply; the caller has to test ended_ before reading a digit from
        // it.
        return QString();
    }
    return FromLatin1(reply);
}

bool ConnectSequence::readAxisCount(int& digit)
{
    QString reply = getVersion();
    if (ended_)
        return false;
    digit = VersionDigit(reply);
    if (digit == 0) {
        reply = getVersion();
        if (ended_)
            return false;
        digit = VersionDigit(reply);
    }
    AppState& app = App();
    if (digit > 4) {
        information("Controller is more than 4 axes !!!");
    } else if (digit == 0) {
        information("Unable to read controller version. Exit Kestrane VXL !!!");
        endProgram();
        return false;
    } else {
        // Reached for digits 1 to 4 only. A digit of 3 gives the highest index 2 and the count 3.
        app.MaxAxisIndex = digit - 1;
        app.AxisCount = digit;
    }
    return true;
}

void ConnectSequence::upldScaleUnit(const QString& name)
{
    AxisSetupTable& t = AxisSetup();
    if (name.size() == 3 && name.startsWith("SF") && AxisLetters.contains(name[2])) {
        const int axis = static_cast<int>(AxisLetters.indexOf(name[2]));
        float value = static_cast<float>(Basic::Val(SendCmd(name + "=?")));
        // A scale of 0 marks an axis that was not set up. It is stored as 1, and the axis is noted
        // as a negative number counted from 1, so Y becomes -2.
        if (value == 0) {
            value = 1;
            NotSetUpAxis = -(axis + 1);
        }
        t.CntlrScale[axis] = value;
        t.SetupScale[axis] = value;
        return;
    }
    if (name.size() == 5 && name.startsWith("UNIT") && AxisLetters.toLower().contains(name[4])) {
        const int axis = static_cast<int>(AxisLetters.toLower().indexOf(name[4]));
        t.AxisUnitCode[axis] = Basic::CInt(Basic::Val(SendCmd(name + "=?")));
        // Only a negative unit code has a unit text of its own on the controller; its first two
        // characters after trimming are kept.
        if (t.AxisUnitCode[axis] < 0)
            t.AxisUserUnit[axis] = Basic::Left(Basic::Trim(SendCmd("MG USTRG" + QString(name[4]) + " {S}")), 2);
    }
}

void ConnectSequence::upldSpeed(int maxAxisIndex)
{
    AxisSetupTable& t = AxisSetup();
    for (int axis = 0; axis <= maxAxisIndex; ++axis) {
        // The commas pass over the axes before the one asked for: axis 2 is queried with "SP ,,?".
        // Rows 1 to 3 of AxisMotion hold the SP, AC and DC values.
        const QString commas(axis, ',');
        t.AxisMotion[1][axis] = Basic::CLng(Basic::Val(SendCmd("SP " + commas + "?")));
        t.AxisMotion[2][axis] = Basic::CLng(Basic::Val(SendCmd("AC " + commas + "?")));
        t.AxisMotion[3][axis] = Basic::CLng(Basic::Val(SendCmd("DC " + commas + "?")));
    }
    if (maxAxisIndex > 0) {
        SendCmd("VS ?");
        SendCmd("VA ?");
        SendCmd("VD ?");
    }
}

void ConnectSequence::upldGain(const QString& name, int axis)
{
    writeCommand(name + AxisLetters[axis] + "=?");
    repaint();

    // The reply is taken whole up to its prompt, however many pieces it comes in.
    QByteArray reply;
    // The bound is 100 + 10 * 101 = 1110 ms. When it passes, the user is told and the emptied
    // reply is read as 0 below.
    if (awaitPrompt(reply, GainFirstPause + GainPollInterval * (GainPollLimit + 1)) != PollEnd::Complete) {
        information("Error: Cannot read controller gains " + name + " !!!");
        reply.clear();
    }
    // Val reads a number from the front of the text, so a leading prompt would turn ":6" into 0.
    if (reply.startsWith(':'))
        reply.remove(0, 1);
    else if (reply.endsWith(':'))
        reply.chop(1);

    const double v = Basic::Val(FromLatin1(reply));
    AxisSetupTable& t = AxisSetup();
    if (name == "KP")
        t.AxisKP[axis] = v;
    else if (name == "KI")
        t.AxisKI[axis] = v;
    else if (name == "KD")
        t.AxisKD[axis] = static_cast<float>(v);
    else if (name == "GN")
        t.AxisGN[axis] = v;
    else if (name == "FV")
        t.AxisFV[axis] = v;
    else if (name == "FA")
        t.AxisFA[axis] = static_cast<float>(v);
    else if (name == "KS")
        t.AxisKS[axis] = v;
    else if (name == "MT")
        t.AxisMotorType[axis] = Basic::CInt(v);
    else if (name == "IT") {
        // The value is stored only if it converts; otherwise the axis keeps its former smoothing.
        // The encoder types below follow the same rule, and main and auxiliary type change
        // together.
        if (const auto smooth = SmoothFromIT(v))
            t.AxisSmooth[axis] = *smooth;
    } else if (name == "CE") {
        if (const auto types = EncodersFromCE(v)) {
            t.AxisEncoder[axis] = types->main;
            t.AxisAuxEncoder[axis] = types->aux;
        }
    }

    // The empty command draws one more prompt, which is awaited and thrown away with whatever else
    // has come in, so the next query does not start on leftover bytes.
    write("\r\n");
    QByteArray prompt;
    awaitPrompt(prompt, GainDrain);
    repaint();
    ReadChunk(MainPort());
}

void ConnectSequence::uploadAxisSettings()
{
    const int maxAxis = App().MaxAxisIndex;
    const int settingPause = static_cast<int>(Timing().SettingPause.count());
    for (int axis = 0; axis <= maxAxis; ++axis) {
        // Counts down the axes still to do: with four axes it shows 4, 3, 2, 1.
        view_.ShowProgress("Uploading servo/stepper settings ... " + QString::number(maxAxis + 1 - axis));
        // MT has to come first, since the motor type it stores decides below which settings are
        // read: KS alone for a motor that is not a servo, the six servo settings otherwise.
        upldGain("MT", axis);
        SleepPumping(settingPause);
        upldGain("IT", axis);
        if (!IsServoAtConnect(AxisSetup().AxisMotorType[axis])) {
            upldGain("KS", axis);
            SleepPumping(settingPause);
            continue;
        }
        for (const char* name : {"KP", "KI", "KD", "CE", "FV", "FA"}) {
            upldGain(name, axis);
            SleepPumping(settingPause);
        }
    }
}

void ConnectSequence::downloadGains()
{
    const AxisSetupTable& t = AxisSetup();
    const int maxAxis = App().MaxAxisIndex;
    writeCommand(gainCommand("KP", maxAxis, [&](int axis) { return number(t.AxisKP[axis]); }));
    // KD is kept in single precision and needs the matching text form; widened to a double, 0.1
    // would be written as 0.100000001490116.
    writeCommand(gainCommand("KD", maxAxis, [&](int axis) { return Basic::SingleText(t.AxisKD[axis]); }));
    ReadChunk(MainPort());
    writeCommand(gainCommand("GN", maxAxis, [&](int axis) { return number(t.AxisGN[axis]); }));
}

bool ConnectSequence::Run()
{
    // No timer of another window may talk on the line between the sequence's commands.
    LineBusyGuard busy;
    AppState& app = App();
    const bool fresh = app.FreshConnect == 99;
    // The buttons stay hidden for the whole fresh sequence and come back just before its end.
    if (fresh)
        view_.SetButtonsVisible(false);
    app.ScopeSetCount = 0;
    app.ScopeSelRow = 0;

    // Offline, the whole exchange with the controller is skipped and only the final steps run.
    if (app.Offline != -1) {
        writeCommand("EO 0");
        // Done once, until SpeedTableReady is set to 0 again. It clears all rows of the table,
        // while upldSpeed fills only the connected axes.
        if (app.SpeedTableReady == 0) {
            app.SpeedTableReady = -1;
            for (int kind = 1; kind <= 3; ++kind)
                for (int axis = 0; axis < AxisRowCount; ++axis)
                    AxisSetup().AxisMotion[kind][axis] = 0;
        }
        int digit = 0;
        // A false here follows endProgram, so the closing steps of Run are left out.
        if (!readAxisCount(digit))
            return false;
        view_.ShowProgress("Uploading controller parameters ...");

        const int maxAxis = app.MaxAxisIndex;
        // Runs from the last axis down, so the lowest axis without a scale is the one noted: if Z
        // and X both lack one, -3 is overwritten by -1.
        for (int axis = maxAxis; axis >= 0; --axis)
            upldScaleUnit(QString("SF") + AxisLetters[axis]);
        for (int axis = 0; axis <= maxAxis; ++axis)
            upldScaleUnit(QString("UNIT") + AxisLetters.toLower()[axis]);
        upldSpeed(maxAxis);
        if (fresh)
            uploadAxisSettings();
        else
            downloadGains();

        view_.ShowMainForm();
        const QString message = ConnectionMessage(digit);
        // The title grows by one character per step, with a pause after each that lets the window
        // redraw.
        for (int length = 1; length <= message.size(); ++length) {
            view_.SetTitleLine(message.left(length));
            SleepPumping(MessageCharacterPause);
        }
    }

    // Warns only about an axis the controller has: with MaxAxisIndex 1, a noted -2 passes the test
    // and -3 does not.
    if (NotSetUpAxis < 0 && -NotSetUpAxis <= app.MaxAxisIndex + 1)
        information("System is not setup correctly. Please run SETUP !!!");
    view_.HideStartup();
    if (fresh)
        view_.SetButtonsVisible(true);
    // The next run counts as fresh only if 99 is set again beforehand.
    app.FreshConnect = 0;
    app.JoystickRevX = 1;
    app.JoystickRevY = 1;
    return true;
}
