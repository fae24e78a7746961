/*
 * Answers text commands over a pseudo-terminal of its own. A thread runs run(), which gathers
 * characters into lines and hands each line that has a word in it to execute(); that picks a
 * helper by the first word and the number of words, and the text it returns goes back with CR LF
 * added. The helpers read and change the controller state through atNow(), so queries too see the
 * model at the present moment. The destructor wakes the thread through an event descriptor and
 * waits for it.
 */
#include "sim/ControlChannel.h"

#include "sim/ModelPrograms.h"
#include "sim/MotionModel.h"
#include "sim/Operands.h"
#include "sim/Pty.h"
#include "sim/Recording.h"

#include <cstdint>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vxlsim {

namespace {

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

// Every change first brings the moving model to now, so that it sees the
// change at the time it is made.
void atNow(Simulator& sim, const std::function<void(ControllerState&)>& edit)
{
    sim.change([&](ControllerState& state) {
        AdvanceModel(state, Clock::now());
        edit(state);
    });
}

// All eight levels are read within one change, so they belong to the same moment; input 1 is the
// leftmost digit.
std::string inputs(Simulator& sim)
{
    std::string levels;
    atNow(sim, [&](ControllerState& state) {
        for (int input = 1; input <= 8; ++input)
            levels += InputHigh(state, input) ? '1' : '0';
    });
    return levels;
}

std::string setInput(Simulator& sim, const std::vector<std::string>& w)
{
    const std::optional<double> input = Number(w[1]), level = Number(w[2]);
    // The range is tested before the cast, which then only has to find fractions: 2.5 becomes 2,
    // differs from the input and is refused.
    if (!input || *input < 1 || *input > 8 || *input != static_cast<int>(*input))
        return "? the input is 1 to 8";
    if (!level || (*level != 0 && *level != 1))
        return "? the level is 0 (low) or 1 (high)";
    atNow(sim, [&](ControllerState& state) { SetModelInput(state, static_cast<int>(*input), *level == 1); });
    return "ok";
}

// In the moving model both edges happen inside one change, and the falling edge is what makes
// SetModelInput store a point. The static model has its point stored through the simulator
// instead, once the change that read the model kind is over.
std::string press(Simulator& sim)
{
    bool moving = true;
    atNow(sim, [&](ControllerState& state) {
        moving = state.model == Model::Moving;
        if (moving) {
            SetModelInput(state, 7, false);
            SetModelInput(state, 7, true);
        }
    });
    if (!moving)
        sim.storeJoystickPoint();
    return "ok";
}

std::string stick(Simulator& sim, const std::vector<std::string>& w)
{
    if (w.size() == 1) {
        std::ostringstream out;
        atNow(sim, [&](ControllerState& state) { out << state.motion.stickX << ' ' << state.motion.stickY; });
        return out.str();
    }
    // A missing Y counts as 0, so "stick 0.5" sets X to 0.5 and Y to 0 rather than keeping the old
    // Y.
    const std::optional<double> x = Number(w[1]), y = w.size() > 2 ? Number(w[2]) : std::optional<double>(0);
    if (!x || !y || w.size() > 3)
        return "? stick takes the X and Y deflection in volts";
    atNow(sim, [&](ControllerState& state) {
        state.motion.stickX = *x;
        state.motion.stickY = *y;
    });
    return "ok";
}

std::string positions(Simulator& sim)
{
    std::ostringstream out;
    atNow(sim, [&](ControllerState& state) {
        const std::string axes = "XYZW";
        for (std::size_t i = 0; i < axes.size(); ++i)
            out << (i ? " " : "") << axes[i] << ' ' << NumberOf(state, std::string("_TP") + axes[i], 0);
    });
    return out.str();
}

} // namespace

// The device path is read from pty_, so pty_ must stay declared before devicePath_. The thread
// starts last because run() polls wakeFd_ at once.
ControlChannel::ControlChannel(Simulator& sim)
    : sim_(sim)
    , pty_(std::make_unique<Pty>())
    , devicePath_(pty_->devicePath())
{
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    thread_ = std::thread(&ControlChannel::run, this);
}

ControlChannel::~ControlChannel()
{
    // Writing to the eventfd makes it readable and so ends a poll that has no timeout. The
    // descriptor is closed only after the join, as the thread polls it until then.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
    thread_.join();
    ::close(wakeFd_);
}

const std::string& ControlChannel::devicePath() const
{
    return devicePath_;
}

const char* ControlChannel::commands()
{
    return "in              the levels of inputs 1 to 8 (1 high, 0 low)\n"
           "in N L          input N (1 to 8) to level L (0 low, 1 high)\n"
           "stick X Y       the joystick's deflection in volts (analog inputs 1 and 2)\n"
           "stick           the deflection now\n"
           "press           press and release the joystick button (input 7 low, then high)\n"
           "pos             the actual position of each axis in counts\n"
           "help            this list\n";
}

std::string ControlChannel::execute(const std::string& line)
{
    const std::vector<std::string> w = words(line);
    if (w.empty())
        return "? no command";
    const std::string& command = w[0];
    if (command == "in" && w.size() == 1)
        return inputs(sim_);
    if (command == "in" && w.size() == 3)
        return setInput(sim_, w);
    if (command == "stick")
        return stick(sim_, w);
    if (command == "press" && w.size() == 1)
        return press(sim_);
    if (command == "pos" && w.size() == 1)
        return positions(sim_);
    if (command == "help" && w.size() == 1) {
        std::string text = commands();
        // The last line end is dropped because run() adds one to every answer; those inside the
        // text become CR LF.
        text.pop_back();
        std::string crlf;
        for (const char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return crlf;
    }
    return "? unknown command (help lists them)";
}

void ControlChannel::run()
{
    std::string line, outgoing;
    for (;;) {
        // POLLOUT is asked for only while an answer waits: a writable terminal would otherwise end
        // each poll at once and keep the loop spinning.
        pollfd fds[2] = { { wakeFd_, POLLIN, 0 },
                          { pty_->fd(), static_cast<short>(POLLIN | (outgoing.empty() ? 0 : POLLOUT)), 0 } };
        ::poll(fds, 2, -1);
        if (fds[0].revents & POLLIN)
            return;
        if (fds[1].revents & POLLIN) {
            char buffer[256];
            ssize_t got;
            while ((got = ::read(pty_->fd(), buffer, sizeof buffer)) > 0) {
                for (ssize_t i = 0; i < got; ++i) {
                    const char c = buffer[i];
                    if (c != '\r' && c != '\n') {
                        line += c;
                        continue;
                    }
                    // A line ending CR LF is cut twice: the CR runs the command and the LF finds
                    // an empty line, which must get no answer.
                    if (!words(line).empty())
                        outgoing += execute(line) + "\r\n";
                    line.clear();
                }
            }
        }
        if (!outgoing.empty()) {
            const ssize_t written = ::write(pty_->fd(), outgoing.data(), outgoing.size());
            // Only what was taken is removed: if 4 of 10 bytes went out, the other 6 stay queued
            // for a later round.
            if (written > 0)
                outgoing.erase(0, static_cast<std::size_t>(written));
        }
    }
}

} // namespace vxlsim
