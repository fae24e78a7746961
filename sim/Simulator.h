#pragma once
// A simulated controller on a pseudo-terminal, running on a thread of its
// own so that the tool can block on the line while it answers.
//
//   vxlsim::Simulator sim;                 // opens the line, starts answering
//   sim.devicePath();                      // "/dev/pts/N": open this as the port
//   sim.setVariable("SFX", 1000);          // " 1000.0000\r\n:" to "SFX=?"
//   sim.setSilent(true);                   // fault modes, see below
//   sim.holdReplies(true);                 // replies wait for releaseHeld()
//   sim.waitForReceived("SFX=?\r\n", 1s);  // wait until those bytes came in
//   sim.received();                        // every byte received so far
//   sim.clearReceived();
//
// Every setter may be called from any thread at any time.
#include "sim/ControllerState.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vxlsim {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class CommandTable;
class Pty;

struct ReceivedByte {
    Clock::time_point at;
    char byte;
};

// One piece of a scripted reply, sent after a pause.
struct ReplyChunk {
    std::string bytes;
    milliseconds pauseBefore { 0 };
};

class Simulator {
public:
    // Opens the pseudo-terminal and starts the simulator's thread; throws
    // std::runtime_error when no pseudo-terminal can be had.
    explicit Simulator(ControllerState initial = DefaultControllerState());
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    const std::string& devicePath() const;

    // --- the controller -------------------------------------------------
    void setVersion(const std::string& text);
    void setEcho(bool on);
    bool echo() const;
    void setVariable(const std::string& name, double value);
    std::optional<double> variable(const std::string& name) const;
    void setString(const std::string& name, const std::string& text);
    // The line thread 0 to 3 executes; -1 for a thread that does not run.
    void setThreadLine(int thread, int line);
    int threadLine(int thread) const;
    // The lines the thread passes once "XQ" starts it, one further line each
    // time the tool reads its _XQ operand (sim/ProgramThreads.h): {1, 2, 3,
    // -1} runs lines 1 to 3 and ends. An empty list takes the trace away.
    void setThreadTrace(int thread, std::vector<int> lines);
    // The recording program (sim/Recording.h): the values "QU" answers for
    // an array ("RTPX"), the line end after each ("\r\n" or "\r"), a fault
    // of the upload, how long a recording runs, and input 1 to 8.
    void setUploadValues(const std::string& array, std::vector<double> values);
    void setUploadLineEnd(const std::string& lineEnd);
    void setUploadFault(ControllerState::UploadFault fault);
    void setRecordingTime(milliseconds time);
    void setInput(int input, bool high);
    // The joystick program's recorder stores the reference positions at
    // JSX[I] and JSY[I] (Y as 0 for the X program) and raises I.
    void storeJoystickPoint();
    // The joystick program's jog thread ends, as when its run input goes low.
    void endJoystickJog();
    // The program as the last download sent it (what "UL" lists).
    std::string program() const;
    void setProgram(const std::string& text);
    // The program the last "BP" burned into EEPROM ("" before the first).
    std::string burnedProgram() const;
    // Answers "?" to this command, or to every command of this mnemonic
    // or to every query and assignment of this variable.
    void reject(const std::string& commandOrName);
    // Any other change, made under the simulator's lock.
    void change(const std::function<void(ControllerState&)>& edit);

    // The next time exactly this line (without CR LF) arrives, it still
    // takes its effect, but its reply is replaced by these chunks. An empty
    // list makes it go unanswered. Several scripts for one line are used in
    // the order they were queued.
    void script(const std::string& line, std::vector<ReplyChunk> reply);
    // Sends these chunks without being asked, each after its pause, as a
    // running program's messages go out; they queue behind any reply that
    // is still to go.
    void sendUnasked(std::vector<ReplyChunk> chunks);

    // --- faults -----------------------------------------------------------
    // Received bytes are still logged, but nothing is answered or echoed.
    void setSilent(bool on);
    // A pause before each reply.
    void setReplyDelay(milliseconds delay);
    // Each reply goes out in this many pieces with a pause between them
    // (1: whole).
    void setSplitReplies(int chunks, milliseconds pause);
    // The line keeps sending junk (never ":" or "?") and answers nothing.
    void setGarbage(bool on);
    // Closes the line as a controller that is switched off would: the tool's
    // end sees a hang-up. Returns once the line is closed.
    void closeLine();

    // --- held replies ---------------------------------------------------
    // While held, every byte the simulator would send (replies, echoes,
    // scripted and unasked chunks, junk) waits in turn until the test lets it
    // go, so that a test can order the tool's reads against the replies.
    void holdReplies(bool on);
    // Lets the oldest held piece go out now; false when none is held.
    bool releaseHeld();
    // Waits until a piece is held; false after the timeout.
    bool waitForHeld(milliseconds timeout) const;
    // Waits until nothing the simulator has to send is left, held pieces
    // aside; false after the timeout.
    bool waitForAnswered(milliseconds timeout) const;

    // --- what arrived ---------------------------------------------------
    std::string received() const;
    std::vector<ReceivedByte> receivedLog() const;
    void clearReceived();
    // Waits until the received bytes contain text; false after the timeout.
    bool waitForReceived(const std::string& text, milliseconds timeout) const;

private:
    struct Pending {
        Clock::time_point due;
        std::string bytes;
    };

    void run();
    void wake();
    void receive(char byte, Clock::time_point at);
    void dispatch(const std::string& line, Clock::time_point at);
    void sendReply(const std::string& reply, Clock::time_point at);
    void schedule(Clock::time_point due, const std::string& bytes);
    std::optional<Clock::time_point> nextEvent() const;
    void flushDue(Clock::time_point now);
    // The pieces at the front of pending_ that may go out (all unless held).
    std::size_t sendable() const;
    void writeOut();

    mutable std::mutex mutex_;
    mutable std::condition_variable receivedChanged_;
    std::condition_variable lineClosed_;
    mutable std::condition_variable heldChanged_;

    std::unique_ptr<Pty> pty_;
    std::string devicePath_;
    ControllerState state_;
    std::unique_ptr<CommandTable> commands_;
    std::map<std::string, std::deque<std::vector<ReplyChunk>>> scripts_;

    bool silent_ = false;
    milliseconds replyDelay_ { 0 };
    int splitChunks_ = 1;
    milliseconds splitPause_ { 0 };
    bool garbage_ = false;
    Clock::time_point nextGarbage_ {};
    std::size_t garbageIndex_ = 0;
    bool closeRequested_ = false;
    bool held_ = false;
    std::size_t released_ = 0;

    std::string line_;
    bool skipLineFeed_ = false;
    std::vector<ReceivedByte> received_;
    std::deque<Pending> pending_;
    std::string outgoing_;

    int wakeFd_ = -1;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace vxlsim
