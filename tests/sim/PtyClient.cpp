/*
 * Moves raw bytes over a terminal device, with a deadline on each transfer. The descriptor is
 * opened in the constructor, shared by the methods and closed in the destructor. An exchange is a
 * send followed by a read. A stalled send fails the running test, while a read that runs out of
 * time just returns what came, so the caller's comparison has to show the short reply.
 */
#include "PtyClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

PtyClient::PtyClient(const std::string& devicePath)
{
    // Without blocking, read and write return at once, which lets the loops below keep their own
    // deadlines.
    fd_ = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0)
        throw std::runtime_error("cannot open " + devicePath);
    // Raw mode stops the terminal layer from echoing, translating line ends or acting on control
    // bytes such as 0x04.
    termios tio {};
    ::tcgetattr(fd_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd_, TCSANOW, &tio);
}

PtyClient::~PtyClient()
{
    ::close(fd_);
}

void PtyClient::send(const std::string& bytes)
{
    using vxlsim::Clock;
    // The simulator reads all the time; a line that takes nothing for this
    // long has stopped.
    const Clock::time_point deadline = Clock::now() + vxlsim::milliseconds(5000);
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (Clock::now() >= deadline) {
            ADD_FAILURE() << "the simulator took no more of " << ::testing::PrintToString(bytes) << " for 5 s";
            return;
        }
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        // A write may take only part of the bytes, so the rest is offered again after a 1 ms
        // pause.
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else
            ::poll(nullptr, 0, 1);
    }
}

std::string PtyClient::read(std::size_t count, vxlsim::milliseconds timeout)
{
    using vxlsim::Clock;
    std::string bytes;
    const Clock::time_point deadline = Clock::now() + timeout;
    const vxlsim::milliseconds quiet(30);
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool enough = bytes.size() >= count;
        if (now >= deadline)
            return bytes;
        // Until count bytes are in, only the deadline limits the wait. With 500 ms left that is
        // 500 ms, and 30 ms once there is enough.
        const auto wait = std::min<vxlsim::milliseconds>(
            enough ? quiet : vxlsim::milliseconds::max(),
            std::chrono::duration_cast<vxlsim::milliseconds>(deadline - now));
        pollfd fd { fd_, POLLIN, 0 };
        // The cast cuts fractions off, so 0.4 ms left becomes 0. The added millisecond keeps poll
        // from returning at once.
        if (::poll(&fd, 1, static_cast<int>(wait.count()) + 1) <= 0 || !(fd.revents & POLLIN)) {
            if (enough)
                return bytes;
            continue;
        }
        char buffer[256];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string PtyClient::exchange(const std::string& bytes, std::size_t replySize,
                                vxlsim::milliseconds timeout)
{
    send(bytes);
    return read(replySize, timeout);
}

bool PtyClient::hungUp()
{
    pollfd fd { fd_, POLLIN, 0 };
    if (::poll(&fd, 1, 500) <= 0)
        return false;
    if (fd.revents & POLLHUP)
        return true;
    // Readable input alone does not settle it: a read of nothing or an error also counts as hung
    // up. A waiting byte is consumed by this test.
    char byte;
    return ::read(fd_, &byte, 1) <= 0;
}
