/*
 * Opens both ends of a pseudo-terminal, makes the line raw and keeps the descriptors until close()
 * or destruction.
 */
#include "sim/Pty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace vxlsim {

namespace {

[[noreturn]] void fail(const char* what)
{
    throw std::runtime_error(std::string("pseudo-terminal: ") + what + ": " + std::strerror(errno));
}

} // namespace

Pty::Pty()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        fail("posix_openpt");
    // The device end cannot be opened until it has been granted and unlocked. A constructor that
    // throws gets no destructor call, so each failure from here on closes the descriptors itself.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        close();
        fail("grantpt/unlockpt");
    }
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        close();
        fail("ptsname");
    }
    devicePath_ = name;

    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        close();
        fail("open device");
    }
    termios tio {};
    // Raw mode stops the terminal layer from echoing, translating line ends or acting on control
    // characters.
    if (::tcgetattr(slave_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

Pty::~Pty()
{
    close();
}

void Pty::close()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    // Resetting both to -1 lets the destructor run after an explicit close() without closing a
    // reused descriptor number.
    slave_ = -1;
    master_ = -1;
}

} // namespace vxlsim
