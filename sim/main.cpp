// vxl-sim: a simulated controller for running the tool without hardware.
// Prints the device of its pseudo-terminal and that of its control channel,
// and answers on them until killed.
#include "sim/ControlChannel.h"
#include "sim/Simulator.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Shared by the signal handler and the loop in main(); atomic because the handler can interrupt
// the program at any point.
std::atomic<bool> stopRequested { false };

// Only sets the flag, since printing or destroying objects is not allowed inside a signal handler.
// The loop in main() notices it after its current sleep and returns normally, so the destructors
// run.
void onSignal(int)
{
    stopRequested = true;
}

// The stream is the caller's choice: stdout for --help, stderr for a wrong option. The text is a
// printf format whose single %s takes the control channel's command list, so a literal percent
// sign added here must be doubled.
void usage(std::FILE* to)
{
    std::fprintf(to,
                 "usage: vxl-sim [options]\n"
                 "Prints the device of the controller's line, then on the next line the device\n"
                 "of its control channel, and answers until killed.\n"
                 "\n"
                 "  --version TEXT     reply to the version query (default \"VXL1540 Rev 2.2\")\n"
                 "  --echo-off         start with echo off\n"
                 "  --static           today's test model: nothing moves, positions, motion polls\n"
                 "                     and uploads answer what a test set\n"
                 "  --time-scale F     run the moving model F times faster than the clock\n"
                 "  --silent           answer nothing\n"
                 "  --slow MS          wait MS milliseconds before each reply\n"
                 "  --split N:MS       send each reply in N pieces, MS milliseconds apart\n"
                 "  --garbage          send junk all the time and answer nothing\n"
                 "  --close-after MS   close the line MS milliseconds after the start\n"
                 "  --log              print every received byte with its time\n"
                 "  --help             this text\n"
                 "\n"
                 "The moving model (without --static):\n"
                 "- Axes move in counts with a trapezoid profile: PR, PA, JG with BG; VP, LI and\n"
                 "  CR sequences (VM, LM, VE, LE, CS) with BGS at VS, VA, VD; HM, FE, FI with BG;\n"
                 "  ST decelerates, AB stops at once. BG on a moving axis answers \"?\".\n"
                 "- The actual position follows the commanded one through a second-order servo\n"
                 "  loop: stiffer with KP, damped by KD, KI takes away the remaining error. TP,\n"
                 "  RP and TE report them, _BGx and _BGS report motion, TS the status bits.\n"
                 "  A stepper axis (motor type 2 or -2) follows exactly.\n"
                 "- AM and MC hold their prompt until the moves of their axes end (MC until the\n"
                 "  axes stand in position; neither waits for a jog); WT holds it its time.\n"
                 "- Switches at fixed positions from the power-up position: the home switch is\n"
                 "  active from +2000 counts on (HM moves to its edge and makes it position 0, FE\n"
                 "  moves there only), an index every 4000 counts (FI moves to the next and makes\n"
                 "  it 0), limit switches at -500000 and +500000 stop a move there.\n"
                 "- The recording program (#REC) records its RD sources at its RC rate after its\n"
                 "  trigger; QU uploads them as lines \" 123.0000\" CR LF, then Ctrl-Z and \":\".\n"
                 "- Automatic tuning (#GENTUNE) steps its axis by -500 and +500 counts for 1.5 s,\n"
                 "  then ends in thread 0 with KP 24, KI 0.5, KD 192. Manual tuning (#MANUAL)\n"
                 "  steps its axis by STEPS counts until halted.\n"
                 "- The joystick program (#MAIN) jogs X and Y at deflection x MYSF x SFx x REVx\n"
                 "  counts/s (dead band 0.1 V around the deflection at its start) while input 8\n"
                 "  is high, and stores the commanded positions at each press of the button.\n"
                 "- Inputs start high; @IN[n] and TI report their levels (TI: a set bit is high).\n"
                 "\n"
                 "Control channel commands (one a line; each answered \"ok\", a value or \"? why\"):\n"
                 "%s"
                 "For example: exec 3<>/dev/pts/N; echo 'in 3 0' >&3; read -r reply <&3\n",
                 vxlsim::ControlChannel::commands());
}

// Prints the log entries from index `from` to the end; the caller keeps the count already shown,
// so each byte appears once.
void printReceived(const std::vector<vxlsim::ReceivedByte>& log, std::size_t from,
                   vxlsim::Clock::time_point start)
{
    for (std::size_t i = from; i < log.size(); ++i) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(log[i].at - start).count();
        // Where char is signed, a byte such as 0xE9 is negative and would print as 0xffffffe9
        // without this conversion.
        const unsigned char c = static_cast<unsigned char>(log[i].byte);
        if (c >= 32 && c < 127)
            std::printf("%8lld ms  '%c'\n", static_cast<long long>(ms), c);
        else
            std::printf("%8lld ms  0x%02x\n", static_cast<long long>(ms), c);
    }
    // Output to a pipe or file is buffered in blocks, so without the flush a reader would see the
    // bytes late.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Version, echo, model and time scale are written into this state before the simulator is
    // built from it. The other options are gathered in the locals below and applied through
    // setters afterwards.
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    bool silent = false, garbage = false, log = false;
    // A negative closeAfterMs means the line is never closed; 0 closes it on the first pass of the
    // loop.
    int slowMs = 0, splitChunks = 1, splitMs = 0, closeAfterMs = -1;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch and ends in the usage
        // text with exit code 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--version" && hasValue) {
            // The increment consumes the value, so the loop does not read it as an option:
            // "--version --log" sets the version text to "--log".
            state.version = argv[++i];
        } else if (arg == "--static") {
            state.model = vxlsim::Model::Static;
        } else if (arg == "--time-scale" && hasValue) {
            state.timeScale = std::atof(argv[++i]);
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // factors. Text that is no number is refused too, because atof() gives 0 for it.
            if (!(state.timeScale > 0)) {
                usage(stderr);
                return 2;
            }
        } else if (arg == "--help") {
            // Takes effect as soon as it is reached, so a wrong option before it still ends with
            // exit code 2.
            usage(stdout);
            return 0;
        } else if (arg == "--echo-off") {
            state.echo = false;
        } else if (arg == "--silent") {
            silent = true;
        } else if (arg == "--slow" && hasValue) {
            slowMs = std::atoi(argv[++i]);
        } else if (arg == "--split" && hasValue) {
            // Both numbers must be read: "4:20" gives four pieces 20 ms apart, while "4" alone
            // reads one and is refused.
            if (std::sscanf(argv[++i], "%d:%d", &splitChunks, &splitMs) != 2) {
                usage(stderr);
                return 2;
            }
        } else if (arg == "--garbage") {
            garbage = true;
        } else if (arg == "--close-after" && hasValue) {
            closeAfterMs = std::atoi(argv[++i]);
        } else if (arg == "--log") {
            log = true;
        } else {
            usage(stderr);
            return 2;
        }
    }

    // Installed before the simulator exists, so a signal during the setup is remembered and the
    // loop below never starts.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    vxlsim::Simulator sim(state);
    // The settings are made before the device names are printed, so a client that learns the
    // device from the output finds them in force.
    sim.setSilent(silent);
    sim.setGarbage(garbage);
    sim.setReplyDelay(std::chrono::milliseconds(slowMs));
    sim.setSplitReplies(splitChunks, std::chrono::milliseconds(splitMs));
    // Declared after the simulator and therefore destroyed before it, so the simulator outlives
    // the channel built on it.
    vxlsim::ControlChannel channel(sim);
    // The order is fixed: the controller's line first, the control channel second. The flush
    // matters because the program goes on running, and a script reading through a pipe would
    // otherwise wait for the names.
    std::printf("%s\n%s\n", sim.devicePath().c_str(), channel.devicePath().c_str());
    std::fflush(stdout);

    // Both the log times and --close-after count from here, after the setup.
    const auto start = vxlsim::Clock::now();
    std::size_t shown = 0;
    while (!stopRequested) {
        // This sleep sets the resolution of the loop: --close-after 120 takes effect at the first
        // wake after 120 ms, at about 150 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (closeAfterMs >= 0 && vxlsim::Clock::now() - start >= std::chrono::milliseconds(closeAfterMs)) {
            sim.closeLine();
            // Back to the "never" value, so that the line is closed only once.
            closeAfterMs = -1;
        }
        if (log) {
            const std::vector<vxlsim::ReceivedByte> received = sim.receivedLog();
            printReceived(received, shown, start);
            // Taken from the same copy that was printed, not from a new call, so bytes that arrive
            // during the printing are left for the next pass.
            shown = received.size();
        }
    }
    return 0;
}
