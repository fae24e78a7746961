#pragma once
// The tuning windows' tests: the tool online on the simulator with the axes
// and motor types a test gives, the chooser opened from the toolbar, and
// clicks that land while a run is going on.
#include "support/WaitWatch.h"
#include "support/window/WindowFixture.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>
#include <string>

// How many times `part` stands in `text`.
inline int count(const std::string& text, const std::string& part)
{
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

class TuneTest : public WindowTest {
protected:
    // The simulator needs no pause to stop, halt or start a program.
    void SetUp() override;
    // Online with this many axes; the motor types of X to W; on the static
    // model unless `controller` says otherwise.
    void setUpController(int axes, std::array<int, 4> motorTypes = {1, 1, 1, 1},
                         vxlsim::ControllerState controller = EchoOffController());
    // The chooser from the toolbar, then its method button.
    QWidget* openMethod(int method);
    void click(const QString& name);
    // Runs `action` once `condition` holds, from the event loop, while a
    // handler of the window waits.
    static void whenReady(std::function<bool()> condition, std::function<void()> action);
    // The bytes the simulator received from the first occurrence of `from` on.
    std::string receivedFrom(const std::string& from);

    // Clicks STOP (btnStart) once the line ("": any line) has gone out and a
    // timer of the test has fired ten times more, while the run waits for the answer.
    // Afterwards: the ticks seen and the time from the click.
    struct StopDuringWait {
        std::optional<WaitWatch> watch;
        QElapsedTimer sinceStop;
        int ticks() const { return watch ? watch->ticks() : 0; }
    };
    void stopWhileWaitingFor(const std::string& line, StopDuringWait& stop);
};
