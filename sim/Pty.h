#pragma once
// The simulator's end of a pseudo-terminal. The other end, the device whose
// path devicePath() gives, is what the tool opens as its serial port.
#include <string>

namespace vxlsim {

class Pty {
public:
    // Opens a new pseudo-terminal in raw mode; throws std::runtime_error when
    // the system refuses one.
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    const std::string& devicePath() const { return devicePath_; }
    // The descriptor the simulator reads and writes (non-blocking), -1 once
    // closed.
    int fd() const { return master_; }
    bool isOpen() const { return master_ >= 0; }
    // Closes the line: the device end sees a hang-up and the path goes away.
    void close();

private:
    int master_ = -1;
    // Held open so that the line stays up (and raw) while the tool has
    // its end closed.
    int slave_ = -1;
    std::string devicePath_;
};

} // namespace vxlsim
