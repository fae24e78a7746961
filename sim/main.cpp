// vxl-sim: a simulated controller for running the tool without hardware.
// Prints the device of its pseudo-terminal and answers on it until killed.
#include "sim/Simulator.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::atomic<bool> stopRequested { false };

void onSignal(int)
{
    stopRequested = true;
}

void usage()
{
    std::fprintf(stderr,
                 "usage: vxl-sim [options]\n"
                 "  --version TEXT     reply to the version query (default \"VXL1540 Rev 2.2\")\n"
                 "  --echo-off         start with echo off\n"
                 "  --silent           answer nothing\n"
                 "  --slow MS          wait MS milliseconds before each reply\n"
                 "  --split N:MS       send each reply in N pieces, MS milliseconds apart\n"
                 "  --garbage          send junk all the time and answer nothing\n"
                 "  --close-after MS   close the line MS milliseconds after the start\n"
                 "  --log              print every received byte with its time\n");
}

void printReceived(const std::vector<vxlsim::ReceivedByte>& log, std::size_t from,
                   vxlsim::Clock::time_point start)
{
    for (std::size_t i = from; i < log.size(); ++i) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(log[i].at - start).count();
        const unsigned char c = static_cast<unsigned char>(log[i].byte);
        if (c >= 32 && c < 127)
            std::printf("%8lld ms  '%c'\n", static_cast<long long>(ms), c);
        else
            std::printf("%8lld ms  0x%02x\n", static_cast<long long>(ms), c);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    bool silent = false, garbage = false, log = false;
    int slowMs = 0, splitChunks = 1, splitMs = 0, closeAfterMs = -1;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--version" && hasValue) {
            state.version = argv[++i];
        } else if (arg == "--echo-off") {
            state.echo = false;
        } else if (arg == "--silent") {
            silent = true;
        } else if (arg == "--slow" && hasValue) {
            slowMs = std::atoi(argv[++i]);
        } else if (arg == "--split" && hasValue) {
            if (std::sscanf(argv[++i], "%d:%d", &splitChunks, &splitMs) != 2) {
                usage();
                return 2;
            }
        } else if (arg == "--garbage") {
            garbage = true;
        } else if (arg == "--close-after" && hasValue) {
            closeAfterMs = std::atoi(argv[++i]);
        } else if (arg == "--log") {
            log = true;
        } else {
            usage();
            return 2;
        }
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    vxlsim::Simulator sim(state);
    sim.setSilent(silent);
    sim.setGarbage(garbage);
    sim.setReplyDelay(std::chrono::milliseconds(slowMs));
    sim.setSplitReplies(splitChunks, std::chrono::milliseconds(splitMs));
    std::printf("%s\n", sim.devicePath().c_str());
    std::fflush(stdout);

    const auto start = vxlsim::Clock::now();
    std::size_t shown = 0;
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (closeAfterMs >= 0 && vxlsim::Clock::now() - start >= std::chrono::milliseconds(closeAfterMs)) {
            sim.closeLine();
            closeAfterMs = -1;
        }
        if (log) {
            const std::vector<vxlsim::ReceivedByte> received = sim.receivedLog();
            printReceived(received, shown, start);
            shown = received.size();
        }
    }
    return 0;
}
