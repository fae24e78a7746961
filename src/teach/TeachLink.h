#pragma once
// How teaching and playback talk to the controller: immediate commands
// written without reading a reply, queries through SendCmd, pauses in which
// the window handles its events (so "[]" and E-STOP can be pressed), and
// the polls of motion and inputs built on them. Every wait ends: at its
// condition, at a stop the window asks for, or at a poll left without reply.
#include <QString>

#include <functional>

class TeachLink {
public:
    virtual ~TeachLink() = default;
    // False while no controller is attached: nothing is written or asked.
    virtual bool live() const = 0;
    // Writes the text as it stands (callers add CR LF).
    virtual void write(const QString& text) = 0;
    virtual QString query(const QString& command) = 0;
    // The query of a long wait: the same bytes, resend and question, but the
    // window's events run while it waits, and once `left` holds it ends at
    // once with "", without its question.
    virtual QString queryHandlingEvents(const QString& command, const std::function<bool()>& left) = 0;
    // Waits that long while the window handles its events; 0 handles what
    // is pending.
    virtual void pause(int ms) = 0;
    // True once the window asked the running move or call to end.
    virtual bool stopRequested() const = 0;
    // Drops whatever input waits on the line.
    virtual void discardInput() = 0;
    // Whatever input waits on the line, taken off it; "" when nothing waits.
    virtual QString readWaiting() = 0;

    // Writes one command followed by CR LF.
    void send(const QString& command) { write(command + "\r\n"); }
};

// The link on the main port; the stop test is the window's. A query and a
// discard first wait, briefly, for the replies of the commands written
// since the last one: the controller answers every command, and a prompt
// that came in after the query's flush would be read as the query's reply.
class MainPortLink : public TeachLink {
public:
    explicit MainPortLink(std::function<bool()> stopRequested);
    bool live() const override;
    void write(const QString& text) override;
    QString query(const QString& command) override;
    QString queryHandlingEvents(const QString& command, const std::function<bool()>& left) override;
    void pause(int ms) override;
    bool stopRequested() const override;
    void discardInput() override;
    QString readWaiting() override;

private:
    void awaitUnanswered();

    std::function<bool()> stopRequested_;
    int unanswered_ = 0;  // commands written whose reply has not come in yet
};

// The status expressions of the motion polls.
inline const char* const AllAxesMotion = "_BGX+_BGY+_BGZ+_BGW";
inline const char* const XMotion = "_BGX";
inline const char* const VectorMotion = "_BGS";

enum class WaitResult { Met, Stopped, NoReply };

struct MotionPoll {
    const char* expression = AllAxesMotion;
    int pauseBeforeQuery = 50;   // ms between the set-up lines and "FLAG=?"
    int pauseBetween = 0;        // ms between two polls
};

// Polls "FLAG=1", "FLAG=" + the expression and "FLAG=?" until the value is
// 0 or less. Without a controller: met at once, nothing sent.
WaitResult WaitForMotionEnd(TeachLink& link, const MotionPoll& poll);

// Polls input n ("INP=@IN[" + |n| + "]", 200 ms, "INP=?") with 20 ms pauses
// until it is high for n above 0, not high for n of 0 or below. Without a
// controller: met at once.
WaitResult WaitForInput(TeachLink& link, int input);

// The end of a move or call whose poll was left without reply: "ST" and
// the message "Controller is not responding, motion is stopped !!!".
void StopUnanswered(TeachLink& link);
