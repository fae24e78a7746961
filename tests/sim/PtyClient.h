#pragma once
// The tool's end of the simulator's line, in plain POSIX, so that the
// simulator is tested without the tool's own serial code.
#include "sim/Simulator.h"

#include <string>

class PtyClient {
public:
    explicit PtyClient(const std::string& devicePath);
    ~PtyClient();
    PtyClient(const PtyClient&) = delete;
    PtyClient& operator=(const PtyClient&) = delete;

    void send(const std::string& bytes);
    // Reads until at least count bytes came (or timeout), then whatever
    // follows within a short quiet time.
    std::string read(std::size_t count, vxlsim::milliseconds timeout = vxlsim::milliseconds(2000));
    // Sends and reads the expected number of bytes.
    std::string exchange(const std::string& bytes, std::size_t replySize,
                         vxlsim::milliseconds timeout = vxlsim::milliseconds(2000));
    // True when the line has hung up.
    bool hungUp();

private:
    int fd_ = -1;
};
