#pragma once
// A second pseudo-terminal through which a person or a test changes what the
// simulated controller's wiring sees while it runs: the digital inputs, the
// joystick's stick and its button. One command a line (CR or LF ends it);
// each is answered with one line ending CR LF, "ok", the value asked for or
// "? " and the reason:
//
//   in              the levels of inputs 1 to 8, e.g. "11111111"
//   in 7 0          input 7 low (0) or high (1)
//   stick 0.5 -0.2  the stick's X and Y deflection in volts (analog inputs 1, 2)
//   stick           the deflection now
//   press           the joystick button (input 7) pressed and released
//   pos             the actual positions in counts, e.g. "X 0 Y 0 Z 0 W 0"
//   help            this list
//
//   vxlsim::ControlChannel channel(sim);
//   channel.devicePath();   // "/dev/pts/N": open it, write "in 7 0\n", read "ok\r\n"
#include "sim/Simulator.h"

#include <memory>
#include <string>
#include <thread>

namespace vxlsim {

class Pty;

class ControlChannel {
public:
    // Opens the pseudo-terminal and starts answering on a thread of its own;
    // throws std::runtime_error when no pseudo-terminal can be had.
    explicit ControlChannel(Simulator& sim);
    ~ControlChannel();
    ControlChannel(const ControlChannel&) = delete;
    ControlChannel& operator=(const ControlChannel&) = delete;

    const std::string& devicePath() const;
    // The answer to one command line, as the channel gives it (without CR LF).
    std::string execute(const std::string& line);
    // The help text.
    static const char* commands();

private:
    void run();

    Simulator& sim_;
    std::unique_ptr<Pty> pty_;
    std::string devicePath_;
    int wakeFd_ = -1;
    std::thread thread_;
};

} // namespace vxlsim
